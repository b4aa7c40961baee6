/*
 * Turns a filled workbook back into changes to one offer, in two steps that store nothing.
 * lePlanilha checks the signed reference on the hidden sheet and reads the visible sheet's lines
 * into optional values, where an unset one means the cell was blank. comparaPlanilha then sets
 * those lines against the offer as it stands and builds a preview with old values, new values and
 * a refusal where a line cannot be taken. Previa::aGravar picks from that preview the lines to
 * store. A line carries one refusal with its column, and reading goes on after it.
 */
#include "RegrasPlanilhaProposta.h"

#include "LayoutPlanilhaProposta.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace compras::planilha {

namespace {

// The longest delivery time in days, applied both to a typed number and to the days counted up to
// a typed date.
constexpr int kMaxPrazo = 3650;
constexpr int kMaxMarca = 100;

// Gives the same empty text for an absent cell and a blank one. Non-breaking spaces become plain
// ones so that numeroDoTexto, which removes plain spaces, also reads "1 234,56" when the gap is a
// non-breaking one.
QString textoDaCelula(const xlsx::Cell *c)
{
    if (!c)
        return {};
    QString s = c->text;
    s.replace(QChar(0x00A0), u' ');
    return s.trimmed();
}

// A typed number in text. With both marks the last one is the decimal mark and the other
// groups thousands ("1.234,56", "1,234.56"); a mark that appears more than once groups
// thousands ("1.234.567"); a single one is the decimal mark ("12,5", "12.5").
std::optional<Decimal> numeroDoTexto(QString s)
{
    s.remove(u' ');
    // Asks for at least one digit, so a lone "-" or "," stops here.
    static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9.,]*[0-9][0-9.,]*$"));
    if (!forma.match(s).hasMatch())
        return std::nullopt;
    const bool negativo = s.startsWith(u'-');
    if (s.startsWith(u'-') || s.startsWith(u'+'))
        s = s.mid(1);
    const qsizetype virgula = s.lastIndexOf(u','), ponto = s.lastIndexOf(u'.');
    // Stays null when there is no mark or a single kind repeated, and the whole text is then the
    // integer part. A lone mark is decimal even before three digits: "1.234" is 1.234, not 1234.
    QChar decimal;
    if (virgula >= 0 && ponto >= 0)
        decimal = virgula > ponto ? u',' : u'.';
    else if (virgula >= 0 && s.count(u',') == 1)
        decimal = u',';
    else if (ponto >= 0 && s.count(u'.') == 1)
        decimal = u'.';
    QString inteiro = s, fracao;
    if (!decimal.isNull()) {
        const qsizetype d = s.lastIndexOf(decimal);
        inteiro = s.left(d);
        fracao = s.mid(d + 1);
        // Refuses "12," for having nothing after the mark, and "1.2,3.4" because the decimal mark
        // turns up again in the integer part.
        if (fracao.isEmpty() || inteiro.contains(decimal))
            return std::nullopt;
    }
    if (inteiro.contains(u',') || inteiro.contains(u'.')) {
        // Thousands separators only in their places.
        static const QRegularExpression grupos(QStringLiteral("^[0-9]{1,3}([.,][0-9]{3})+$"));
        // "1.234.567" passes and becomes 1234567; "12.34.567" is refused rather than guessed at.
        if (!grupos.match(inteiro).hasMatch() || (inteiro.contains(u',') && inteiro.contains(u'.')))
            return std::nullopt;
        inteiro.remove(u'.').remove(u',');
    }
    // ",5" has no integer part and is read as 0.5.
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    const QString plano = (negativo ? QStringLiteral("-") : QString()) + inteiro
                          + (fracao.isEmpty() ? QString() : u'.' + fracao);
    return Decimal::fromPlainText(plano);
}

// Zero and a blank cell pass; just values below zero are refused.
Recusa conferePositivo(const std::optional<Decimal> &v)
{
    return v && v->isNegative() ? Recusa::Negativo : Recusa::Nenhuma;
}

// The workbook's reference and first line, from the hidden sheet.
const xlsx::Sheet *folhaReferencia(const std::vector<xlsx::Sheet> &folhas)
{
    for (const xlsx::Sheet &f : folhas)
        if (f.name == nomeFolhaReferencia())
            return &f;
    return nullptr;
}

// The first visible sheet that is not the reference one, whatever its name, so renaming the lines'
// sheet does no harm.
const xlsx::Sheet *folhaLinhas(const std::vector<xlsx::Sheet> &folhas)
{
    for (const xlsx::Sheet &f : folhas)
        if (f.name != nomeFolhaReferencia() && !f.hidden)
            return &f;
    return nullptr;
}

// Fills the line's values from its cells. The first refusal wins, including one lePlanilha set
// before the call, so the order of reading decides which column is reported.
void leLinha(const xlsx::Sheet &f, int linha, LinhaLida &l)
{
    auto recusa = [&](Recusa r, int coluna) {
        if (l.recusa == Recusa::Nenhuma) {
            l.recusa = r;
            l.coluna = coluna;
        }
    };
    // A negative value is still returned along with its refusal; what keeps it from being stored
    // is the line's refusal, not a missing value.
    auto numero = [&](int coluna) -> std::optional<Decimal> {
        const NumeroCelula n = numeroDaCelula(f.cell(linha, coluna));
        if (n.invalido)
            recusa(Recusa::TextoEmNumero, coluna);
        else if (conferePositivo(n.valor) != Recusa::Nenhuma)
            recusa(Recusa::Negativo, coluna);
        return n.valor;
    };
    l.valorUnitario = numero(ColValorUnitario);
    l.quantidadeCompra = numero(ColQuantidadeOfertada);
    l.percentualIcms = numero(ColIcms);
    l.valorImposto = numero(ColIpi);
    l.valorIcmsSt = numero(ColIcmsSt);

    const QString marca = textoDaCelula(f.cell(linha, ColMarca));
    if (!marca.isEmpty()) {
        if (marca.size() > kMaxMarca)
            recusa(Recusa::TextoLongo, ColMarca);
        l.marca = marca;
    }

    const xlsx::Cell *prazo = f.cell(linha, ColPrazo);
    // A cell formatted as a date holds a day serial. The date is kept as such because the day it
    // counts from belongs to the offer, which comparaPlanilha has.
    if (prazo && prazo->kind == xlsx::Cell::Kind::Number && prazo->date) {
        const QDate d = dataDoNumero(prazo->text.toDouble());
        if (d.isValid())
            l.dataEntrega = d;
        else
            recusa(Recusa::PrazoInvalido, ColPrazo);
    } else {
        const NumeroCelula n = numeroDaCelula(prazo);
        if (n.invalido) {
            recusa(Recusa::TextoEmNumero, ColPrazo);
        } else if (n.valor) {
            // Whole days from 0 to 3650: 30 passes, 30.5 and 3651 are refused.
            if (n.valor->isNegative())
                recusa(Recusa::Negativo, ColPrazo);
            else if (*n.valor != n.valor->rounded(0) || *n.valor > Decimal(kMaxPrazo))
                recusa(Recusa::PrazoInvalido, ColPrazo);
            else
                l.prazo = int(n.valor->toLongLong());
        }
    }
}

} // namespace

QDate dataDoNumero(double serial)
{
    // The upper limit is 31 December 9999. A serial below 1, such as a bare time of day, gives no
    // date.
    if (!std::isfinite(serial) || serial < 1 || serial > 2958465)
        return {};
    // Day 60 is the 29 February 1900 the spreadsheets count; from 61 on, 1899-12-30 + n.
    const qint64 dia = qint64(std::floor(serial));
    if (dia == 60)
        return {};
    // The base shifts by a day around the false 29 February: 59 gives 28 February 1900 and 61
    // gives 1 March 1900. A time of day in the fraction was already dropped by the floor.
    return QDate(1899, 12, dia < 60 ? 31 : 30).addDays(dia);
}

namespace {

// "-123.45": an optional minus, digits, and a point with digits after it, 15
// significant digits at most; nothing else.
std::optional<Decimal> decimalSimples(const QString &s)
{
    qsizetype i = s.startsWith(u'-') ? 1 : 0;
    // zerosPendentes holds zeros whose weight is not known yet. "100.5" counts 4 digits, as the
    // point settles its two zeros; "0.0120" counts 2, as the last zero is never settled.
    int significativos = 0, zerosPendentes = 0;
    bool ponto = false, antes = false, depois = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.') {
            if (ponto || !antes)
                return std::nullopt;
            ponto = true;
            // Zeros closing the integer part count.
            significativos += zerosPendentes;
            zerosPendentes = 0;
        } else if (c >= u'0' && c <= u'9') {
            (ponto ? depois : antes) = true;
            if (c == u'0') {
                // Leading zeros do not count; zeros further on count once a digit follows.
                if (significativos > 0)
                    ++zerosPendentes;
            } else {
                significativos += zerosPendentes + 1;
                zerosPendentes = 0;
            }
        } else {
            return std::nullopt;
        }
    }
    // Zeros closing the integer part count; those closing the fraction do not.
    if (!ponto)
        significativos += zerosPendentes;
    // None here does not mean a bad number: ".5", "1E-3" or a text of 17 digits is left to the
    // conversion through double in numeroDaCelula.
    if (!antes || (ponto && !depois) || significativos > 15)
        return std::nullopt;
    return Decimal::fromPlainText(s);
}

} // namespace

// Three outcomes: a blank cell leaves valor unset and invalido false, a readable one sets valor,
// and anything else sets invalido. Callers rely on the difference between blank and invalid.
NumeroCelula numeroDaCelula(const xlsx::Cell *c)
{
    NumeroCelula n;
    const QString s = textoDaCelula(c);
    if (s.isEmpty())
        return n;
    if (c->kind == xlsx::Cell::Kind::Number) {
        // Most cells hold a plain decimal of up to 15 significant digits, which the long
        // way below gives back unchanged: such a text is read as it stands.
        if (const std::optional<Decimal> simples = decimalSimples(s)) {
            n.valor = simples->trimmed();
            return n;
        }
        // A stored 0.30000000000000004 becomes 0.3 here. From 1e15 on, 15 digits no longer hold
        // every whole number, so such values are invalid.
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) >= 1e15) {
            n.invalido = true;
            return n;
        }
        // The binary number back to the decimal a person typed: 15 significant digits.
        n.valor = Decimal::fromDouble(QString::number(d, 'g', 15).toDouble()).trimmed();
        return n;
    }
    // Any other kind of cell with something in it is invalid, even if its text looks like a
    // number.
    if (c->kind != xlsx::Cell::Kind::Text) {
        n.invalido = true;
        return n;
    }
    n.valor = numeroDoTexto(s);
    n.invalido = !n.valor;
    return n;
}

LeituraPlanilha lePlanilha(const std::vector<xlsx::Sheet> &folhas, const QByteArray &segredo)
{
    LeituraPlanilha r;
    const xlsx::Sheet *ref = folhaReferencia(folhas);
    const xlsx::Sheet *f = folhaLinhas(folhas);
    if (!ref || !f)
        return r;
    r.referencia = verificaReferencia(textoDaCelula(ref->cell(0, 0)), segredo);
    const NumeroCelula primeira = numeroDaCelula(ref->cell(1, 0));
    // The hidden sheet's second row holds the number of the first line to read. When that number
    // is unusable the reference is kept but no lines are, which comparaPlanilha reports as
    // SemLinhas.
    if (!r.referencia || !primeira.valor || primeira.valor->isNegative() || *primeira.valor > Decimal(1000))
        return r;
    // From a row number counted from 1 to an index counted from 0: 5 starts at index 4, and both 0
    // and 1 start at the top.
    const int inicio = std::max(0, int(primeira.valor->toLongLong()) - 1);
    for (int linha = inicio; linha < f->rowCount(); ++linha) {
        bool algo = false;
        // Blank rows are passed over without a refusal. A row with nothing but its code is kept
        // and later compares as unchanged.
        for (int c = ColValorUnitario; c <= ColCodigo; ++c)
            algo = algo || !textoDaCelula(f->cell(linha, c)).isEmpty();
        if (!algo)
            continue;
        LinhaLida l;
        l.linhaPlanilha = linha + 1;
        const NumeroCelula codigo = numeroDaCelula(f->cell(linha, ColCodigo));
        // A fraction, a negative or a code from 2147483647 up is not taken as a material.
        if (codigo.valor && *codigo.valor == codigo.valor->rounded(0) && !codigo.valor->isNegative()
            && *codigo.valor < Decimal(2147483647LL))
            l.material = codigo.valor->toLongLong();
        l.etiqueta = textoDaCelula(f->cell(linha, ColEtiqueta));
        // Set before leLinha so that a bad cell on the same line cannot take this refusal's place.
        if (l.material == 0) {
            l.recusa = Recusa::CodigoDesconhecido;
            l.coluna = ColCodigo;
        }
        leLinha(*f, linha, l);
        r.linhas.push_back(std::move(l));
    }
    return r;
}

bool Previa::temRecusa() const
{
    if (recusa != RecusaPlanilha::Nenhuma)
        return true;
    for (const LinhaPrevia &l : linhas)
        if (l.recusa != Recusa::Nenhuma)
            return true;
    return false;
}

// All or nothing unless the caller skips refused lines: with one of ten refused, false gives an
// empty list and true gives the changed ones among the other nine. A refusal of the whole workbook
// gives an empty list either way.
std::vector<LinhaPrevia> Previa::aGravar(bool pularRecusadas) const
{
    std::vector<LinhaPrevia> out;
    if (recusa != RecusaPlanilha::Nenhuma || (temRecusa() && !pularRecusadas))
        return out;
    for (const LinhaPrevia &l : linhas)
        if (l.recusa == Recusa::Nenhuma && l.muda)
            out.push_back(l);
    return out;
}

// Checks the workbook as a whole first, and a refusal there returns with no lines. The quotation
// is compared before the participation, so OutroFornecedor means the right quotation with another
// participation.
Previa comparaPlanilha(const LeituraPlanilha &lida, const Oferta &oferta, const QByteArray &segredo)
{
    Previa p;
    if (!lida.referencia) {
        p.recusa = RecusaPlanilha::SemReferencia;
        return p;
    }
    if (lida.referencia->cotacao != oferta.referencia.cotacao) {
        p.recusa = RecusaPlanilha::OutraCotacao;
        return p;
    }
    if (lida.referencia->participacao != oferta.referencia.participacao) {
        p.recusa = RecusaPlanilha::OutroFornecedor;
        return p;
    }
    if (oferta.encerrada) {
        p.recusa = RecusaPlanilha::OfertaEncerrada;
        return p;
    }
    std::set<qlonglong> vistos;
    for (const LinhaLida &l : lida.linhas) {
        LinhaPrevia v;
        v.material = l.material;
        v.linhaPlanilha = l.linhaPlanilha;
        v.recusa = l.recusa;
        v.coluna = l.coluna;
        const auto atual = std::find_if(oferta.linhas.begin(), oferta.linhas.end(),
                                        [&](const LinhaAtual &a) { return a.material == l.material; });
        auto recusa = [&](Recusa r, int coluna) {
            if (v.recusa == Recusa::Nenhuma) {
                v.recusa = r;
                v.coluna = coluna;
            }
        };
        if (atual == oferta.linhas.end()) {
            // An unknown code goes before what its cells hold: the line is not this offer's.
            v.recusa = Recusa::CodigoDesconhecido;
            v.coluna = ColCodigo;
            p.linhas.push_back(v);
            continue;
        }
        // The tag is checked against this participation and this material, so one copied from
        // another line does not match. Assigned directly, it replaces a refusal from the cells.
        if (!etiquetaConfere(l.etiqueta, oferta.referencia.participacao, l.material, segredo)) {
            v.recusa = Recusa::OutraParticipacao;
            v.coluna = ColCodigo;
        }
        // The first line of a material stands and later ones are refused, even when the first was
        // itself refused. Unknown codes never get this far.
        if (!vistos.insert(l.material).second) {
            v.recusa = Recusa::Repetida;
            v.coluna = ColCodigo;
        }
        v.nome = atual->nome;
        v.atual = atual->valores;
        ValoresOferta &n = v.novo;
        // Starts from the offer's present values, so a blank cell leaves its value as it is and
        // cannot clear it.
        n = atual->valores;
        if (l.valorUnitario)
            n.valorUnitario = *l.valorUnitario;
        if (l.quantidadeCompra)
            n.quantidadeCompra = *l.quantidadeCompra;
        // The sheet's taxes are percentages: one typed makes both so.
        if (l.percentualIcms || l.valorImposto) {
            // An offer with a tax amount of 15.00 must not turn into 15%: when ICMS 18 is typed,
            // both old amounts are dropped before the typed one goes in.
            if (!n.impostoPercentual) {
                n.percentualIcms = Decimal();
                n.valorImposto = Decimal();
            }
            n.impostoPercentual = true;
        }
        if (l.percentualIcms)
            n.percentualIcms = *l.percentualIcms;
        if (l.valorImposto)
            n.valorImposto = *l.valorImposto;
        if (l.valorIcmsSt)
            n.valorIcmsSt = *l.valorIcmsSt;
        if (l.marca)
            n.marca = *l.marca;
        if (l.prazo)
            n.prazo = *l.prazo;
        if (l.dataEntrega) {
            // Without a valid base date the count is -1 and the date is refused. From 1 March, 11
            // March gives 10 days, and 1 March itself gives 0.
            const qint64 dias = oferta.dataBase.isValid() ? oferta.dataBase.daysTo(*l.dataEntrega) : -1;
            if (dias < 0 || dias > kMaxPrazo)
                recusa(Recusa::PrazoInvalido, ColPrazo);
            else
                n.prazo = int(dias);
        }
        // Typing the contract's own price again passes; what is refused is a different one. The
        // line's other values may still change.
        if (atual->contrato && n.valorUnitario != v.atual.valorUnitario)
            recusa(Recusa::PrecoContrato, ColValorUnitario);
        // Worked out for refused lines too, so muda alone does not mean the line can be stored;
        // aGravar tests both.
        v.muda = !(n == v.atual);
        p.linhas.push_back(v);
    }
    // Refused lines count as lines here: a workbook in which all were refused keeps its refusals
    // line by line.
    if (p.linhas.empty())
        p.recusa = RecusaPlanilha::SemLinhas;
    return p;
}

} // namespace compras::planilha
