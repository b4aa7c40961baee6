// Small list and detail screens over the test table t_prod, as derived screens build
// them: a grid over the main query, bound edits, a memo and a sub-grid.
#pragma once

#include "DBGrid.h"
#include "DataWidgets.h"
#include "DatabaseError.h"
#include "Query.h"
#include "TF_DetailGrid2.h"
#include "TF_DetailGrid5.h"
#include "TF_EntryGrid2.h"
#include "TF_EntryGrid5.h"

#include <QVBoxLayout>

// A list that makes its own main query and hands it to the base with setMainTable(), whereas
// TestList5 fills the query its base already has. The filter dialog is replaced by a prepared
// answer, so a test can run a filter without a person.
class TestList2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TestList2(db::Database &db)
    {
        setObjectName("F_TestList2");
        // The screen is the parent, so the query goes away with it.
        Q_MainTable = new db::Query(db, this);
        Q_MainTable->setSqlText("select id, nome, preco from t_prod");
        Q_MainTable->setCachedUpdates(true);
        setMainTable(Q_MainTable);
        DBGrid1 = new ui::DBGrid(clientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setQuery(Q_MainTable);
        edtBusca = new QLineEdit(clientArea());
        edtBusca->setObjectName("edtBusca");
        auto *l = new QVBoxLayout(clientArea());
        l->addWidget(edtBusca);
        l->addWidget(DBGrid1);
        setGrid(DBGrid1);
        setWindowTitle("Produtos");
    }
    db::Query *Q_MainTable;
    ui::DBGrid *DBGrid1;
    QLineEdit *edtBusca;

    // The filter dialog's answer, and what the screen asked of it.
    std::optional<FiltroResultado> resposta;
    QList<FiltroPedido> pedidos;

protected:
    // Notes the request and answers with whatever the test put in resposta, leaving the query
    // alone. Until a test sets it, the answer is an empty optional.
    std::optional<FiltroResultado> ExecutaFiltro(const FiltroPedido &p, db::Query &) override
    {
        pedidos << p;
        return resposta;
    }
};

class TestList5 : public TF_EntryGrid5 {
    Q_OBJECT
public:
    TestList5()
    {
        setObjectName("F_TestList5");
        // The sort rewriting cuts the text at the ORDER BY marker, so "order by id" has to stand
        // below that line to be the part that is replaced.
        MainTable()->setSqlText("select id, nome, preco from t_prod\n/* Clausula WHERE */\n"
                                "/* Clausula ORDER BY */\norder by id");
        // :OLD_ID is the id as it was read, so the delete finds its row even if the id was edited
        // since.
        UPD_MainTable.setDeleteSql("delete from t_prod where id = :OLD_ID");
        DBGrid1 = new ui::DBGrid(clientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setQuery(MainTable());
        DBMemo1 = new ui::DBMemo(clientArea());
        DBMemo1->setObjectName("DBMemo1");
        auto *l = new QVBoxLayout(clientArea());
        l->addWidget(DBGrid1);
        l->addWidget(DBMemo1);
        setGrid(DBGrid1);
    }
    ui::DBGrid *DBGrid1;
    ui::DBMemo *DBMemo1;
};

// The detail screen of one generation, with the same controls in both.
template <typename Base>
class TestDetailT : public Base {
public:
    // Members of Base are reached through this->, because the compiler does not look into a base
    // that depends on a template parameter. The edits stay unbound and the log query closed until
    // bind().
    explicit TestDetailT(db::Database &db)
    {
        auto *l = new QVBoxLayout(this->clientArea());
        DBEdit1 = new ui::DBEdit(this->clientArea());
        DBEdit1->setObjectName("DBEdit1");
        DBEdit2 = new ui::DBEdit(this->clientArea());
        DBEdit2->setObjectName("DBEdit2");
        DBMemo1 = new ui::DBMemo(this->clientArea());
        DBMemo1->setObjectName("DBMemo1");
        Q_Log = new db::Query(db, this);
        Q_Log->setSqlText("select id_prod, texto from t_log order by texto");
        DBGrid1 = new ui::DBGrid(this->clientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setQuery(Q_Log);
        btnExtra = this->addToolButton("btnExtra");
        btnExtra->setEnabled(false); // disabled by the screen itself before any opening
        // The casts give the list one element type; a braced list of different pointer types
        // cannot be deduced.
        for (QWidget *w : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(DBEdit2),
                           static_cast<QWidget *>(DBMemo1), static_cast<QWidget *>(DBGrid1)})
            l->addWidget(w);
        this->FirstTabField = DBEdit1;
        // The price may not be negative: checked when the person leaves the field.
        DBEdit2->onExit = [this](QWidget *) {
            // Counted before the check, so refused attempts to leave count too. A price of -1
            // throws, while 0 passes.
            ++exitRuns;
            if (this->MainTable()->field("preco").asFloat() < 0)
                throw db::UsageError("Preço inválido");
        };
    }
    // To be called once the main query is known. It needs the fields nome, preco and obs, and
    // should be the query MainTable() returns, because the price check reads from there and not
    // from the edit.
    void bind(db::Query *q)
    {
        DBEdit1->setDataField(q, "nome");
        DBEdit2->setDataField(q, "preco");
        DBMemo1->setDataField(q, "obs");
        Q_Log->open();
    }
    ui::DBEdit *DBEdit1, *DBEdit2;
    ui::DBMemo *DBMemo1;
    ui::DBGrid *DBGrid1;
    db::Query *Q_Log;
    QToolButton *btnExtra;
    int exitRuns = 0;
    int showRuns = 0;

protected:
    void FormShow() override
    {
        // Counted before the base runs, so a showing counts even if the base throws.
        ++showRuns;
        Base::FormShow();
    }
};

// Qt's moc does not accept Q_OBJECT in a class template, so each generation gets a small concrete
// class that inherits the template's constructor.
class TestDetail2 : public TestDetailT<TF_DetailGrid2> {
    Q_OBJECT
public:
    using TestDetailT::TestDetailT;
};

class TestDetail5 : public TestDetailT<TF_DetailGrid5> {
    Q_OBJECT
public:
    using TestDetailT::TestDetailT;
};
