// The rules of taking a supplier's filled invitation sheet back into its offer: which
// sheet and rows are the offer's, how a cell becomes a value (numbers stored as numbers or
// as text, with a decimal comma or point, day numbers of dates), which lines are refused
// and why, and what each line would become. Pure: cells and the offer's current lines in,
// a preview out; no widgets and no database. The buyer's import and the supplier's web
// page both read sheets through these rules.
#pragma once

#include "AssinaturaPlanilha.h"
#include "Decimal.h"
#include "XlsxReader.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace compras::planilha {

using db::Decimal;

// Why a whole sheet is refused.
enum class RecusaPlanilha {
    Nenhuma,
    SemReferencia,   // no signed reference (not an invitation's sheet, or altered)
    OutraCotacao,    // the sheet of another quotation
    OutroFornecedor, // the sheet of another participation of this quotation
    OfertaEncerrada, // the offer no longer takes values
    SemLinhas,       // nothing of the offer in it
};

// Why a line is refused.
enum class Recusa {
    Nenhuma,
    TextoEmNumero,      // a number cell holds text
    Negativo,           // a negative number
    PrazoInvalido,      // delivery days not a whole number from 0 to 3650
    TextoLongo,         // a brand over 100 characters
    CodigoDesconhecido, // a code that is not among the offer's materials (or no code)
    OutraParticipacao,  // a line copied from another participation's sheet
    Repetida,           // the same material a second time
    PrecoContrato,      // a new price for a contract's item
};

// A line of the sheet as read: empty cells are absent values (the line keeps what it has).
struct LinhaLida {
    int linhaPlanilha = 0; // row number as the spreadsheet shows it
    qlonglong material = 0;
    QString etiqueta;
    std::optional<Decimal> valorUnitario, quantidadeCompra, percentualIcms, valorImposto, valorIcmsSt;
    std::optional<QString> marca;
    std::optional<int> prazo;            // days
    std::optional<QDate> dataEntrega;    // a date typed in the days column
    Recusa recusa = Recusa::Nenhuma;
    int coluna = -1; // of the refusal
};

struct LeituraPlanilha {
    std::optional<Referencia> referencia;
    std::vector<LinhaLida> linhas;
};

// The offer's sheet out of a workbook. Throws nothing: what cannot be read is refused.
LeituraPlanilha lePlanilha(const std::vector<xlsx::Sheet> &folhas, const QByteArray &segredo);

// A cell as an exact decimal: nothing for an empty cell, `invalido` for one that holds no
// number. Numbers keep the digits a person typed (15 significant digits, as spreadsheets
// show them); texts take a decimal comma or point and thousands separators.
struct NumeroCelula {
    std::optional<Decimal> valor;
    bool invalido = false;
};
NumeroCelula numeroDaCelula(const xlsx::Cell *c);
// A day number of the spreadsheets' calendar (1 is 1900-01-01, with its phantom 29 February).
QDate dataDoNumero(double serial);

// The values of an offer line that the sheet can change.
struct ValoresOferta {
    Decimal quantidadeCompra, valorUnitario, percentualIcms, valorImposto, valorIcmsSt;
    bool impostoPercentual = true;
    QString marca;
    int prazo = 0;
    bool operator==(const ValoresOferta &) const = default;
};

struct LinhaAtual {
    qlonglong material = 0;
    QString nome;
    ValoresOferta valores;
    bool contrato = false; // its price comes from a supply contract
};

struct Oferta {
    Referencia referencia;
    bool encerrada = false;
    QDate dataBase; // from which delivery days count (the process's opening)
    std::vector<LinhaAtual> linhas;
};

struct LinhaPrevia {
    qlonglong material = 0;
    QString nome;
    int linhaPlanilha = 0;
    ValoresOferta atual, novo;
    bool muda = false;
    Recusa recusa = Recusa::Nenhuma;
    int coluna = -1;
};

struct Previa {
    RecusaPlanilha recusa = RecusaPlanilha::Nenhuma;
    std::vector<LinhaPrevia> linhas; // in the sheet's order
    bool temRecusa() const;
    // The lines to write: the changed ones, provided nothing is refused or the refused
    // are skipped.
    std::vector<LinhaPrevia> aGravar(bool pularRecusadas) const;
};

Previa comparaPlanilha(const LeituraPlanilha &lida, const Oferta &oferta, const QByteArray &segredo);

} // namespace compras::planilha
