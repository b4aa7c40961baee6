// The multiple-choice search of generation 5: the word search of TF_PesquisaGlobal5
// plus a selection column SEL with select-all, clear-all and invert, and the choice of
// active and inactive rows over an active-flag column. It hands back the result column
// of every selected row (or of the current row) as texts; nothing when cancelled.
// One instance, F_PesquisaGlobal5Report, lives from library start to LibExit.
#pragma once

#include "TF_PesquisaGlobal2.h"

class QCheckBox;

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField;     // 1-based position or a column name
    QVariant DefaultField;    // 1-based position in the column list
    QVariant DefaultOperator; // 1-based position in the operator list
    QString nomeCampoAtivo;   // the active-flag column; ATIVO when empty and the SQL has it
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    QVariantMap parametros;   // named parameters of Sql
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
    void retranslateUi() override;

    QWidget *pnlSelecao;
    QToolButton *btnMarcaTodos, *btnDesmarcaTodos, *btnInverte;
    QWidget *pnlAtivos;
    QCheckBox *chkAtivos, *chkInativos;

    QStringList Open(const TParametrosPesquisa &parametros);

protected:
    // Several rows may be chosen: a single row found does not close the dialog.
    void depoisDaPesquisa() override;
    bool foraDaLista(const QString &nome) const override;
    void colunaGrade(ui::GridColumn &coluna) const override;
    void aoEscolher() override;

private:
    void marca(int modo); // 0 clear, 1 select, 2 invert
    void chkAtivosClick();
    QString sqlInterno() const;

    TParametrosPesquisa m_param;
    QStringList m_escolhidos;
    QString m_campoAtivo; // as the server names it; empty when there is none
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
