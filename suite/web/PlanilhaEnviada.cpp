// Reading a sheet sent on the page; see PlanilhaEnviada.h.
#include "PlanilhaEnviada.h"

#include "LayoutPlanilhaProposta.h"
#include "Numeros.h"
#include "RegrasPlanilhaProposta.h"
#include "XlsxReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace web {

namespace pl = compras::planilha;

namespace {

// A number is read as a whole one (12 gives "12"), so a value with decimals has to arrive as a
// string to keep its digits. A missing key, a null or a boolean gives an empty string.
QString textoDe(const QJsonObject &o, const char *chave)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
}

// Text that fromPlainText turns down counts as a default Decimal, so one odd field does not stop
// the rest of the offer from being built.
db::Decimal decimal(const QJsonObject &o, const char *chave)
{
    return db::Decimal::fromPlainText(textoDe(o, chave)).value_or(db::Decimal());
}

// The token's offer as the rules compare it.
pl::Oferta ofertaDe(const QByteArray &json)
{
    // Bytes that are not a JSON object give an empty one here: every lookup below then falls to
    // its default and the offer has no lines, without an exception.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    pl::Oferta r;
    r.referencia.cotacao = o.value(QLatin1String("cotacao")).toInteger();
    r.referencia.participacao = o.value(QLatin1String("participacao")).toInteger();
    // Any text in "bloqueio" closes the offer, whatever it says; a missing or null one leaves it
    // open.
    r.encerrada = !textoDe(o, "bloqueio").isEmpty();
    r.dataBase = QDate::fromString(textoDe(o, "data_base"), Qt::ISODate);
    for (const QJsonValue &v : o.value(QLatin1String("itens")).toArray()) {
        const QJsonObject i = v.toObject();
        pl::LinhaAtual l;
        l.material = i.value(QLatin1String("codigo_material")).toInteger();
        l.contrato = i.value(QLatin1String("contrato")).toBool();
        pl::ValoresOferta &a = l.valores;
        a.quantidadeCompra = decimal(i, "quantidade_compra");
        a.valorUnitario = decimal(i, "valor_unitario");
        a.percentualIcms = decimal(i, "percentual_icms");
        a.valorImposto = decimal(i, "valor_imposto");
        a.valorIcmsSt = decimal(i, "valor_icms_st");
        // Only the exact "V" marks amounts; any other value, or none, is taken as percentages.
        a.impostoPercentual = textoDe(i, "tipo_imposto") != QLatin1String("V");
        a.marca = textoDe(i, "marca");
        a.prazo = i.value(QLatin1String("prazo_entrega")).toInt();
        r.linhas.push_back(l);
    }
    return r;
}

// Names the column for a refusal message by the title the page uses. Any column without its own
// case is called the material code.
Texto tituloColuna(int coluna)
{
    switch (coluna) {
    case pl::ColValorUnitario: return Texto::PrecoUnitario;
    case pl::ColQuantidadeOfertada: return Texto::QtdeOfertada;
    case pl::ColIcms: return Texto::Icms;
    case pl::ColIpi: return Texto::Ipi;
    case pl::ColIcmsSt: return Texto::IcmsSt;
    case pl::ColMarca: return Texto::Marca;
    case pl::ColPrazo: return Texto::PrazoItem;
    default: return Texto::CodigoMaterial;
    }
}

// The column matters only to the three messages that take it as an argument (text in a number,
// negative, too long); the others read the same for any column.
QString textoRecusa(pl::Recusa r, int coluna, Idioma i)
{
    const QString c = texto(i, tituloColuna(coluna));
    switch (r) {
    // No refusal ends in the empty text after the switch.
    case pl::Recusa::Nenhuma: break;
    case pl::Recusa::TextoEmNumero: return texto(i, Texto::RecusaTextoEmNumero).arg(c);
    case pl::Recusa::Negativo: return texto(i, Texto::RecusaNegativo).arg(c);
    case pl::Recusa::PrazoInvalido: return texto(i, Texto::RecusaPrazo);
    case pl::Recusa::TextoLongo: return texto(i, Texto::RecusaTextoLongo).arg(c);
    case pl::Recusa::CodigoDesconhecido: return texto(i, Texto::RecusaCodigo);
    case pl::Recusa::OutraParticipacao: return texto(i, Texto::RecusaOutraParticipacao);
    case pl::Recusa::Repetida: return texto(i, Texto::RecusaRepetida);
    case pl::Recusa::PrecoContrato: return texto(i, Texto::RecusaContrato);
    }
    return {};
}

// The default also takes in Nenhuma, so the caller has to rule that value out before asking for a
// message.
Texto textoRecusaPlanilha(pl::RecusaPlanilha r)
{
    switch (r) {
    case pl::RecusaPlanilha::OutraCotacao: return Texto::PlanilhaOutraCotacao;
    case pl::RecusaPlanilha::OutroFornecedor: return Texto::PlanilhaOutroFornecedor;
    case pl::RecusaPlanilha::OfertaEncerrada: return Texto::PlanilhaEncerrada;
    case pl::RecusaPlanilha::SemLinhas: return Texto::PlanilhaSemLinhas;
    default: return Texto::PlanilhaSemReferencia;
    }
}

// The inputs a read line sets: the cells the sheet filled (an empty cell keeps what the
// page holds), written as the page writes its own values. Taxes go together with their
// type: the sheet's are percentages, and the rules say what the other one becomes.
QJsonObject campos(const pl::LinhaLida &lida, const pl::LinhaPrevia &previa, Idioma i)
{
    // The line as read only tells which cells were filled; the values themselves come from the
    // preview, after the rules have worked on them.
    const pl::ValoresOferta &n = previa.novo;
    auto num = [i](const db::Decimal &d, int casas) {
        return formataDecimal(QString::fromLatin1(d.trimmed().toPlainText()), i, casas, false);
    };
    QJsonObject c;
    if (lida.valorUnitario)
        c.insert(QStringLiteral("p"), num(n.valorUnitario, 2));
    if (lida.quantidadeCompra)
        c.insert(QStringLiteral("q"), num(n.quantidadeCompra, 0));
    // One filled tax cell sends all three inputs: a sheet with only ICMS filled still returns
    // "ti", "icms" and "ipi", so the page never mixes a new type with an old number.
    if (lida.percentualIcms || lida.valorImposto) {
        c.insert(QStringLiteral("ti"), n.impostoPercentual ? QStringLiteral("P") : QStringLiteral("V"));
        c.insert(QStringLiteral("icms"), num(n.percentualIcms, 0));
        c.insert(QStringLiteral("ipi"), num(n.valorImposto, 0));
    }
    if (lida.valorIcmsSt)
        c.insert(QStringLiteral("st"), num(n.valorIcmsSt, 0));
    if (lida.marca)
        c.insert(QStringLiteral("marca"), n.marca);
    // A term and a delivery date both end in the one input "pz", as the preview's number; the date
    // itself is not sent back.
    if (lida.prazo || lida.dataEntrega)
        c.insert(QStringLiteral("pz"), QString::number(n.prazo));
    return c;
}

} // namespace

// Carries the same three keys as a successful answer, with "linhas" empty, so that the page can
// read either kind in the same way.
RespostaPlanilha recusaPlanilha(int status, const QString &mensagem)
{
    RespostaPlanilha r;
    r.status = status;
    r.corpo.insert(QStringLiteral("mensagem"), mensagem);
    r.corpo.insert(QStringLiteral("erro"), true);
    r.corpo.insert(QStringLiteral("linhas"), QJsonArray());
    return r;
}

// Works in three steps: the reader opens the file, the rules read and compare the lines, and the
// result becomes JSON. A refusal of the whole sheet returns early with no lines; a refused line
// only loses its own "campos".
RespostaPlanilha lePlanilhaEnviada(const QByteArray &arquivo, const QByteArray &oferta, const QByteArray &segredo,
                                   Idioma idioma)
{
    std::vector<xlsx::Sheet> folhas;
    // Only the reader's own error becomes an answer here; any other exception passes to the
    // caller.
    try {
        folhas = xlsx::readXlsx(arquivo);
    } catch (const xlsx::XlsxError &e) {
        switch (e.reason()) {
        case xlsx::XlsxError::Reason::FileTooLarge:
            // The size named is the reader's own limit in whole MiB, which is separate from the
            // one the service is configured with.
            return recusaPlanilha(413, texto(idioma, Texto::PlanilhaTamanho).arg(xlsx::Limits{}.fileBytes / (1024 * 1024)));
        case xlsx::XlsxError::Reason::ContentTooLarge:
            return recusaPlanilha(422, texto(idioma, Texto::PlanilhaConteudoGrande));
        case xlsx::XlsxError::Reason::Unreadable:
            break;
        }
        return recusaPlanilha(422, texto(idioma, Texto::PlanilhaIlegivel));
    }
    const pl::LeituraPlanilha lida = pl::lePlanilha(folhas, segredo);
    const pl::Previa previa = pl::comparaPlanilha(lida, ofertaDe(oferta), segredo);
    // A closed offer answers 409 because the state of the offer stands in the way; the other
    // refusals concern the sheet itself and answer 422.
    if (previa.recusa != pl::RecusaPlanilha::Nenhuma)
        return recusaPlanilha(previa.recusa == pl::RecusaPlanilha::OfertaEncerrada ? 409 : 422,
                              texto(idioma, textoRecusaPlanilha(previa.recusa)));

    // The rules answer one preview line per line read, in the sheet's order.
    QJsonArray linhas;
    int aceitas = 0, recusadas = 0;
    // The second bound protects lida.linhas[k], which is paired with the preview line by position
    // alone.
    for (size_t k = 0; k < previa.linhas.size() && k < lida.linhas.size(); ++k) {
        const pl::LinhaPrevia &p = previa.linhas[k];
        QJsonObject l;
        l.insert(QStringLiteral("linha"), p.linhaPlanilha);
        l.insert(QStringLiteral("material"), p.material);
        if (p.recusa != pl::Recusa::Nenhuma) {
            ++recusadas;
            // A material number of zero or less is shown as a dash.
            l.insert(QStringLiteral("recusa"),
                     texto(idioma, Texto::PlanilhaLinha)
                         .arg(p.linhaPlanilha)
                         .arg(p.material > 0 ? QString::number(p.material) : QStringLiteral("—"),
                              textoRecusa(p.recusa, p.coluna, idioma)));
        } else {
            ++aceitas;
            l.insert(QStringLiteral("campos"), campos(lida.linhas[k], p, idioma));
        }
        linhas.append(l);
    }
    // The status stays 200 and "erro" false even when every line was refused: five lines with two
    // refused report 3 and 2 in the message.
    RespostaPlanilha r;
    r.corpo.insert(QStringLiteral("mensagem"), texto(idioma, Texto::PlanilhaLida).arg(aceitas).arg(recusadas));
    r.corpo.insert(QStringLiteral("erro"), false);
    r.corpo.insert(QStringLiteral("linhas"), linhas);
    return r;
}

} // namespace web
