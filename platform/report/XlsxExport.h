// Writes a generated report as a spreadsheet (.xlsx, through libxlsxwriter): one
// worksheet; the columns are those of the detail band, each detail row a row and each
// field a cell (numbers and dates as such, with their formats), the column titles in
// bold, and title, group header and footer and summary bands as rows of their texts.
// Page headers and footers belong to paper and are left out.
#pragma once

#include "Document.h"

namespace report {

// Throws ReportError when the file cannot be written, and std::invalid_argument for a
// name that does not end in ".xlsx" (the invitation's file is "COTACAO.XLSX").
void writeXlsx(const Document &doc, const QString &path, const QString &sheetName = {});

// The spreadsheet form of a number picture ("#,0.00;-#,0.00", "0%", text in quotes).
QString excelNumberFormat(const QString &picture);
// The spreadsheet form of a Qt date format ("dd/MM/yyyy hh:mm" -> "dd/mm/yyyy hh:mm").
QString excelDateFormat(const QString &qtFormat);

} // namespace report
