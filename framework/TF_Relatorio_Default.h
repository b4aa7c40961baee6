// The common frame of the module's printed lists: a page header with the company logo,
// the report title and a line, and a page footer with a line, the suite's name, the date
// and time of printing and the page number. Generation 2 and generation 5 differ only in
// the names of the lines, the footer's leading blank and the document's name; the
// listings and the report screens add their own bands below.
#pragma once

#include "DataSource.h"
#include "Report.h"

#include <QObject>

class TF_Relatorio_Default : public QObject {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject *parent = nullptr);
    ~TF_Relatorio_Default() override;

    // The report; sources, detail bands and the title are set by whoever prints it.
    report::Report QuickRep1;
    report::Band *QRBand2; // page header
    report::Band *QRBand4; // page footer
    report::Element *QRImage1;
    report::Element *QRLabel1;
    report::Element *QRShapeCabecalho; // QRShape1 in generation 2, QRShape2 in generation 5
    report::Element *QRShapeRodape;    // QRShape2 in generation 2, ShapeRodape in generation 5
    report::Element *QRLabel4, *QRLabel5, *QRSysData1, *QRLabel6, *QRSysData2;

    void setTitulo(const QString &titulo) { QRLabel1->text = titulo; }
    QString titulo() const { return QRLabel1->text; }

    // Puts the company logo into QRImage1, at most once per report instance; a logo that
    // cannot be read leaves the picture empty.
    void CarregaLogotipo();
    bool logotipoCarregado() const { return m_logotipoCarregado; }

    // Moves the footer's issue date and page number to the right edge after the page
    // turned to landscape (by the width the page gained).
    void moveRodapeParaPaisagem(double ganhoMm);

protected:
    enum class Geracao { G2, G5 };
    TF_Relatorio_Default(Geracao geracao, QObject *parent);
    Geracao geracao() const { return m_geracao; }

    // Runs before every generation of the report.
    virtual void F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(); }

private:
    void monta();

    Geracao m_geracao;
    bool m_logotipoCarregado = false;
};

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *parent = nullptr);

protected:
    void F_Relatorio_DefaultBeforePrint() override { QuickRepBeforePrint(); }
    void QuickRepBeforePrint() { CarregaLogotipo(); }
    // The header band loads the logo too, for reports whose generation starts there.
    void QRBand2BeforePrint(report::BandEvent &e);
};
