// The preview of a supplier's filled sheet before it is taken into the offer: one row per
// line of the sheet with the current and the new value of each field it changes, the
// lines that change highlighted, and the refused lines with their reason. The buyer may
// choose to skip the refused lines; otherwise nothing can be imported while one is
// refused. The dialog only shows and returns the choice; the panel writes.
#pragma once

#include "RegrasPlanilhaProposta.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TF_ImportacaoPlanilha : public QDialog {
    Q_OBJECT
public:
    TF_ImportacaoPlanilha(const compras::planilha::Previa &previa, const QString &arquivo, QWidget *parent = nullptr);

    bool pularRecusadas() const;

    QTableWidget *tblLinhas;
    QLabel *lblResumo;
    QCheckBox *chkPularRecusadas;
    QPushButton *btnImportar;
    QPushButton *btnCancelar;

private:
    void preenche();
    void atualizaBotao();

    const compras::planilha::Previa &m_previa;
};
