/*
 * Keeps one pixel width per offer field in a vector ordered like colunasOferta(). padrao scales
 * the template to the room available, deTexto applies stored widths over that default through
 * define, and texto writes them back by field name. larguraPainel compares the current sum with
 * the default sum.
 */
#include "LargurasCotacao.h"

#include "ColunasCotacao.h"
#include "PainelFornecedor.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace compras {

namespace {

// Room of the grid inside the supplier column (its frame and margins).
constexpr int kBordaPainel = 8;

int soma(const std::vector<int> &v) { return std::accumulate(v.begin(), v.end(), 0); }

} // namespace

LargurasCotacao LargurasCotacao::padrao()
{
    const auto &colunas = ColunasCotacao::colunasOferta();
    int total = 0;
    for (const auto &c : colunas)
        total += c.largura;
    LargurasCotacao r;
    const int largura = LayoutCotacao::kLarguraColuna - kBordaPainel;
    // Multiplying before dividing keeps the proportion in integers: with 200 pixels of room,
    // template widths 60 and 40 become 120 and 80. Truncation can leave a few pixels unused but
    // never exceeds the room. The limits of define are not applied here.
    for (const auto &c : colunas)
        r.m_larguras.push_back(c.largura * largura / total);
    return r;
}

LargurasCotacao LargurasCotacao::deTexto(const QString &texto)
{
    LargurasCotacao r = padrao();
    const auto &colunas = ColunasCotacao::colunasOferta();
    for (const QString &parte : texto.split(u';', Qt::SkipEmptyParts)) {
        const int igual = int(parte.indexOf(u'='));
        // A part without "=" or with nothing before it is skipped.
        if (igual <= 0)
            continue;
        const QString nome = parte.left(igual).trimmed();
        bool ok = false;
        const int valor = parte.mid(igual + 1).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // Matching by name lets a stored text survive a change in the column order. A repeated
        // field takes its last value, and "MARCA=5" gives 20 through define.
        for (size_t i = 0; i < colunas.size(); ++i)
            if (nome == QLatin1String(colunas[i].campo))
                r.define(int(i), valor);
    }
    return r;
}

QString LargurasCotacao::texto() const
{
    const auto &colunas = ColunasCotacao::colunasOferta();
    QStringList partes;
    for (size_t i = 0; i < m_larguras.size() && i < colunas.size(); ++i)
        partes << QLatin1String(colunas[i].campo) + u'=' + QString::number(m_larguras[i]);
    return partes.join(u';');
}

int LargurasCotacao::largura(int campo) const
{
    return campo >= 0 && campo < campos() ? m_larguras[size_t(campo)] : 0;
}

// An index outside the fields changes nothing and gives 0.
int LargurasCotacao::define(int campo, int largura)
{
    if (campo < 0 || campo >= campos())
        return 0;
    return m_larguras[size_t(campo)] = std::clamp(largura, kMinima, kMaxima);
}

int LargurasCotacao::larguraPainel() const
{
    // Growth is the net of all fields: one wider by 30 and another narrower by 10 add 20 to the
    // column.
    const int cresceu = soma(m_larguras) - soma(padrao().m_larguras);
    return LayoutCotacao::kLarguraColuna + std::max(0, cresceu);
}

} // namespace compras
