// The quotation screen opened from the process list on a test database: processes of
// company 1 with their suppliers and offers made by the fixture's helpers, and the
// screen driven as a buyer drives it (cells typed, rows changed).
#pragma once

#include "ListaFixture.h"

#include "ConsultaMateriais.h"
#include "Decimal.h"
#include "PainelFornecedor.h"

#include <QTableView>
#include <functional>

namespace {

inline QString campo(const char *nome, int n) { return compras::colunaPosicao(QLatin1String(nome), n); }

} // namespace

class DetalheTest : public ListaTest {
protected:
    // A pending process of company 1 with two materials (1003: 10 PC, 1005: 4 L) and the
    // given suppliers, in order. Returns the quotation's id.
    qlonglong cotacao(const QList<int> &fornecedores, const QString &descricao = QStringLiteral("COTACAO TESTE"))
    {
        const qlonglong id = banco.scalar(QStringLiteral(
            "SELECT compras_teste.novo_processo(1, ARRAY[1003, 1005], ARRAY[10, 4]::numeric[])")).toLongLong();
        banco.scalar(QStringLiteral("UPDATE orben_mat.processo_compra p SET descricao = :d FROM orben_mat.cotacao_compra c "
                                    "WHERE c.id_cotacao_compra = CAST(:id AS bigint) AND p.ano_processo = c.ano_processo "
                                    "AND p.numero_processo = c.numero_processo RETURNING 1"),
                     {descricao, id});
        for (int f : fornecedores)
            banco.scalar(QStringLiteral("SELECT compras_teste.participa(CAST(:id AS bigint), CAST(:f AS integer))"), {id, f});
        return id;
    }
    // A supplier's offer line for a material: offered quantity, price and total.
    void oferta(qlonglong id, int fornecedor, int material, const QString &qtd, const QString &preco, const QString &total)
    {
        banco.scalar(QStringLiteral(
            "UPDATE orben_mat.cotacao_compra_material SET quantidade_compra = CAST(:q AS numeric), "
            "valor_unitario = CAST(:p AS numeric), valor_total = CAST(:t AS numeric) "
            "WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(CAST(:id AS bigint), CAST(:f AS integer)) "
            "AND codigo_material = CAST(:m AS integer) RETURNING 1"),
            {qtd, preco, total, id, fornecedor, material});
    }

    TF_CotacaoCompraDetalhe &detalhe() { return *tela->F_CotacaoCompraDetalhe; }

    // Opens the process with this description in the detail screen and runs `f` there.
    void abreDetalhe(const QString &descricao, const std::function<void(TF_CotacaoCompraDetalhe &)> &f)
    {
        if (!tela)
            abre();
        vaiPara(descricao);
        bool aberto = false;
        dialogs->onModal([&](QDialog &) {
            aberto = true;
            f(detalhe());
            detalhe().B_Sair->click();
        });
        tela->B_Altera->click();
        ASSERT_TRUE(aberto);
    }

    // The row of the item with this material (-1: none).
    int linha(TF_CotacaoCompraDetalhe &d, int material)
    {
        db::Query &q = d.itens();
        const int cm = q.fieldIndex(QStringLiteral("CODIGO_MATERIAL"));
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.valueAt(r, cm).toInt() == material)
                return r;
        return -1;
    }

    // The value of a column of the item with this material, as the screen holds it.
    QString valor(TF_CotacaoCompraDetalhe &d, int material, const QString &coluna)
    {
        const int r = linha(d, material);
        return r < 0 ? QStringLiteral("?") : db::textOf(d.itens().valueAt(r, d.itens().fieldIndex(coluna)));
    }

    // Types a value into a supplier's cell of the item with this material, as a person:
    // the cell made current, the text typed, Enter.
    void digitaCelula(TF_CotacaoCompraDetalhe &d, int n, int material, const QString &coluna, const QString &texto)
    {
        auto *v = d.findChild<QTableView *>(QStringLiteral("cxGridFor_%1").arg(n));
        ASSERT_NE(v, nullptr);
        const int r = linha(d, material);
        ASSERT_GE(r, 0);
        const QModelIndex i = v->model()->index(r, d.itens().fieldIndex(coluna));
        v->setFocus();
        v->setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_TRUE(v->model()->setData(i, texto, Qt::EditRole)) << coluna.toStdString();
    }

    // Makes another item current, which stores the typed row.
    void mudaLinha(TF_CotacaoCompraDetalhe &d, int material)
    {
        auto *itens = pega<QTableView>(d, "cxGridDBTableView5");
        if (const int r = linha(d, material); r >= 0)
            itens->setCurrentIndex(itens->model()->index(r, 1));
        QApplication::processEvents();
    }
};
