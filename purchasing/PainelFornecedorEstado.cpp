// What the quotation screen reads of a supplier position and what it asks the position to
// show: the supplier's header, the buttons' enabling by the process's state, the invitation
// formats offered, the focus before a search.
#include "PainelFornecedor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

QString PainelFornecedor::nomeFornecedor() const { return txtRazaoFornecedor->text(); }

// Reads back what carregado stored on the panel; while the property is unset it gives 0.
int PainelFornecedor::homologacaoBRC() const { return pnlFornecedor->property("tag").toInt(); }

int PainelFornecedor::formatoEnvio() const { return ComboProposta->currentIndex(); }

bool PainelFornecedor::anexoPlanilha() const { return cmbFormatoAnexo->currentIndex() == 1; }

// Turns what the screen shows into the row's one-letter codes. Index 0 gives I, 1 gives E and
// anything else, -1 included, gives W, the reverse of the reading in aplicaFormatoEnvio.
void PainelFornecedor::codigosDaOferta()
{
    db::Query &q = *Q_Fornecedor;
    const int formato = ComboProposta->currentIndex();
    q.field(QStringLiteral("FORMATO_ENVIO"))
        .setValue(formato == 0 ? QStringLiteral("I") : formato == 1 ? QStringLiteral("E") : QStringLiteral("W"));
    // Only a leading percent sign gives P; an empty description gives V.
    const auto tipo = [&q](const char *descricao) {
        return q.field(QLatin1String(descricao)).asString().startsWith(u'%') ? QStringLiteral("P") : QStringLiteral("V");
    };
    q.field(QStringLiteral("TIPO_DESCONTO")).setValue(tipo("DESCRICAO_TIPO_DESCONTO"));
    q.field(QStringLiteral("TIPO_ACRESCIMO")).setValue(tipo("DESCRICAO_TIPO_ACRESCIMO"));
}

void PainelFornecedor::usaBanco(const QString &alias)
{
    Q_Fornecedor->setDatabaseName(alias);
    Q_PrazoPagamento->setDatabaseName(alias);
}

// Filling an emptied combo selects its first entry without emitting activated, so the earlier
// choice is lost and the send button keeps its old look until aplicaFormatoEnvio runs.
void PainelFornecedor::defineFormatosEnvio(const QStringList &formatos)
{
    ComboProposta->clear();
    ComboProposta->addItems(formatos);
}

void PainelFornecedor::ofereceWeb(bool web)
{
    // The web entry must sit at index 2, where codigosDaOferta and aplicaFormatoEnvio expect it.
    // Hence it is added only when exactly two entries exist, and a repeated call changes nothing.
    constexpr int kWeb = 2;
    if (!web && ComboProposta->count() > kWeb)
        ComboProposta->removeItem(kWeb);
    else if (web && ComboProposta->count() == kWeb)
        ComboProposta->addItem(QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Web"));
}

void PainelFornecedor::mostraFornecedor()
{
    db::Query &q = *Q_Fornecedor;
    const bool tem = !q.isEmpty();
    txtRazaoFornecedor->setText(tem ? q.field(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString() : QString());
    txtVendedorFornecedor->setText(tem ? q.field(QStringLiteral("VENDEDOR")).asString() : QString());
    PanelFornecedorBotoes->setVisible(tem);
    PanelFornecedorCotacao->setVisible(tem);
    imgFornecedor->setVisible(tem);
}

void PainelFornecedor::habilitaVencedor(bool habilita)
{
    btnVencedor->setEnabled(habilita);
    btnAlteraVencedor->setEnabled(habilita);
}

void PainelFornecedor::habilitaEncerramento(bool habilita) { btnEncerrarCotacao->setEnabled(habilita); }

void PainelFornecedor::habilitaBotoes(bool habilita) { PanelFornecedorBotoes->setEnabled(habilita); }

void PainelFornecedor::mostraVariosVencedores(bool mostra) { btnAlteraVencedor->setVisible(mostra); }

void PainelFornecedor::preparaNovaParticipacao()
{
    habilitaVencedor(false);
    habilitaEncerramento(true);
    btnAdicDocumento->setEnabled(true);
    btnExcDocumento->setEnabled(true);
    habilitaBotoes(true);
}

void PainelFornecedor::mostraSemAnexo() { txtAnexo->setText(tr("Nenhum")); }

void PainelFornecedor::focaMoeda() { edtMoeda->setFocus(); }

void PainelFornecedor::focaLocalEntrega() { edtLocalEntrega->setFocus(); }

void PainelFornecedor::releCondicoes()
{
    // A closed list stays closed here; carregado opens it with the supplier's code when a row is
    // read.
    if (Q_PrazoPagamento->isActive())
        Q_PrazoPagamento->reopen();
}

// Rows count from 0, so rowCount is the first free one: the new line lands below the existing
// buttons and spans their full width. Without a grid layout the widget only becomes a child of the
// panel, with no position given.
void PainelFornecedor::acrescentaLinhaBotoes(QWidget *linha)
{
    if (auto *g = qobject_cast<QGridLayout *>(PanelFornecedorBotoes->layout()))
        g->addWidget(linha, g->rowCount(), 0, 1, g->columnCount());
    else
        linha->setParent(PanelFornecedorBotoes);
}
