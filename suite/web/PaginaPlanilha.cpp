// The page's control for sending the invitation's filled sheet back. It stays hidden
// until the page's script shows it: the script sends the file and fills the inputs, so
// without it the control would do nothing. The messages the script writes by itself come
// with the section, in the page's language.
#include "Pagina.h"

namespace web {

QString secaoPlanilha(const VistaOferta &v)
{
    if (v.tamanhoMaximoPlanilha <= 0)
        return {};
    auto t = [&v](Texto x) { return escapaHtml(texto(v.idioma, x)); };
    const QString tamanho = escapaHtml(texto(v.idioma, Texto::PlanilhaTamanho).arg(v.tamanhoMaximoPlanilha / (1024 * 1024)));
    return QStringLiteral("<section id=\"planilha\" hidden data-endereco=\"%1/planilha\" data-limite=\"%2\" "
                          "data-msg-escolha=\"%3\" data-msg-tamanho=\"%4\" data-msg-falha=\"%5\" data-msg-enviando=\"%6\">"
                          "<h2>%7</h2><p>%8</p>\n"
                          "<p><input type=\"file\" id=\"arquivo_planilha\" "
                          "accept=\".xlsx,application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\"> "
                          "<button type=\"button\" id=\"enviar_planilha\">%9</button></p>\n"
                          "<p id=\"planilha_aviso\" role=\"status\"></p>\n"
                          "<div id=\"planilha_recusas\" hidden><h3>%10</h3><ul id=\"planilha_lista\"></ul></div>"
                          "</section>\n")
        .arg(escapaHtml(v.token))
        .arg(v.tamanhoMaximoPlanilha)
        .arg(t(Texto::PlanilhaEscolha), tamanho, t(Texto::PlanilhaFalhaRede), t(Texto::PlanilhaEnviando), t(Texto::Planilha),
             t(Texto::PlanilhaExplica), t(Texto::EnviarPlanilha), t(Texto::PlanilhaRecusadas));
}

} // namespace web
