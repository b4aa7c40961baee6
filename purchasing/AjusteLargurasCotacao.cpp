#include "AjusteLargurasCotacao.h"

#include "ColunasCotacao.h"
#include "ConsultaMateriais.h"
#include "Consultas.h"
#include "Guard.h"
#include "PreferenciasUsuario.h"
#include "QueryModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace compras {

const QString AjusteLargurasCotacao::kChave = QStringLiteral("cotacao_compra.larguras_oferta");

namespace {

// Stored a moment after the last change, so that a drag of a border is one write.
constexpr int kEsperaGravacao = 500;

} // namespace

AjusteLargurasCotacao::AjusteLargurasCotacao(QWidget *tela, ui::QueryModel *modelo, QWidget *area)
    : QObject(tela), m_tela(tela), m_modelo(modelo), m_area(area)
{
    m_restaurar = new QAction(tela);
    m_restaurar->setObjectName(QStringLiteral("acRestaurarLargurasPadrao"));
    m_restaurar->setEnabled(false);
    connect(m_restaurar, &QAction::triggered, this, [this] { ui::guarded([this] { restauraPadrao(); }); });
    retraduz();
    m_gravacao = new QTimer(this);
    m_gravacao->setSingleShot(true);
    m_gravacao->setInterval(kEsperaGravacao);
    connect(m_gravacao, &QTimer::timeout, this, [this] { ui::guarded([this] { gravaPendente(); }); });
    tela->installEventFilter(this);
}

void AjusteLargurasCotacao::retraduz()
{
    m_restaurar->setText(QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Restaurar larguras padrão"));
}

void AjusteLargurasCotacao::acompanha(int n, QTableView *grade, QWidget *coluna)
{
    m_posicoes[n] = {grade, coluna};
    QHeaderView *h = grade->horizontalHeader();
    h->setMinimumSectionSize(LargurasCotacao::kMinima);
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setContextMenuPolicy(Qt::ActionsContextMenu);
    h->addAction(m_restaurar);
    h->viewport()->setProperty("posicaoLarguras", n);
    h->viewport()->installEventFilter(this);
    connect(h, &QHeaderView::sectionResized, this,
            [this, n](int coluna, int anterior, int nova) { ui::guarded([&] { redimensionou(n, coluna, anterior, nova); }); });
}

int AjusteLargurasCotacao::colunaDe(int n, int campo) const
{
    const auto &colunas = ColunasCotacao::colunasOferta();
    if (campo < 0 || campo >= int(colunas.size()))
        return -1;
    return m_modelo->columnOf(colunaPosicao(QLatin1String(colunas[size_t(campo)].campo), n));
}

void AjusteLargurasCotacao::carrega()
{
    // One statement whatever the number of suppliers.
    const std::optional<QString> gravado = PreferenciasUsuario().valor(kChave);
    m_larguras = gravado ? LargurasCotacao::deTexto(*gravado) : LargurasCotacao::padrao();
    m_lido = true;
    m_pendente = false;
    m_restaurar->setEnabled(!m_larguras.ehPadrao());
}

int AjusteLargurasCotacao::largura(int campo)
{
    if (!m_lido)
        carrega();
    return m_larguras.largura(campo);
}

void AjusteLargurasCotacao::redimensionou(int n, int coluna, int anterior, int nova)
{
    // A column shown or hidden passes through 0; only a shown one's border is dragged.
    if (m_aplicando > 0 || anterior <= 0 || nova <= 0)
        return;
    const auto it = m_posicoes.find(n);
    if (it == m_posicoes.end() || !it->second.grade || it->second.grade->isColumnHidden(coluna))
        return;
    int campo = -1;
    for (int c = 0; c < m_larguras.campos(); ++c)
        if (colunaDe(n, c) == coluna)
            campo = c;
    if (campo < 0 || !m_lido)
        return;
    const int antes = m_larguras.largura(campo);
    const int dada = m_larguras.define(campo, nova);
    if (dada != nova) {
        // Past a limit: the border stops there.
        Aplicando a(*this);
        it->second.grade->setColumnWidth(coluna, dada);
    }
    if (dada == antes)
        return;
    m_pendente = true;
    m_restaurar->setEnabled(!m_larguras.ehPadrao());
    if (m_arrasto == n) {
        // While the border is dragged only its own column widens: the columns on its left
        // widening too would move it under the mouse, which would drag it again. The
        // others follow when the button is released.
        m_mudouNoArrasto = true;
        ajustaColunas(n);
        return;
    }
    aplicaGrades();
    ajustaColunas();
    m_gravacao->start();
}

void AjusteLargurasCotacao::aplicaGrades()
{
    Aplicando a(*this);
    for (const auto &[n, p] : m_posicoes) {
        if (!p.grade)
            continue;
        for (int campo = 0; campo < m_larguras.campos(); ++campo) {
            const int c = colunaDe(n, campo);
            if (c >= 0 && !p.grade->isColumnHidden(c) && p.grade->columnWidth(c) != m_larguras.largura(campo))
                p.grade->setColumnWidth(c, m_larguras.largura(campo));
        }
    }
}

void AjusteLargurasCotacao::ajustaColunas(int so)
{
    const int largura = m_larguras.larguraPainel();
    std::vector<QWidget *> mostradas;
    for (const auto &[n, p] : m_posicoes) {
        if (!p.coluna)
            continue;
        if ((so == 0 || so == n) && (p.coluna->width() != largura || p.coluna->minimumWidth() != largura))
            p.coluna->setFixedWidth(largura);
        if (!p.coluna->isHidden())
            mostradas.push_back(p.coluna);
    }
    // Side by side in the order of the positions, as the screen lays them out.
    int x = 0;
    for (QWidget *c : mostradas) {
        c->move(x, c->y());
        x += c->width();
    }
    if (m_area && !mostradas.empty())
        m_area->resize(std::max(x, 1), m_area->height());
}

void AjusteLargurasCotacao::restauraPadrao()
{
    m_larguras = LargurasCotacao::padrao();
    m_lido = true;
    aplicaGrades();
    ajustaColunas();
    m_gravacao->stop();
    m_pendente = false;
    m_restaurar->setEnabled(false);
    PreferenciasUsuario().apaga(kChave);
}

void AjusteLargurasCotacao::gravaPendente()
{
    if (!m_pendente)
        return;
    // Not inside a save of the screen: the widths are no part of it, and a rollback must
    // not take them along. Tried again once it is over.
    const db::Database *banco = db::Database::findByAlias(AliasBancoPrincipal);
    if (banco && banco->inTransaction()) {
        m_gravacao->start();
        return;
    }
    m_pendente = false;
    if (m_larguras.ehPadrao())
        PreferenciasUsuario().apaga(kChave);
    else
        PreferenciasUsuario().grava(kChave, m_larguras.texto());
}

bool AjusteLargurasCotacao::eventFilter(QObject *watched, QEvent *e)
{
    if (const QVariant n = watched->property("posicaoLarguras"); n.isValid()) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            m_arrasto = n.toInt();
            m_mudouNoArrasto = false;
        } else if (e->type() == QEvent::MouseButtonRelease && m_arrasto != 0) {
            m_arrasto = 0;
            if (std::exchange(m_mudouNoArrasto, false))
                ui::guarded([this] {
                    aplicaGrades();
                    ajustaColunas();
                    m_gravacao->start();
                });
        }
        return QObject::eventFilter(watched, e);
    }
    if (watched == m_tela) {
        switch (e->type()) {
        case QEvent::Show:
            // Each opening reads the user's widths again (another workstation may have
            // changed them).
            if (!m_pendente)
                m_lido = false;
            break;
        case QEvent::Hide:
            m_gravacao->stop();
            ui::guarded([this] { gravaPendente(); });
            break;
        case QEvent::LanguageChange:
            retraduz();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, e);
}

} // namespace compras
