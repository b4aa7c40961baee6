/*
 * Runs the import from the person's side: choose a file, compare, confirm, write, refresh. Each
 * step can end the run, and nothing from the sheet is written before the preview is accepted. One
 * ImportacaoPlanilha lives through the whole run, because the write uses the values its comparison
 * read.
 */
#include "ImportacaoPlanilhaPainel.h"

#include "DatabaseError.h"
#include "Dialogs.h"
#include "ImportacaoPlanilha.h"
#include "PainelFornecedor.h"
#include "TF_CotacaoCompraDetalhe.h"
#include "TF_ImportacaoPlanilha.h"
#include "XlsxReader.h"

#include <QCoreApplication>

namespace {


} // namespace

// Does nothing for a position without a panel or a participation, since there is no offer to
// compare with.
void ImportaPlanilhaFornecedor(TF_CotacaoCompraDetalhe &tela, int posicao)
{
    PainelFornecedor *p = tela.painel(posicao);
    if (!p || !p->temParticipacao())
        return;
    const QString arquivo = ui::Dialogs::instance().openFile(QCoreApplication::translate("ImportacaoPlanilha", "Importar Planilha"), QString(),
                                                             QCoreApplication::translate("ImportacaoPlanilha", "Planilhas (*.xlsx)"), &tela);
    if (arquivo.isEmpty())
        return;
    // What the buyer typed on the screen is stored first, so the sheet is compared with it.
    tela.AtualizaDadosMateriais();
    tela.AtualizaDadosFornecedor(posicao);
    const qlonglong participacao = p->participacao().field(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger();
    compras::ImportacaoPlanilha importacao(p->participacao().database(), tela.idCotacao(), participacao,
                                           compras::planilha::segredoPlanilha());
    // Only an unreadable file is answered here; database errors go on to the caller.
    try {
        importacao.carrega(arquivo);
    } catch (const xlsx::XlsxError &e) {
        ui::error(e.message(), &tela);
        return;
    }
    // A sheet refused as a whole stops here, so the preview opens only for one that passed.
    if (importacao.previa().recusa != compras::planilha::RecusaPlanilha::Nenhuma) {
        ui::error(compras::ImportacaoPlanilha::textoRecusaPlanilha(importacao.previa().recusa), &tela);
        return;
    }
    TF_ImportacaoPlanilha previa(importacao.previa(), arquivo, &tela);
    if (ui::Dialogs::instance().showModal(previa) != QDialog::Accepted)
        return;
    int gravadas = 0;
    // The quotation may have been closed while the preview was open, so that case gets its own
    // message. A db::ConflictError is not caught and leaves the function before the refresh below.
    try {
        gravadas = importacao.grava(previa.pularRecusadas());
    } catch (const compras::CotacaoEncerrada &) {
        ui::information(QCoreApplication::translate("TF_CotacaoCompraDetalhe",
                                                    "Não é possível alterar os dados, a cotação está encerrada!"),
                        &tela);
        return;
    }
    // The queries are reopened before the grids are updated, so that the grids show the stored
    // lines.
    p->participacao().reopen();
    tela.itens().reopen();
    tela.AtualizaGradesFornecedores();
    ui::information(QCoreApplication::translate("ImportacaoPlanilha", "%1 linha(s) da planilha gravadas na proposta.").arg(gravadas), &tela);
}

// Climbs from the panel's column through its parents to the first quotation screen; without one,
// nothing happens.
void ImportaPlanilhaDoPainel(PainelFornecedor &painel)
{
    for (QWidget *w = painel.coluna(); w; w = w->parentWidget())
        if (auto *tela = qobject_cast<TF_CotacaoCompraDetalhe *>(w)) {
            ImportaPlanilhaFornecedor(*tela, painel.posicao());
            return;
        }
}
