// Reading an offer and checking what the supplier sent; see Oferta.h.
#include "Oferta.h"

#include "Numeros.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>

namespace web {

namespace {

// Reads a key as text whatever its JSON type: the number 30 gives "30", and a missing or null key
// gives an empty string. Amounts with decimals have to arrive as JSON strings, since the number
// branch goes through an integer.
QString texto(const QJsonObject &o, const char *chave)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    if (v.isDouble())
        return QString::number(v.toInteger());
    return v.toString();
}

// A percentage above 100 (canonical decimal text).
bool acimaDeCem(const QString &d)
{
    // Takes text already passed by `leDecimal`, whose 12 integer digits fit a qlonglong.
    const qlonglong inteiro = d.section(QLatin1Char('.'), 0, 0).toLongLong();
    static const QRegularExpression naoZero(QStringLiteral("[1-9]"));
    // With an integer part of exactly 100 the decimals decide: "100.000" is still accepted, while
    // "100.01" has a nonzero digit and counts as above.
    return inteiro > 100 || (inteiro == 100 && naoZero.match(d.section(QLatin1Char('.'), 1, 1)).hasMatch());
}

} // namespace

// "q" and 42 give "q_42". The page writer and `validaEnvio` both build names here, so a posted
// field is found under the name it was shown with.
QString campoItem(const char *prefixo, int codigo)
{
    return QLatin1String(prefixo) + QLatin1Char('_') + QString::number(codigo);
}

// Lenient by design of the Qt calls: text that is not a JSON object gives an offer with empty
// fields and no items instead of an error. Amounts stay canonical text and are formatted when the
// page is written.
Oferta Oferta::deJson(const QByteArray &json)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    Oferta r;
    r.empresa = texto(o, "empresa");
    r.processo = texto(o, "processo");
    r.descricao = texto(o, "descricao");
    r.fornecedor = texto(o, "fornecedor");
    r.moeda = texto(o, "moeda");
    r.prazoEntrega = texto(o, "prazo_entrega");
    r.validade = texto(o, "data_validade");
    r.condicao = texto(o, "id_condicao_pagamento_compra");
    r.tipoFrete = texto(o, "tipo_frete");
    r.valorFrete = texto(o, "valor_frete");
    r.observacao = texto(o, "observacao_fornecedor");
    r.nomeAnexo = texto(o, "nome_anexo");
    r.valorTotal = texto(o, "valor_total");
    r.desconto = texto(o, "desconto");
    r.tipoDesconto = texto(o, "tipo_desconto");
    r.acrescimo = texto(o, "acrescimo");
    r.tipoAcrescimo = texto(o, "tipo_acrescimo");
    r.bloqueio = texto(o, "bloqueio");
    for (const QJsonValue &v : o.value(QLatin1String("condicoes")).toArray()) {
        const QJsonObject c = v.toObject();
        r.condicoes.push_back({texto(c, "id"), texto(c, "descricao")});
    }
    for (const QJsonValue &v : o.value(QLatin1String("itens")).toArray()) {
        const QJsonObject i = v.toObject();
        ItemOferta it;
        it.codigo = i.value(QLatin1String("codigo_material")).toInt();
        it.nome = texto(i, "nome");
        it.qtdeSolicitada = texto(i, "quantidade_solicitada");
        it.unidade = texto(i, "unidade");
        it.quantidade = texto(i, "quantidade_compra");
        it.preco = texto(i, "valor_unitario");
        it.tipoImposto = texto(i, "tipo_imposto");
        it.icms = texto(i, "percentual_icms");
        it.ipi = texto(i, "valor_imposto");
        it.icmsSt = texto(i, "valor_icms_st");
        it.desconto = texto(i, "valor_desconto");
        it.acrescimo = texto(i, "valor_acrescimo");
        it.marca = texto(i, "marca");
        it.prazo = texto(i, "prazo_entrega");
        it.total = texto(i, "valor_total");
        it.contrato = i.value(QLatin1String("contrato")).toBool();
        r.itens.push_back(it);
    }
    return r;
}

Envio validaEnvio(const Oferta &oferta, const Campos &campos, Idioma idioma)
{
    Envio e;
    // A field that was not posted reads the same as one left blank.
    auto valor = [&](const QString &nome) {
        const auto it = campos.find(nome);
        return it == campos.end() ? QString() : it->second;
    };
    // Records the reason under the field's own name, which is how the page finds the message to
    // put beside the input.
    auto decimal = [&](const QString &nome) -> QString {
        const LeituraDecimal d = leDecimal(valor(nome), idioma);
        if (!d.canonico) {
            e.erros.emplace(nome, d.erro);
            return QStringLiteral("0");
        }
        return *d.canonico;
    };
    // Blank means 0 days. The pattern keeps signs, spaces and decimals away from `toInt`: "3650"
    // passes, "3651" fails the range, and "-1" or "12a" become -1 and are refused.
    auto dias = [&](const QString &nome) -> int {
        const QString s = valor(nome).trimmed();
        if (s.isEmpty())
            return 0;
        static const QRegularExpression forma(QStringLiteral("^[0-9]{1,4}$"));
        const int n = forma.match(s).hasMatch() ? s.toInt() : -1;
        if (n < 0 || n > 3650) {
            e.erros.emplace(nome, Texto::ErroInteiro);
            return 0;
        }
        return n;
    };
    // The length is measured after trimming, in UTF-16 units. Too long a text is refused whole,
    // not cut.
    auto textoLimitado = [&](const QString &nome, int maximo) -> QString {
        const QString s = valor(nome).trimmed();
        if (s.size() > maximo) {
            e.erros.emplace(nome, Texto::ErroTexto);
            return {};
        }
        return s;
    };

    QJsonObject c;
    c.insert(QStringLiteral("prazo_entrega"), dias(QStringLiteral("prazo_entrega")));
    // The length test narrows what Qt's ISO parser accepts to the plain yyyy-MM-dd form, which is
    // also what a date input posts.
    const QString validade = valor(QStringLiteral("data_validade")).trimmed();
    if (validade.isEmpty()) {
        c.insert(QStringLiteral("data_validade"), QJsonValue::Null);
    } else if (!QDate::fromString(validade, Qt::ISODate).isValid() || validade.size() != 10) {
        e.erros.emplace(QStringLiteral("data_validade"), Texto::ErroData);
    } else {
        c.insert(QStringLiteral("data_validade"), validade);
    }
    const QString condicao = valor(QStringLiteral("condicao")).trimmed();
    // Choosing no condition is allowed, so blank starts out as known. Anything else must be one of
    // the ids offered with this very offer.
    bool conhecida = condicao.isEmpty();
    for (const CondicaoPagamento &cp : oferta.condicoes)
        conhecida = conhecida || cp.id == condicao;
    if (!conhecida)
        e.erros.emplace(QStringLiteral("condicao"), Texto::ErroCondicao);
    c.insert(QStringLiteral("id_condicao_pagamento_compra"),
             condicao.isEmpty() || !conhecida ? QJsonValue(QJsonValue::Null) : QJsonValue(condicao));
    // An unknown choice is reported and then treated as "C", which also keeps the freight value
    // from being read and reported on top of it.
    QString frete = valor(QStringLiteral("tipo_frete"));
    if (frete != QLatin1String("C") && frete != QLatin1String("F") && frete != QLatin1String("R")) {
        e.erros.emplace(QStringLiteral("tipo_frete"), Texto::ErroEscolha);
        frete = QStringLiteral("C");
    }
    c.insert(QStringLiteral("tipo_frete"), frete);
    // Freight has a value only under "F". For "C" and "R" it is stored as "0", and whatever was
    // typed there is neither read nor checked.
    c.insert(QStringLiteral("valor_frete"),
             frete == QLatin1String("F") ? decimal(QStringLiteral("valor_frete")) : QStringLiteral("0"));
    c.insert(QStringLiteral("observacao_fornecedor"), textoLimitado(QStringLiteral("observacao"), 4000));
    e.cabecalho = c;

    // The loop follows the offer's items, not the posted names, so the supplier cannot add a line.
    // Each item gives one line, in the offer's order.
    for (const ItemOferta &it : oferta.itens) {
        QJsonObject l;
        l.insert(QStringLiteral("codigo_material"), it.codigo);
        l.insert(QStringLiteral("quantidade_compra"), decimal(campoItem("q", it.codigo)));
        // A contract's price is the contract's; the database keeps it whatever is sent.
        l.insert(QStringLiteral("valor_unitario"), it.contrato ? it.preco : decimal(campoItem("p", it.codigo)));
        const QString tipo = valor(campoItem("ti", it.codigo));
        if (tipo != QLatin1String("P") && tipo != QLatin1String("V"))
            e.erros.emplace(campoItem("ti", it.codigo), Texto::ErroEscolha);
        l.insert(QStringLiteral("tipo_imposto"), tipo == QLatin1String("V") ? QStringLiteral("V") : QStringLiteral("P"));
        const QString icms = decimal(campoItem("icms", it.codigo));
        // The limit of 100 holds only while the tax type is "P", a percentage. Under "V" the same
        // field may exceed 100, so 150 passes with "V" and is refused with "P".
        if (tipo == QLatin1String("P") && acimaDeCem(icms))
            e.erros.emplace(campoItem("icms", it.codigo), Texto::ErroPercentual);
        l.insert(QStringLiteral("percentual_icms"), icms);
        l.insert(QStringLiteral("valor_imposto"), decimal(campoItem("ipi", it.codigo)));
        l.insert(QStringLiteral("valor_icms_st"), decimal(campoItem("st", it.codigo)));
        l.insert(QStringLiteral("valor_desconto"), decimal(campoItem("de", it.codigo)));
        l.insert(QStringLiteral("valor_acrescimo"), decimal(campoItem("ac", it.codigo)));
        l.insert(QStringLiteral("marca"), textoLimitado(campoItem("marca", it.codigo), 100));
        l.insert(QStringLiteral("prazo_entrega"), dias(campoItem("pz", it.codigo)));
        e.linhas.append(l);
    }
    return e;
}

} // namespace web
