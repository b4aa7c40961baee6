// Writing the supplier's pages; see Pagina.h.
#include "Pagina.h"

#include "Numeros.h"

namespace web {

// Works in a single pass, so the ampersand of an entity it has just written is not escaped again.
// Both kinds of quote are covered, which makes the result fit for quoted attributes as well as for
// text. Escape once: a second call would show the entities themselves.
QString escapaHtml(const QString &s)
{
    QString r;
    r.reserve(s.size() + 16);
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': r += QLatin1String("&amp;"); break;
        case '<': r += QLatin1String("&lt;"); break;
        case '>': r += QLatin1String("&gt;"); break;
        case '"': r += QLatin1String("&quot;"); break;
        case '\'': r += QLatin1String("&#39;"); break;
        default: r += c;
        }
    }
    return r;
}

namespace {

// Opens the document and leaves body and html open for the caller to close. Pass the title
// unescaped, as it is escaped here. Both values go into one `arg` call, so a "%1" or "%2" inside a
// title is not taken for a placeholder. The stylesheet path is relative and resolves against the
// page's own address.
QString cabecalhoHtml(Idioma i, const QString &titulo)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<meta name=\"referrer\" content=\"no-referrer\">"
                          "<title>%2</title><link rel=\"stylesheet\" href=\"static/cotacao.css\"></head><body>\n")
        .arg(codigoIdioma(i), escapaHtml(titulo));
}

// Writes one offer page from a view it does not own. Its small helpers return finished HTML
// pieces, and the section methods put them together. Whether the page is read-only is decided
// once, from a non-empty `bloqueio`, so inputs, buttons and sections all agree.
class Escritor {
public:
    explicit Escritor(const VistaOferta &v) : m_v(v), m_o(*v.oferta), m_somenteLeitura(!v.oferta->bloqueio.isEmpty()) {}

    // The result is already escaped. Where a helper does its own escaping, as `opcao` and
    // `cabecalhoHtml` do, pass the plain `texto` instead.
    QString t(Texto x) const { return escapaHtml(texto(m_v.idioma, x)); }
    // Does not round, so a value with more decimals goes into its input whole and is not altered
    // by saving the form unchanged: with 2 places, "12.345" keeps its three decimals and "12.5"
    // gains a zero.
    QString num(const QString &canonico, int casas) const { return formataDecimal(canonico, m_v.idioma, casas, false); }
    // For totals that are shown but not typed: "12.345" becomes 12,35 in Portuguese and 12.35 in
    // English.
    QString dinheiro(const QString &canonico) const { return formataDecimal(canonico, m_v.idioma, 2, true); }

    // The value an input shows: what was typed when the form comes back with messages.
    QString valor(const QString &nome, const QString &armazenado) const
    {
        // Once there are typed values, a name missing from them shows as blank. Falling back to
        // the stored value would mix old data into what the supplier sent.
        if (m_v.digitados) {
            const auto it = m_v.digitados->find(nome);
            return it == m_v.digitados->end() ? QString() : it->second;
        }
        return armazenado;
    }
    // Empty when the field has no error, so callers can append the result without asking first.
    QString erro(const QString &nome) const
    {
        const auto it = m_v.erros.find(nome);
        return it == m_v.erros.end() ? QString()
                                     : QStringLiteral("<span class=\"erro-campo\" id=\"erro_%1\">%2</span>")
                                           .arg(escapaHtml(nome), t(it->second));
    }
    // Starts with a space because it is placed straight after the tag name or another attribute.
    // Name and id are the same text. A disabled control is not posted by the browser, which suits
    // a read-only page.
    QString atributos(const QString &nome) const
    {
        QString a = QStringLiteral(" name=\"%1\" id=\"%1\"").arg(escapaHtml(nome));
        if (m_v.erros.count(nome))
            a += QLatin1String(" class=\"invalido\" aria-invalid=\"true\"");
        if (m_somenteLeitura)
            a += QLatin1String(" disabled");
        return a;
    }
    // The typed value goes in with the last `arg` call, together with the other strings. Put in
    // earlier, a "%5" typed by the supplier would be replaced by the calls that follow.
    // `bloqueado` gives readonly, which is still posted, and is left out when the whole page is
    // already disabled.
    QString entrada(const QString &nome, const QString &valorMostrado, const char *classe = "num",
                    int maximo = 32, bool bloqueado = false) const
    {
        return QStringLiteral("<input type=\"text\" inputmode=\"%1\" class=\"%2\" maxlength=\"%3\" value=\"%4\"%5%6>%7")
            .arg(QLatin1String(qstrcmp(classe, "num") == 0 ? "decimal" : "text"), QLatin1String(classe))
            .arg(maximo)
            .arg(escapaHtml(valorMostrado), atributos(nome),
                 bloqueado && !m_somenteLeitura ? QStringLiteral(" readonly") : QString(), erro(nome));
    }
    // Escapes value and label itself, so both are passed plain. An option is selected when its
    // unescaped value equals the chosen one. If none matches, the browser falls back to the first
    // option.
    QString opcao(const QString &valor, const QString &rotulo, const QString &escolhido) const
    {
        return QStringLiteral("<option value=\"%1\"%2>%3</option>")
            .arg(escapaHtml(valor), valor == escolhido ? QStringLiteral(" selected") : QString(), escapaHtml(rotulo));
    }

    // The sheet section is left out of a read-only page, while the attachment stays and drops its
    // own buttons. The script comes last, when the elements before it already exist.
    QString pagina() const
    {
        QString h = cabecalhoHtml(m_v.idioma, texto(m_v.idioma, Texto::Titulo) + QLatin1String(" ") + m_o.processo);
        h += QStringLiteral("<header><h1>%1</h1><p class=\"empresa\">%2</p>"
                            "<p><span class=\"rotulo\">%3:</span> <span id=\"processo\">%4</span> &mdash; %5</p>"
                            "<p><span class=\"rotulo\">%6:</span> <span id=\"fornecedor\">%7</span></p></header>\n")
                 .arg(t(Texto::Titulo), escapaHtml(m_o.empresa), t(Texto::Processo), escapaHtml(m_o.processo),
                      escapaHtml(m_o.descricao), t(Texto::Fornecedor), escapaHtml(m_o.fornecedor));
        h += avisos();
        h += formulario();
        if (!m_somenteLeitura)
            h += secaoPlanilha(m_v);
        h += anexo();
        h += QLatin1String("<script src=\"static/cotacao.js\"></script>\n</body></html>\n");
        return h;
    }

private:
    // The result of the last action and the reason for being read-only are independent, and both
    // may appear.
    QString avisos() const
    {
        QString h;
        if (m_v.aviso)
            h += QStringLiteral("<p id=\"aviso\" class=\"%1\" role=\"status\">%2</p>\n")
                     .arg(m_v.aviso->erro ? QStringLiteral("aviso erro") : QStringLiteral("aviso"), t(m_v.aviso->texto));
        if (m_somenteLeitura) {
            // Any non-empty block other than these two words is shown as finalized, so a new kind
            // of block needs its own case here.
            const Texto motivo = m_o.bloqueio == QLatin1String("vencedor")    ? Texto::SomenteLeituraVencedor
                                 : m_o.bloqueio == QLatin1String("encerrada") ? Texto::SomenteLeituraEncerrada
                                                                              : Texto::SomenteLeituraFinalizada;
            h += QStringLiteral("<p id=\"somente-leitura\" class=\"aviso\">%1</p>\n").arg(t(motivo));
        }
        return h;
    }

    QString formulario() const
    {
        // The data attributes carry the offer's overall discount and surcharge in canonical form,
        // with a point, whatever the language. `data-decimal` gives the mark used in the visible
        // inputs.
        QString h = QStringLiteral("<form method=\"post\" action=\"%1\" id=\"oferta\" data-decimal=\"%2\" "
                                   "data-desconto=\"%3\" data-tipo-desconto=\"%4\" data-acrescimo=\"%5\" "
                                   "data-tipo-acrescimo=\"%6\">\n<input type=\"hidden\" name=\"csrf\" value=\"%7\">\n")
                        .arg(escapaHtml(m_v.token), m_v.idioma == Idioma::Ingles ? QStringLiteral(".") : QStringLiteral(","),
                             escapaHtml(m_o.desconto), escapaHtml(m_o.tipoDesconto), escapaHtml(m_o.acrescimo),
                             escapaHtml(m_o.tipoAcrescimo), escapaHtml(m_v.csrf));
        // offer terms
        h += QStringLiteral("<fieldset><legend>%1</legend>\n").arg(t(Texto::CondicoesProposta));
        // The maximum of 4 characters matches the four digits `validaEnvio` accepts for days.
        h += QStringLiteral("<label>%1 %2</label>\n")
                 .arg(t(Texto::PrazoEntregaDias), entrada(QStringLiteral("prazo_entrega"),
                                                          valor(QStringLiteral("prazo_entrega"), m_o.prazoEntrega), "dias", 4));
        // Written out here because `entrada` makes text inputs. A date input takes its value as
        // yyyy-MM-dd and ignores the page's language, so the stored text is not formatted.
        h += QStringLiteral("<label>%1 <input type=\"date\" value=\"%2\"%3>%4</label>\n")
                 .arg(t(Texto::Validade), escapaHtml(valor(QStringLiteral("data_validade"), m_o.validade)),
                      atributos(QStringLiteral("data_validade")), erro(QStringLiteral("data_validade")));
        const QString condicao = valor(QStringLiteral("condicao"), m_o.condicao);
        // The blank option comes first and is selected when no condition is set; it posts an empty
        // value, which the check accepts.
        QString opcoes = opcao(QString(), texto(m_v.idioma, Texto::Selecione), condicao);
        for (const CondicaoPagamento &c : m_o.condicoes)
            opcoes += opcao(c.id, c.descricao, condicao);
        h += QStringLiteral("<label>%1 <select%2>%3</select>%4</label>\n")
                 .arg(t(Texto::CondicaoPagamento), atributos(QStringLiteral("condicao")), opcoes, erro(QStringLiteral("condicao")));
        const QString frete = valor(QStringLiteral("tipo_frete"), m_o.tipoFrete);
        h += QStringLiteral("<label>%1 <select%2>%3%4%5</select>%6</label>\n")
                 .arg(t(Texto::Frete), atributos(QStringLiteral("tipo_frete")),
                      opcao(QStringLiteral("C"), texto(m_v.idioma, Texto::FreteEmitente), frete),
                      opcao(QStringLiteral("F"), texto(m_v.idioma, Texto::FreteDestinatario), frete),
                      opcao(QStringLiteral("R"), texto(m_v.idioma, Texto::FreteRetirar), frete), erro(QStringLiteral("tipo_frete")));
        // The formatted stored value is a fallback: after an error `valor` returns the text
        // exactly as typed, not reformatted.
        h += QStringLiteral("<label>%1 %2</label>\n")
                 .arg(t(Texto::ValorFrete), entrada(QStringLiteral("valor_frete"),
                                                    valor(QStringLiteral("valor_frete"), num(m_o.valorFrete, 2))));
        h += QStringLiteral("<label class=\"largo\">%1 <textarea rows=\"3\" maxlength=\"4000\"%2>%3</textarea>%4</label>\n")
                 .arg(t(Texto::Observacoes), atributos(QStringLiteral("observacao")),
                      escapaHtml(valor(QStringLiteral("observacao"), m_o.observacao)), erro(QStringLiteral("observacao")));
        h += QLatin1String("</fieldset>\n");

        // items
        h += QStringLiteral("<h2>%1</h2>\n<div class=\"rolagem\"><table id=\"itens\"><thead><tr>").arg(t(Texto::Itens));
        // The order of these 14 headings must match the cells written for each item below.
        for (Texto c : {Texto::Material, Texto::QtdeSolicitada, Texto::Unidade, Texto::QtdeOfertada, Texto::PrecoUnitario,
                        Texto::TipoImposto, Texto::Icms, Texto::Ipi, Texto::IcmsSt, Texto::Desconto, Texto::Acrescimo,
                        Texto::Marca, Texto::PrazoItem, Texto::TotalItem})
            h += QStringLiteral("<th>%1</th>").arg(t(c));
        h += QLatin1String("</tr></thead><tbody>\n");
        for (const ItemOferta &it : m_o.itens) {
            const int k = it.codigo;
            const QString tipo = valor(campoItem("ti", k), it.tipoImposto);
            // The code fills both "%1" places first and the texts follow in one call, so a percent
            // sign in a material's name is left alone.
            h += QStringLiteral("<tr data-item=\"%1\"><td>%2 <span class=\"codigo\">(%1)</span>%3</td>"
                                "<td class=\"n\">%4</td><td>%5</td>")
                     .arg(k)
                     .arg(escapaHtml(it.nome),
                          it.contrato ? QStringLiteral(" <span class=\"contrato\">%1</span>").arg(t(Texto::Contrato)) : QString(),
                          num(it.qtdeSolicitada, 0), escapaHtml(it.unidade));
            // With 0 as the minimum, trailing zeros go and real decimals stay: "10.000" shows 10
            // and "2.500" shows 2,5 in Portuguese.
            h += QStringLiteral("<td>%1</td>").arg(entrada(campoItem("q", k), valor(campoItem("q", k), num(it.quantidade, 0))));
            // A contract's price is shown but locked. The lock is for the reader; `validaEnvio`
            // takes the stored price without looking at this field.
            h += QStringLiteral("<td>%1</td>")
                     .arg(entrada(campoItem("p", k), valor(campoItem("p", k), num(it.preco, 2)), "num", 32, it.contrato));
            h += QStringLiteral("<td><select%1>%2%3</select>%4</td>")
                     .arg(atributos(campoItem("ti", k)), opcao(QStringLiteral("P"), QStringLiteral("%"), tipo),
                          opcao(QStringLiteral("V"), QStringLiteral("$"), tipo), erro(campoItem("ti", k)));
            // These prefixes must be the ones `validaEnvio` reads, since a name that differs would
            // be taken as blank and stored as 0. Their order is that of the headings.
            for (auto [prefixo, armazenado] : {std::pair{"icms", &it.icms}, std::pair{"ipi", &it.ipi}, std::pair{"st", &it.icmsSt},
                                               std::pair{"de", &it.desconto}, std::pair{"ac", &it.acrescimo}})
                h += QStringLiteral("<td>%1</td>").arg(entrada(campoItem(prefixo, k), valor(campoItem(prefixo, k), num(*armazenado, 0))));
            h += QStringLiteral("<td>%1</td>").arg(entrada(campoItem("marca", k), valor(campoItem("marca", k), it.marca), "texto", 100));
            h += QStringLiteral("<td>%1</td>").arg(entrada(campoItem("pz", k), valor(campoItem("pz", k), it.prazo), "dias", 4));
            h += QStringLiteral("<td class=\"n total\" id=\"total_%1\">%2</td></tr>\n").arg(k).arg(dinheiro(it.total));
        }
        h += QLatin1String("</tbody></table></div>\n");
        // `total_itens` goes out empty, as the offer carries the overall total but no separate sum
        // of its items.
        h += QStringLiteral("<p class=\"totais\"><span class=\"rotulo\">%1:</span> <span id=\"total_itens\"></span> &nbsp; "
                            "<span class=\"rotulo\">%2:</span> %3 <span id=\"total_proposta\">%4</span></p>\n")
                 .arg(t(Texto::TotalItens), t(Texto::TotalProposta), escapaHtml(m_o.moeda), dinheiro(m_o.valorTotal));
        // Both buttons submit the same form under the name `acao`, and the value of the one
        // pressed tells a draft from a final offer.
        if (!m_somenteLeitura)
            h += QStringLiteral("<p class=\"botoes\"><button type=\"submit\" name=\"acao\" value=\"rascunho\" id=\"salvar\">%1</button> "
                                "<button type=\"submit\" name=\"acao\" value=\"finalizar\" id=\"finalizar\" data-confirma=\"%2\">%3</button></p>\n")
                     .arg(t(Texto::SalvarRascunho), t(Texto::ConfirmaFinalizar), t(Texto::Finalizar));
        h += QLatin1String("</form>\n");
        return h;
    }

    // Stands after the offer's form is closed, because HTML forms cannot be nested and a file
    // needs the multipart encoding. It therefore repeats the csrf field, and sending a file does
    // not post what is typed in the offer above.
    QString anexo() const
    {
        QString h = QStringLiteral("<section id=\"anexo\"><h2>%1</h2><p id=\"nome_anexo\">%2</p>\n")
                        .arg(t(Texto::Anexo), m_o.nomeAnexo.isEmpty() ? t(Texto::NenhumAnexo) : escapaHtml(m_o.nomeAnexo));
        if (!m_somenteLeitura) {
            h += QStringLiteral("<form method=\"post\" action=\"%1\" enctype=\"multipart/form-data\">"
                                "<input type=\"hidden\" name=\"csrf\" value=\"%2\">"
                                "<input type=\"file\" name=\"arquivo\" id=\"arquivo\" "
                                "accept=\".pdf,.png,.jpg,.jpeg,.xlsx,.xls,.docx,.doc,.ods,.odt\"> "
                                "<button type=\"submit\" name=\"acao\" value=\"anexar\" id=\"anexar\">%3</button>")
                     .arg(escapaHtml(m_v.token), escapaHtml(m_v.csrf), t(Texto::EnviarAnexo));
            // Removal is offered only when there is an attachment. It shares the upload's form, so
            // it too arrives as multipart.
            if (!m_o.nomeAnexo.isEmpty())
                h += QStringLiteral(" <button type=\"submit\" name=\"acao\" value=\"remover\" id=\"remover_anexo\">%1</button>")
                         .arg(t(Texto::RemoverAnexo));
            h += QLatin1String("</form>\n");
        }
        h += QLatin1String("</section>\n");
        return h;
    }

    // References, not copies: the view and the offer it points to must outlive the writer.
    const VistaOferta &m_v;
    const Oferta &m_o;
    bool m_somenteLeitura;
};

} // namespace

// The writer lives only for this expression, well within the life of `v`. `v.oferta` must not be
// null, as the constructor dereferences it at once.
QString paginaOferta(const VistaOferta &v)
{
    return Escritor(v).pagina();
}

// Needs no offer, so it can serve when there is none to show. The title is passed plain to
// `cabecalhoHtml`, which escapes it, and is escaped separately for the heading.
QString paginaSimples(Idioma idioma, Texto titulo, Texto detalhe)
{
    return cabecalhoHtml(idioma, texto(idioma, titulo))
           + QStringLiteral("<h1>%1</h1><p>%2</p>\n</body></html>\n")
                 .arg(escapaHtml(texto(idioma, titulo)), escapaHtml(texto(idioma, detalhe)));
}

} // namespace web
