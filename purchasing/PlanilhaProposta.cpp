/*
 * Writes a quotation workbook with libxlsxwriter: a protected sheet where only the supplier's own
 * cells can be typed in, and a hidden one holding a reference and the row where the items begin.
 * Formats are made first, then one row counter runs down the sheet through header, titles, items
 * and closing notes, and column layout and protection follow. The secret goes into both the
 * reference and a hidden label on each item row. The library writes the file when the workbook is
 * closed, so that last call decides whether the whole succeeded.
 */
#include "PlanilhaProposta.h"

#include "LayoutPlanilhaProposta.h"
#include "ReportError.h"

#include <QCoreApplication>

#include <memory>
#include <xlsxwriter.h>

namespace compras::planilha {

namespace {


// Frees the workbook when an exception leaves the function early. workbook_close is also what
// releases the library's memory, and its result is dropped here because an error is already on its
// way.
struct FechaPasta {
    void operator()(lxw_workbook *wb) const
    {
        if (wb)
            workbook_close(wb);
    }
};

QByteArray u8(const QString &s) { return s.toUtf8(); }

} // namespace

void gravaPlanilhaProposta(const DadosPlanilha &dados, const QString &caminho, const QByteArray &segredo)
{
    // The library opens the file by a narrow path, so this takes the system's local encoding,
    // while cell texts go through u8 because the format stores UTF-8.
    const QByteArray arquivo = caminho.toLocal8Bit();
    std::unique_ptr<lxw_workbook, FechaPasta> wb(workbook_new(arquivo.constData()));
    if (!wb)
        throw report::ReportError(QCoreApplication::translate("PlanilhaProposta", "Não foi possível gravar a planilha %1.").arg(caminho));
    // Excel allows at most 31 characters in a sheet name, and a translation could be longer.
    const QByteArray nomeFolha = u8(QCoreApplication::translate("PlanilhaProposta", "Cotação").left(31));
    lxw_worksheet *ws = workbook_add_worksheet(wb.get(), nomeFolha.constData());
    lxw_worksheet *ref = workbook_add_worksheet(wb.get(), u8(nomeFolhaReferencia()).constData());
    if (!ws || !ref)
        throw report::ReportError(QCoreApplication::translate("PlanilhaProposta", "Não foi possível gravar a planilha %1.").arg(caminho));

    lxw_format *negrito = workbook_add_format(wb.get());
    format_set_bold(negrito);
    lxw_format *titulo = workbook_add_format(wb.get());
    format_set_bold(titulo);
    format_set_text_wrap(titulo);
    format_set_align(titulo, LXW_ALIGN_CENTER);
    format_set_align(titulo, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bg_color(titulo, 0xD9D9D9);
    format_set_border(titulo, LXW_BORDER_THIN);
    lxw_format *fixo = workbook_add_format(wb.get());
    format_set_border(fixo, LXW_BORDER_THIN);
    lxw_format *quantidade = workbook_add_format(wb.get());
    format_set_border(quantidade, LXW_BORDER_THIN);
    format_set_num_format(quantidade, "#,##0.####");
    lxw_format *data = workbook_add_format(wb.get());
    format_set_num_format(data, "dd/mm/yyyy");
    format_set_align(data, LXW_ALIGN_LEFT);
    // What the supplier types: unlocked, and shown so.
    lxw_format *digita = workbook_add_format(wb.get());
    format_set_unlocked(digita);
    format_set_bg_color(digita, 0xFFF2CC);
    format_set_border(digita, LXW_BORDER_THIN);
    lxw_format *digitaNumero = workbook_add_format(wb.get());
    format_set_unlocked(digitaNumero);
    format_set_bg_color(digitaNumero, 0xFFF2CC);
    format_set_border(digitaNumero, LXW_BORDER_THIN);
    format_set_num_format(digitaNumero, "#,##0.00###");

    auto texto = [&](lxw_row_t r, lxw_col_t c, const QString &s, lxw_format *f = nullptr) {
        const QByteArray b = u8(s);
        worksheet_write_string(ws, r, c, b.constData(), f);
    };

    // Counts rows from 0; the r++ on a row's last cell moves to the next. The company is on row 0,
    // process 1, supplier 2, date 3, instructions 4, a blank 5, titles 6, so the first item falls
    // on row 7.
    lxw_row_t r = 0;
    texto(r++, 0, dados.empresa, negrito);
    texto(r, 0, QCoreApplication::translate("PlanilhaProposta", "Processo Compra:"), negrito);
    texto(r++, 2, dados.processo, negrito);
    texto(r, 0, QCoreApplication::translate("PlanilhaProposta", "Fornecedor:"), negrito);
    texto(r++, 2, dados.fornecedor);
    texto(r, 0, QCoreApplication::translate("PlanilhaProposta", "Data Entrega:"), negrito);
    // An invalid date leaves the cell empty, but the row is still used, so the rows below do not
    // shift.
    if (dados.dataEntrega.isValid()) {
        lxw_datetime d{dados.dataEntrega.year(), dados.dataEntrega.month(), dados.dataEntrega.day(), 0, 0, 0};
        worksheet_write_datetime(ws, r, 2, &d, data);
    }
    ++r;
    texto(r++, 0, QCoreApplication::translate("PlanilhaProposta", "Solicitamos proposta para fornecimento de materiais abaixo relacionados. Preencha as células "
                     "em amarelo (impostos em %, prazo de entrega em dias) e devolva esta mesma planilha."));
    ++r;

    // In the order of the column constants, as are the widths further down. The empty last title
    // leaves the label column without a heading.
    const QString titulos[NumColunas] = {
        QCoreApplication::translate("PlanilhaProposta", "SEQ"), QCoreApplication::translate("PlanilhaProposta", "PRODUTO"), QCoreApplication::translate("PlanilhaProposta", "QTDE"), QCoreApplication::translate("PlanilhaProposta", "UND"), QCoreApplication::translate("PlanilhaProposta", "VALOR UNITÁRIO"), QCoreApplication::translate("PlanilhaProposta", "QTDE OFERTADA"), QCoreApplication::translate("PlanilhaProposta", "ICMS %"),
        QCoreApplication::translate("PlanilhaProposta", "IPI %"), QCoreApplication::translate("PlanilhaProposta", "ICMS ST (VALOR)"), QCoreApplication::translate("PlanilhaProposta", "MARCA"), QCoreApplication::translate("PlanilhaProposta", "PRAZO ENTREGA (DIAS)"), QCoreApplication::translate("PlanilhaProposta", "CÓDIGO INTERNO"),
        QCoreApplication::translate("PlanilhaProposta", "OBSERVAÇÃO"), QString()};
    for (int c = 0; c < NumColunas; ++c)
        if (!titulos[c].isEmpty())
            texto(r, lxw_col_t(c), titulos[c], titulo);
    worksheet_set_row(ws, r, 30, nullptr);
    ++r;
    const lxw_row_t primeira = r;

    int seq = 0;
    for (const DadosPlanilha::Item &it : dados.itens) {
        worksheet_write_number(ws, r, ColSeq, ++seq, fixo);
        texto(r, ColProduto, it.nome, fixo);
        // An unknown quantity becomes an empty bordered cell, not a 0 that would read as a real
        // amount.
        if (it.quantidade.isValid() && !it.quantidade.isNull())
            worksheet_write_number(ws, r, ColQuantidade, it.quantidade.toDouble(), quantidade);
        else
            worksheet_write_blank(ws, r, ColQuantidade, quantidade);
        texto(r, ColUnidade, it.unidade, fixo);
        // Blank cells are written just to carry the format: a cell never written keeps the default
        // locked state and could not be typed in once the sheet is protected. The loop needs the
        // columns from ColValorUnitario to ColPrazo to stay contiguous; the brand alone takes the
        // text format.
        for (int c = ColValorUnitario; c <= ColPrazo; ++c)
            worksheet_write_blank(ws, r, lxw_col_t(c), c == ColMarca ? digita : digitaNumero);
        worksheet_write_number(ws, r, ColCodigo, double(it.material), fixo);
        texto(r, ColObservacao, it.observacao, fixo);
        // Made from participation, material and secret, so the same material in another
        // participation is labelled from different input.
        texto(r, ColEtiqueta, etiquetaLinha(dados.referencia.participacao, it.material, segredo));
        ++r;
    }
    ++r;
    texto(r, 0, QCoreApplication::translate("PlanilhaProposta", "Local de Entrega:"), negrito);
    texto(r++, 2, dados.localEntrega);
    if (!dados.enderecoEntrega.isEmpty())
        texto(r++, 2, dados.enderecoEntrega);
    if (!dados.observacao.isEmpty()) {
        texto(r, 0, QCoreApplication::translate("PlanilhaProposta", "OBS:"), negrito);
        texto(r++, 2, dados.observacao);
    }

    const double larguras[NumColunas] = {5, 45, 10, 6, 14, 12, 8, 8, 12, 16, 12, 12, 30, 18};
    for (int c = 0; c < NumColunas; ++c) {
        lxw_row_col_options escondida{};
        escondida.hidden = c == ColEtiqueta;
        worksheet_set_column_opt(ws, lxw_col_t(c), lxw_col_t(c), larguras[c], nullptr, &escondida);
    }
    worksheet_freeze_panes(ws, primeira, 0);
    // Locked and unlocked formats take effect only once the sheet is protected. Locked cells may
    // still be selected, so their text can be copied.
    lxw_protection protecao{};
    protecao.no_select_locked_cells = 0;
    protecao.format_columns = 1; // widening a column to read is harmless
    worksheet_protect(ws, nullptr, &protecao);

    const QByteArray referencia = u8(assinaReferencia(dados.referencia, segredo));
    worksheet_write_string(ref, 0, 0, referencia.constData(), nullptr);
    // Stored counting from 1, as a spreadsheet shows its rows: a first item on row 7 here is
    // written as 8. Adding a header row above moves this number by itself.
    worksheet_write_number(ref, 1, 0, double(primeira + 1), nullptr);
    worksheet_hide(ref);
    worksheet_protect(ref, nullptr, nullptr);
    worksheet_activate(ws);

    // The release comes first so that the deleter does not close the workbook a second time.
    // Closing by hand is the only way to get the error code, and a path that cannot be written
    // shows up here, not at workbook_new.
    const lxw_error erro = workbook_close(wb.release());
    if (erro != LXW_NO_ERROR)
        throw report::ReportError(
            QCoreApplication::translate("PlanilhaProposta", "Não foi possível gravar a planilha %1: %2").arg(caminho, QString::fromUtf8(lxw_strerror(erro))));
}

} // namespace compras::planilha
