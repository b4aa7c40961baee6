// The single-record bases: TF_Global_Form and TF_Global_Form5 (the toolbar layout of
// the two generations), TF_Single_Form and TF_Single_Form5 (with the close button,
// Escape and the Enter conventions), and TFilter, the base of small entry dialogs.
#pragma once

#include <functional>

#include "BaseForm.h"

#include <QToolButton>

class QMenu;
class QAction;
namespace db { class Query; }
namespace ui { class DBGrid; }
class QToolButton;

class TF_Global_Form : public BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget *parent = nullptr);
    void retranslateUi() override;

protected:
    virtual void B_SairClick() { close(); }
};

class TF_Global_Form5 : public BaseForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
    void retranslateUi() override;

    QWidget *Panel_Separator_1;

protected:
    virtual void B_SairClick() { close(); }
};

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget *parent = nullptr);
    void retranslateUi() override;

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

protected:
    void Sair1Click() { B_Sair->click(); }
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    void retranslateUi() override;

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

protected:
    void Sair1Click() { B_Sair->click(); }
};

class TFilter : public BaseForm {
    Q_OBJECT
public:
    explicit TFilter(QWidget *parent = nullptr);
    void retranslateUi() override;

    QToolButton *B_OK;
    QToolButton *B_Cancela;

protected:
    // A derived dialog validates and records its result here before closing; its caller
    // reads that result from the dialog's own fields.
    virtual void B_OKClick() { done(1); }
    virtual void B_CancelaClick() { done(2); }

    // The result grid the search dialogs share: read only, whole rows, over `query`, with
    // its context menu PopupMenu1 of Pesquisar1 (F3, runs `pesquisa`), OK1 (Enter, inside
    // the grid only: in the word box Enter searches) and Cancela1 (Escape). A double
    // click chooses like OK; title clicks go to `titulo`.
    struct GradePesquisa {
        ui::DBGrid *grade;
        QMenu *menu;
        QAction *pesquisar, *ok, *cancela;
    };
    GradePesquisa criaGradePesquisa(QWidget *pai, db::Query *query, std::function<void()> pesquisa,
                                    std::function<void(int)> titulo);
};

// Lets pending window messages run, so the screen underneath repaints before a new
// screen builds itself.
void processPendingMessages();
