// The request detail's attachments: adding a file (stored whole in the database),
// describing and flagging it in the grid (stored at once), deleting and viewing it.
#include "TF_Detalhe_Solicitacao_Compra2_Novo.h"

#include "TF_Solicitacao_Compra2_Novo.h"

#include "Consultas.h"
#include "DBGrid.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "Guard.h"
#include "PrivateTempFile.h"
#include "Transaction.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// What a single attachment may weigh; the database keeps it whole.
constexpr qint64 kTamanhoMaximo = 50ll * 1024 * 1024;

} // namespace

void TF_Detalhe_Solicitacao_Compra2_Novo::criaAnexos()
{
    Q_Anexos = new db::Query(this);
    Q_Anexos->setObjectName(QStringLiteral("Q_Anexos"));
    Q_Anexos->setDatabaseName(AliasBancoPrincipal);
    Q_Anexos->setSqlText(QStringLiteral(
        "SELECT id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, nome_arquivo, observacao,\n"
        "       enviar_fornecedor, usuario, data\n"
        "  FROM orben_mat.solicitacao_compra_anexos\n"
        " WHERE ano_solicitacao = CAST(:ANO AS integer) AND numero_solicitacao = CAST(:NUMERO AS integer)\n"
        " ORDER BY id_solicitacao_compra_anexos"));
    // Edits and deletions stay in the query's cache until Q_AnexosGrava applies them through the
    // two statements below. The update writes only the note and the supplier flag, so a change
    // made in the grid to another column would not reach the table.
    Q_Anexos->setCachedUpdates(true);
    UPD_Anexos.setModifySql(QStringLiteral(
        "UPDATE orben_mat.solicitacao_compra_anexos\n"
        "   SET observacao = :OBSERVACAO, enviar_fornecedor = :ENVIAR_FORNECEDOR\n"
        " WHERE id_solicitacao_compra_anexos = :OLD_ID_SOLICITACAO_COMPRA_ANEXOS"));
    UPD_Anexos.setDeleteSql(QStringLiteral(
        "DELETE FROM orben_mat.solicitacao_compra_anexos\n"
        " WHERE id_solicitacao_compra_anexos = :OLD_ID_SOLICITACAO_COMPRA_ANEXOS"));
    Q_Anexos->setUpdateObject(&UPD_Anexos);
    Q_Anexos->fieldOptions(QStringLiteral("DATA")).displayFormat = QStringLiteral("dd/MM/yyyy");
    // Each posted change or deletion is stored at once, by an action of its own once the
    // query's own work is over: an event of the query may not end a transaction.
    connect(Q_Anexos, &db::Query::stateChanged, this, [this] {
        // The queued call runs from the event loop, after the query has finished its own work.
        // Since the state may have changed by then, Q_AnexosGrava tests the same three conditions
        // again instead of relying on this test.
        if (Q_Anexos->isActive() && Q_Anexos->state() == db::State::Browse && Q_Anexos->updatesPending())
            QMetaObject::invokeMethod(this, [this] { ui::guarded([this] { Q_AnexosGrava(*Q_Anexos); }); },
                                      Qt::QueuedConnection);
    });

    auto *layout = new QVBoxLayout(TabAnexos);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome) {
        auto *b = new QToolButton(TabAnexos);
        b->setObjectName(QLatin1String(nome));
        // Without a focus policy, a click on a button leaves the keyboard focus where it was, for
        // instance in the grid.
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
        return b;
    };
    B_AdicionaAnexo = botao("B_AdicionaAnexo");
    B_ExcluiAnexo = botao("B_ExcluiAnexo");
    B_VisualizaAnexo = botao("B_VisualizaAnexo");
    barra->addStretch();
    DBGridAnexos = new ui::DBGrid(TabAnexos);
    DBGridAnexos->setObjectName(QStringLiteral("DBGridAnexos"));
    DBGridAnexos->setQuery(Q_Anexos);
    DBGridAnexos->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addLayout(barra);
    layout->addWidget(DBGridAnexos, 1);

    auto *menu = new QMenu(DBGridAnexos);
    menu->setObjectName(QStringLiteral("PopupMenuAnexos"));
    AdicionaAnexo1 = menu->addAction(QString());
    AdicionaAnexo1->setObjectName(QStringLiteral("AdicionaAnexo1"));
    ExcluiAnexo1 = menu->addAction(QString());
    ExcluiAnexo1->setObjectName(QStringLiteral("ExcluiAnexo1"));
    VisualizaAnexo1 = menu->addAction(QString());
    VisualizaAnexo1->setObjectName(QStringLiteral("VisualizaAnexo1"));
    connect(DBGridAnexos, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &p) { menu->popup(DBGridAnexos->viewport()->mapToGlobal(p)); });
    // The menu entries click the buttons instead of calling the handlers. A disabled button
    // ignores click(), so disabling the button also stops its menu entry from acting.
    ui::connectGuarded(AdicionaAnexo1, &QAction::triggered, this, [this] { B_AdicionaAnexo->click(); });
    ui::connectGuarded(ExcluiAnexo1, &QAction::triggered, this, [this] { B_ExcluiAnexo->click(); });
    ui::connectGuarded(VisualizaAnexo1, &QAction::triggered, this, [this] { B_VisualizaAnexo->click(); });
    ui::connectGuarded(B_AdicionaAnexo, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::B_AdicionaAnexoClick);
    ui::connectGuarded(B_ExcluiAnexo, &QToolButton::clicked, this, &TF_Detalhe_Solicitacao_Compra2_Novo::B_ExcluiAnexoClick);
    ui::connectGuarded(B_VisualizaAnexo, &QToolButton::clicked, this,
                       &TF_Detalhe_Solicitacao_Compra2_Novo::B_VisualizaAnexoClick);
}

TF_Detalhe_Solicitacao_Compra2_Novo::~TF_Detalhe_Solicitacao_Compra2_Novo()
{
    // The attachment query outlives this part of the screen by a little.
    if (Q_Anexos)
        Q_Anexos->disconnect(this);
}

// Stores the cached changes in a transaction of their own. A row still being edited is left alone:
// the return to Browse raises stateChanged, which brings the call back. commitUpdates comes last,
// so when applyUpdates or the commit throws, it is not reached and the changes are not marked as
// stored.
void TF_Detalhe_Solicitacao_Compra2_Novo::Q_AnexosGrava(db::Query &q)
{
    if (!q.isActive() || !q.updatesPending() || q.state() != db::State::Browse)
        return;
    db::Transaction tx(q.database());
    q.applyUpdates();
    tx.commit();
    q.commitUpdates();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_AdicionaAnexoClick()
{
    // The attachment hangs on the stored request.
    if (editando()) {
        // Saving comes before the file dialog, so an exception from it ends the add before a file
        // is chosen. The keys that the insert and the reopening read below are those the request
        // has after this step.
        Grava();
        Altera();
    }
    // The destructor reopens the list on every way out from here on: a cancelled dialog, a refused
    // file, a finished insert or an exception. It must swallow its own errors, because an
    // exception leaving a destructor ends the program. The parameters are set again each time,
    // since saving may have changed the request's keys.
    struct Reabre {
        TF_Detalhe_Solicitacao_Compra2_Novo *f;
        ~Reabre()
        {
            try {
                f->Q_Anexos->close();
                f->Q_Anexos->param(QStringLiteral("ANO")).setValue(f->valor("ANO_SOLICITACAO"));
                f->Q_Anexos->param(QStringLiteral("NUMERO")).setValue(f->valor("NUMERO_SOLICITACAO"));
                f->Q_Anexos->open();
            } catch (...) {
                // The add's own error, if any, is the one to report.
            }
        }
    } reabre{this};
    const QString arquivo = ui::Dialogs::instance().openFile(tr("Adiciona Anexo"), {}, {}, this);
    if (arquivo.trimmed().isEmpty())
        return;
    const QFileInfo info(arquivo);
    if (!info.exists() || !info.isFile() || info.fileName().trimmed().isEmpty()) {
        ui::Dialogs::instance().message(ui::MessageKind::Error, tr("Arquivo não encontrado: %1").arg(arquivo), 0, {}, this);
        return;
    }
    // Exactly 52,428,800 bytes still pass and one byte more is refused. The size is tested before
    // reading because readAll below brings the whole file into memory.
    if (info.size() > kTamanhoMaximo) {
        ui::Dialogs::instance().message(ui::MessageKind::Error,
                                        tr("O arquivo %1 é grande demais para ser anexado (máximo de 50 MB).")
                                            .arg(info.fileName()),
                                        0, {}, this);
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::Dialogs::instance().message(ui::MessageKind::Error, tr("Não foi possível ler o arquivo %1.").arg(arquivo), 0,
                                        {}, this);
        return;
    }
    // The row goes in through a query of its own, since Q_Anexos does not select the contents
    // column. It shows in the grid once Reabre reopens the list. The supplier flag starts at 1,
    // and the user and day come from the database, not from this machine.
    auto ins = NovaQuery(QStringLiteral(
        "INSERT INTO orben_mat.solicitacao_compra_anexos\n"
        "  (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, anexo, enviar_fornecedor, nome_arquivo,\n"
        "   usuario, data)\n"
        "VALUES (nextval('orben_mat.sq_solicitacao_compra_anexos'), CAST(:ANO AS integer), CAST(:NUMERO AS integer),\n"
        "        :ANEXO, 1, :NOME, orben.usuario_atual(), date_trunc('day', orben.sysdate()))"));
    ins->param(QStringLiteral("ANO")).setValue(valor("ANO_SOLICITACAO"));
    ins->param(QStringLiteral("NUMERO")).setValue(valor("NUMERO_SOLICITACAO"));
    ins->param(QStringLiteral("ANEXO")).setAsBlob(f.readAll());
    ins->param(QStringLiteral("NOME")).setAsString(info.fileName());
    ins->execSql();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_ExcluiAnexoClick()
{
    // A row without an identifier could not be matched by the delete statement, which finds its
    // row by the old identifier alone.
    if (!Q_Anexos->isActive() || Q_Anexos->row() < 0 || Q_Anexos->field(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).isNull())
        return;
    if (ui::Dialogs::instance().message(ui::MessageKind::Confirmation, tr("Deseja excluir o arquivo?"), ui::btYesNo, {}, this)
        != ui::mrYes)
        return;
    Q_Anexos->remove();
    // The deletion is stored right here, so an error reaches this click. If the removal also
    // queued a save, that later call returns as soon as it finds nothing pending.
    Q_AnexosGrava(*Q_Anexos);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_VisualizaAnexoClick()
{
    if (!Q_Anexos->isActive() || Q_Anexos->row() < 0)
        return;
    // Only the last part of the stored name is used: "pasta/nota.pdf" becomes "nota.pdf", so a
    // path kept in the table cannot choose where the file is written.
    const QString nome = QFileInfo(Q_Anexos->field(QStringLiteral("NOME_ARQUIVO")).asString()).fileName();
    if (nome.isEmpty())
        return;
    // The contents are read only now and for this one row. The grid's query leaves them out, as
    // each attachment may weigh up to 50 MB.
    auto c = NovaQuery(QStringLiteral("SELECT anexo FROM orben_mat.solicitacao_compra_anexos\n"
                                      " WHERE id_solicitacao_compra_anexos = CAST(:ID AS integer)"));
    c->param(QStringLiteral("ID")).setValue(Q_Anexos->field(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).value());
    c->open();
    // A file someone outside sent: written into a private folder of its own, never
    // through a link another local user placed in the shared temporary folder.
    try {
        // A runtime_error from reading, writing or opening becomes a message here. Other
        // exceptions go on to the guarded connection that called this handler.
        ui::openWithDefaultApplication(
            ui::writePrivateTempFile(nome, c->field(QStringLiteral("ANEXO")).asBytes()));
    } catch (const std::runtime_error &e) {
        ui::Dialogs::instance().message(ui::MessageKind::Error, QString::fromStdString(e.what()), 0, {}, this);
    }
}
