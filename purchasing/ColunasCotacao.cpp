/*
 * Splits result column names such as VALOR_UNITARIO_3 into a field and a position, and keeps the
 * outcome in vectors indexed by column or by position. resolve has to run again whenever the
 * query's columns or the number of positions change, because the cell methods trust those vectors
 * and never compare names. Before the first resolve the vectors are empty, so a column reads as
 * having no position, cannot be edited and gets no style.
 */
#include "ColunasCotacao.h"

#include "ConsultaMateriais.h"
#include "PainelFornecedor.h"

#include <QCoreApplication>

namespace compras {

const std::vector<ColunasCotacao::ColunaOferta> &ColunasCotacao::colunasOferta()
{
    // Each campo must match a name in colunasPosicao(), or resolve marks no column for it.
    // Per-position fields missing here, such as PRAZO_ENTREGA, stay read-only.
    static const std::vector<ColunaOferta> colunas{
        {"QUANTIDADE_COMPRA", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Disp."), 26, true},
        {"VALOR_UNITARIO", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Unitário"), 50, true},
        {"PERCENTUAL_ICMS", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "%ICMS"), 40, true},
        {"VALOR_IMPOSTO", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "IPI"), 33, true},
        {"VALOR_ICMS_ST", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "ST"), 28, true},
        {"TIPO_IMPOSTO", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Tipo"), 23, true},
        {"VALOR_ACRESCIMO", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Acresc"), 36, true},
        {"VALOR_DESCONTO", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Desc"), 31, true},
        {"VALOR_TOTAL", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Total"), 62, false},
        {"MARCA", QT_TRANSLATE_NOOP("TF_CotacaoCompraDetalhe", "Marca"), 34, true},
    };
    return colunas;
}

void ColunasCotacao::resolve(const db::Query &q, int posicoes)
{
    const QStringList nomes = q.fieldNames();
    const int colunas = int(nomes.size());
    m_posicao.assign(size_t(colunas), 0);
    m_campo.assign(size_t(colunas), -1);
    m_digitavel.assign(size_t(colunas), false);
    // One element more than posicoes, so that position n is used directly as the index; element 0
    // stays -1.
    m_encerrada.assign(size_t(posicoes) + 1, -1);
    m_vencedor.assign(size_t(posicoes) + 1, -1);
    m_vencedorGeral = q.fieldIndex(QStringLiteral("VENCEDOR"));
    for (int n = 1; n <= posicoes; ++n) {
        m_encerrada[size_t(n)] = q.fieldIndex(colunaPosicao(QStringLiteral("ENCERRADA"), n));
        m_vencedor[size_t(n)] = q.fieldIndex(colunaPosicao(QStringLiteral("VENCEDOR"), n));
    }
    const QStringList &porPosicao = colunasPosicao();
    for (int c = 0; c < colunas; ++c) {
        const QString nome = nomes[c].toUpper();
        // The last underscore is the one that counts: VALOR_ICMS_ST_2 gives VALOR_ICMS_ST and 2,
        // while MENOR_VALOR fails the number test and VENCEDOR has no underscore at all.
        const int sep = int(nome.lastIndexOf(u'_'));
        if (sep < 0)
            continue;
        bool ok = false;
        const int n = nome.mid(sep + 1).toInt(&ok);
        const int campo = ok ? int(porPosicao.indexOf(nome.left(sep))) : -1;
        // The bound on n matters later: editavel and estilo index the per-position vectors with it
        // unchecked.
        if (!ok || campo < 0 || n > posicoes)
            continue;
        m_posicao[size_t(c)] = n;
        m_campo[size_t(c)] = campo;
        for (const ColunaOferta &o : colunasOferta())
            if (porPosicao[campo] == QLatin1String(o.campo))
                m_digitavel[size_t(c)] = o.editavel;
    }
}

QString ColunasCotacao::nomeCampo(int coluna) const
{
    const int c = campo(coluna);
    return c < 0 ? QString() : colunasPosicao()[c];
}

bool ColunasCotacao::editavel(const db::Query &q, int linha, int coluna) const
{
    if (!dentro(coluna) || !m_digitavel[size_t(coluna)])
        return false;
    const int encerrada = m_encerrada[size_t(m_posicao[size_t(coluna)])];
    // Compared as text because an empty value would convert to the number 0 and open a cell that
    // has no offer line.
    return encerrada >= 0 && q.valueAt(linha, encerrada).toString() == QLatin1String("0");
}

void ColunasCotacao::estilo(const db::Query &q, int linha, int coluna, bool variosVencedores, ui::CellStyle &e) const
{
    const int n = posicao(coluna);
    if (n <= 0)
        return;
    const CoresPosicao cores = CoresPosicao::de(n);
    bool vence = false;
    if (variosVencedores) {
        const int v = m_vencedor[size_t(n)];
        vence = v >= 0 && q.valueAt(linha, v).toInt() == 1;
    } else {
        // With VENCEDOR 2, only position 2's columns win on this row; 0 matches none, since n is
        // at least 1 here.
        vence = m_vencedorGeral >= 0 && q.valueAt(linha, m_vencedorGeral).toInt() == n;
    }
    if (vence) {
        e.background = cores.vencedor;
        e.foreground = cores.textoVencedor;
    } else {
        // The foreground is left as the caller set it.
        e.background = cores.claro;
    }
}

} // namespace compras
