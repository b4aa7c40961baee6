// The supplier-data dialog: its fields, their letter case, and the save that carries the
// data to the entity and its roles inside the same transaction.
#include "TF_CotacaoCompraDetalheFornecedor.h"

#include "Consultas.h"

#include <QFormLayout>
#include <QLabel>

namespace {
// Keeps a field in one letter case while the user types. Qt emits textEdited for user edits but
// not for setText(), so the correction below does not trigger the handler again, and a value
// loaded by setText() would keep its case until someone types. With upper case on, adding "b" to
// "Ana" turns the whole text into "ANAB".
void caixa(ui::DBEdit *e, bool maiusculas)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, maiusculas](const QString &t) {
        const QString u = maiusculas ? t.toUpper() : t.toLower();
        if (u == t)
            return;
        // setText() moves the cursor to the end, which would disturb typing in the middle of a
        // word. Inserting "x" into "AB" gives "AxB" with the cursor at 2; without the restore it
        // would jump to 3.
        const int c = e->cursorPosition();
        e->setText(u);
        e->setCursorPosition(c);
    });
}
} // namespace

TF_CotacaoCompraDetalheFornecedor::TF_CotacaoCompraDetalheFornecedor(QWidget *parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheFornecedor"));
    Q_Fornecedor = new db::Query(this);
    Q_Fornecedor->setObjectName(QStringLiteral("Q_Fornecedor"));
    Q_Fornecedor->setDatabaseName(AliasBancoPrincipal);
    Q_Fornecedor->setSqlText(QStringLiteral(
        "SELECT f.id_entidade, f.codigo_fornecedor, f.cgc, f.razao_social, f.nome_fantasia, f.fone, f.fax,\n"
        "       f.e_mail, f.nome_vendedor\n"
        "  FROM orben_mat.fornecedor f\n"
        " WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS integer)"));
    // A posted edit stays in memory until the updates are applied. FormClose relies on this to
    // drop it, and B_GravaClick to tell whether the save went through.
    Q_Fornecedor->setCachedUpdates(true);
    // The supplier's own row, compared with what was read; the entity and the other
    // roles follow in the save's transaction.
    m_upd.setModifySql(QStringLiteral(
        "UPDATE orben_mat.fornecedor\n"
        "   SET fone = :FONE, fax = :FAX, e_mail = :E_MAIL, nome_vendedor = :NOME_VENDEDOR\n"
        " WHERE codigo_fornecedor = :OLD_CODIGO_FORNECEDOR"));
    Q_Fornecedor->setUpdateObject(&m_upd);
    // A deletion has nothing to pass on. Otherwise the values are read from the query's current
    // row, so it must still stand on the supplier just saved. The function is called through a
    // SELECT, which is why open() is what runs it.
    OnCommit = [this](bool excluindo) {
        if (excluindo)
            return;
        std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
            "SELECT pkg_cotacao_compra_fornecedor.atualiza_contato_fornecedor(\n"
            "  CAST(:entidade AS integer), :razao, :fantasia, :fone, :fax, :email, :vendedor) AS ok"));
        db::Query &f = *Q_Fornecedor;
        q->param(QStringLiteral("entidade")).setValue(f.field(QStringLiteral("ID_ENTIDADE")).value());
        q->param(QStringLiteral("razao")).setAsString(f.field(QStringLiteral("RAZAO_SOCIAL")).asString());
        q->param(QStringLiteral("fantasia")).setAsString(f.field(QStringLiteral("NOME_FANTASIA")).asString());
        q->param(QStringLiteral("fone")).setAsString(f.field(QStringLiteral("FONE")).asString());
        q->param(QStringLiteral("fax")).setAsString(f.field(QStringLiteral("FAX")).asString());
        q->param(QStringLiteral("email")).setAsString(f.field(QStringLiteral("E_MAIL")).asString());
        q->param(QStringLiteral("vendedor")).setAsString(f.field(QStringLiteral("NOME_VENDEDOR")).asString());
        q->open();
    };

    auto *form = new QFormLayout(clientArea());
    const auto texto = [&](const char *nome, const char *campo) {
        auto *t = new ui::DBText(clientArea());
        t->setObjectName(QLatin1String(nome));
        t->setDataField(Q_Fornecedor, QLatin1String(campo));
        return t;
    };
    const auto edit = [&](const char *nome, const char *campo, int maximo) {
        auto *e = new ui::DBEdit(clientArea());
        e->setObjectName(QLatin1String(nome));
        e->setDataField(Q_Fornecedor, QLatin1String(campo));
        // A limit of zero or less leaves the field's length as it is; "FONE", for example, is held
        // to 15 characters.
        if (maximo > 0)
            e->setMaxLength(maximo);
        return e;
    };
    DBTextCodigo = texto("DBTextCodigo", "CODIGO_FORNECEDOR");
    DBTextCNPJ = texto("DBTextCNPJ", "CGC");
    DBEditRazao = edit("DBEditRazao", "RAZAO_SOCIAL", 100);
    DBEditFantasia = edit("DBEditFantasia", "NOME_FANTASIA", 100);
    DBEditFone = edit("DBEditFone", "FONE", 15);
    DBEditFax = edit("DBEditFax", "FAX", 15);
    DBEditEMail = edit("DBEditEMail", "E_MAIL", 400);
    DBEditVendedor = edit("DBEditVendedor", "NOME_VENDEDOR", 100);
    // The two names are shown greyed and cannot be edited. The UPDATE above leaves them out,
    // although OnCommit does pass them on, so making them editable would also mean extending that
    // statement.
    for (ui::DBEdit *e : {DBEditRazao, DBEditFantasia}) {
        e->setEnabled(false);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        e->setPalette(p);
    }
    caixa(DBEditVendedor, true);
    caixa(DBEditEMail, false);
    form->addRow(rotulo("lblCodigo"), DBTextCodigo);
    form->addRow(rotulo("lblCNPJ"), DBTextCNPJ);
    form->addRow(rotulo("lblRazao"), DBEditRazao);
    form->addRow(rotulo("lblFantasia"), DBEditFantasia);
    form->addRow(rotulo("lblFone"), DBEditFone);
    form->addRow(rotulo("lblFax"), DBEditFax);
    form->addRow(rotulo("lblEMail"), DBEditEMail);
    form->addRow(rotulo("lblVendedor"), DBEditVendedor);
    FirstTabField = DBEditVendedor;
    resize(520, 320);
    retranslateUi();
}

// Creates a label with a name but no text. retranslateUi() finds it by that name, so a new row
// needs the same name in the table there. The client area owns the label.
QLabel *TF_CotacaoCompraDetalheFornecedor::rotulo(const char *nome)
{
    auto *l = new QLabel(clientArea());
    l->setObjectName(QLatin1String(nome));
    return l;
}

void TF_CotacaoCompraDetalheFornecedor::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Participante"));
    const std::pair<const char *, QString> textos[] = {
        {"lblCodigo", tr("Código")}, {"lblCNPJ", tr("CNPJ")}, {"lblRazao", tr("Razão Social")},
        {"lblFantasia", tr("Nome Fantasia")}, {"lblFone", tr("Telefone")}, {"lblFax", tr("Fax")},
        {"lblEMail", tr("E-Mail")}, {"lblVendedor", tr("Vendedor")}};
    // A name with no matching label is skipped silently, so a misspelt one shows up only as a
    // blank caption.
    for (const auto &[nome, texto] : textos)
        if (auto *l = findChild<QLabel *>(QLatin1String(nome)))
            l->setText(texto);
}

// Loads one supplier and opens its row for editing. The query is closed first so that it runs
// again with the new code; if no supplier has that code, the method returns without starting an
// edit.
void TF_CotacaoCompraDetalheFornecedor::Abre(int codigoFornecedor)
{
    Q_Fornecedor->close();
    Q_Fornecedor->param(QStringLiteral("codigo_fornecedor")).setAsInteger(codigoFornecedor);
    Q_Fornecedor->open();
    if (Q_Fornecedor->isEmpty())
        return;
    AlteraRegistro(Q_Fornecedor);
}

void TF_CotacaoCompraDetalheFornecedor::FormShow()
{
    TF_DetailGrid2::FormShow();
    // Repeated at each showing, after the base's FormShow, so that this setting has the last word.
    // The update object is given only a modify statement, with none for inserting a supplier.
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
}

bool TF_CotacaoCompraDetalheFornecedor::FormClose()
{
    // Closing without saving discards the changes without asking.
    if (Q_Fornecedor->isActive() && Q_Fornecedor->state() != db::State::Browse)
        Q_Fornecedor->cancel();
    // The cancel() above ends an edit still open in the row; this drops one already posted but not
    // yet applied. After a completed save there is nothing left for either to undo.
    Q_Fornecedor->cancelUpdates();
    return true;
}

void TF_CotacaoCompraDetalheFornecedor::B_GravaClick()
{
    TF_DetailGrid2::B_GravaClick();
    // Browse state means the edit was posted, and no pending updates means it was also applied.
    // Only then does the dialog close, with result 1; otherwise it stays open with the user's data
    // still in the fields.
    if (Q_Fornecedor->state() == db::State::Browse && !Q_Fornecedor->updatesPending())
        done(1);
}
