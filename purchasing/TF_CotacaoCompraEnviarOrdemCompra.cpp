// The purchase-order dispatch dialog: the orders with their formats, the e-mails queued
// order by order, the printed orders previewed together, and the marks they leave.
#include "TF_CotacaoCompraEnviarOrdemCompra.h"

#include "ClausulaIn.h"
#include "Consultas.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "ErroAplicacao.h"
#include "FilaNotificacoes.h"
#include "Guard.h"
#include "Notificacoes.h"
#include "Document.h"
#include "RelatorioOrdemCompra.h"
#include "TF_Notify.h"
#include "Transaction.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sends the approved purchase orders of one process, by queued e-mail or on paper. b_EnviarClick
// splits the ticked rows by format, e-mails them one by one and then prints the rest year by year.
// Both ways open a transaction, mark the order through travaOrdem and commit only after the
// notification or the report was made, so a failure leaves the order unsent. The report finds its
// orders through the value lists filled just before it is opened. m_processo supplies the process
// and the company throughout, so it must stay on its record while the dialog is in use.
QString F(const char *nome) { return QLatin1String(nome); }

// Value lists of the printed and the e-mailed orders.
constexpr int kChaveImpressas = 1;
// The e-mail's list has a key of its own, so clearing it for each order does not touch the numbers
// gathered for printing.
constexpr int kChaveEmail = 2;
constexpr double kProcessoCompras = 2;

// Marks the order as sent when it may go out: still approved, and unsent unless the buyer
// chose to send it again. The update locks the row and, when another session holds it,
// waits for it and checks the row as that session left it, so two buyers never both send.
const QString kMarcaEnviada = QStringLiteral(
    "UPDATE orben_mat.ordem_compra SET enviada = 1, data_envio = date_trunc('day', orben.sysdate())\n"
    " WHERE ano_ordem_compra = CAST(:ano AS integer) AND numero_ordem_compra = CAST(:numero AS integer)\n"
    "   AND aprovado = 'S' AND (enviada = 0 OR CAST(:reenvio AS integer) = 1)\n"
    "RETURNING numero_ordem_compra");

} // namespace

TF_CotacaoCompraEnviarOrdemCompra::TF_CotacaoCompraEnviarOrdemCompra(db::Query *processo, QWidget *parent)
    : TF_Single_Form(parent), m_processo(processo)
{
    setObjectName(QStringLiteral("F_CotacaoCompraEnviarOrdemCompra"));
    Q_Fornecedor = new db::Query(this);
    Q_Fornecedor->setObjectName(QStringLiteral("Q_Fornecedor"));
    Q_Fornecedor->setDatabaseName(AliasBancoPrincipal);
    // The format recorded for the supplier in this quotation comes first, and the supplier's own
    // preference is used only without one: an empty formato_envio with forma_envio_cotacao 'F'
    // gives Impresso, while 'E' gives E-Mail whatever the preference. The left joins keep an order
    // that has no quotation or participation row.
    Q_Fornecedor->setSql({
        QStringLiteral("SELECT f.codigo_fornecedor,"),
        QStringLiteral("       COALESCE(NULLIF(btrim(f.nome_fantasia), ''), f.razao_social) AS razao_social_fornecedor,"),
        QStringLiteral("       f.razao_social, f.e_mail AS e_mail_fornecedor, f.nome_vendedor, f.id_entidade,"),
        QStringLiteral("       CASE COALESCE(cf.formato_envio, '')"),
        QStringLiteral("            WHEN 'I' THEN 'Impresso' WHEN 'E' THEN 'E-Mail' WHEN 'W' THEN 'Web'"),
        QStringLiteral("            ELSE CASE WHEN f.forma_envio_cotacao IN ('F', 'I') THEN 'Impresso' ELSE 'E-Mail' END"),
        QStringLiteral("       END AS forma_envio,"),
        QStringLiteral("       CASE WHEN o.enviada = 1 THEN 0 ELSE 1 END AS enviar_ordem,"),
        QStringLiteral("       o.ano_ordem_compra, o.numero_ordem_compra,"),
        QStringLiteral("       o.ano_ordem_compra || '/' || o.numero_ordem_compra AS ordem_compra_fornecedor"),
        QStringLiteral("  FROM orben_mat.ordem_compra o"),
        QStringLiteral("  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor"),
        QStringLiteral("  LEFT JOIN orben_mat.cotacao_compra c"),
        QStringLiteral("    ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo"),
        QStringLiteral("  LEFT JOIN orben_mat.cotacao_compra_fornecedor cf"),
        QStringLiteral("    ON cf.id_cotacao_compra = c.id_cotacao_compra AND cf.codigo_fornecedor = o.codigo_fornecedor"),
        QStringLiteral(" WHERE o.ano_processo = CAST(:ano_processo AS integer)"),
        QStringLiteral("   AND o.numero_processo = CAST(:numero_processo AS integer)"),
        QStringLiteral("   AND o.aprovado = 'S'"),
        QStringLiteral(" ORDER BY o.ano_ordem_compra, o.numero_ordem_compra")});
    relatorio = std::make_unique<RelatorioOrdemCompra>(this);

    b_Enviar = addToolButton(QStringLiteral("b_Enviar"));
    b_SelecionarTodos = addToolButton(QStringLiteral("b_SelecionarTodos"));
    Enviar1 = addMenuItem(PopupMenu3, QStringLiteral("Enviar1"), QKeySequence(Qt::CTRL | Qt::Key_E), b_Enviar);
    SelecionarTodos1 = addMenuItem(PopupMenu3, QStringLiteral("SelecionarTodos1"), QKeySequence(Qt::CTRL | Qt::Key_L),
                                   b_SelecionarTodos);

    lblRemetente = new QLabel(clientArea());
    lblRemetente->setObjectName(QStringLiteral("lblRemetente"));
    cmbRemetente = new QComboBox(clientArea());
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    cmbRemetente->setMinimumWidth(300);
    lblRemetente->setBuddy(cmbRemetente);
    grdFornecedor = new QTableWidget(0, 4, clientArea());
    grdFornecedor->setObjectName(QStringLiteral("grdFornecedor"));
    grdFornecedor->verticalHeader()->hide();
    grdFornecedor->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFornecedor->setColumnWidth(CODIGO, 70);
    grdFornecedor->setColumnWidth(FORNECEDOR, 300);
    grdFornecedor->setColumnWidth(FORMA_ENVIO, 110);
    grdFornecedor->setColumnWidth(ENVIAR, 60);

    auto *l = new QVBoxLayout(clientArea());
    auto *linha = new QHBoxLayout;
    linha->addWidget(lblRemetente);
    linha->addWidget(cmbRemetente, 1);
    l->addLayout(linha);
    l->addWidget(grdFornecedor);
    resize(620, 340);

    // The handlers stop by throwing SilentAbort or ErroAplicacao, so they are connected through
    // the guard; an exception must not travel into Qt's event loop.
    ui::connectGuarded(b_Enviar, &QToolButton::clicked, this, &TF_CotacaoCompraEnviarOrdemCompra::b_EnviarClick);
    ui::connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this,
                       &TF_CotacaoCompraEnviarOrdemCompra::b_SelecionarTodosClick);
    // Called last because it sets texts on the buttons, menu items, label and table created above.
    retranslateUi();
}

// Defined here because destroying the owned report needs its full type, which this file includes.
TF_CotacaoCompraEnviarOrdemCompra::~TF_CotacaoCompraEnviarOrdemCompra() = default;

void TF_CotacaoCompraEnviarOrdemCompra::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Enviar Orden(s) de Compra"));
    b_Enviar->setText(tr("&Enviar"));
    b_Enviar->setToolTip(tr("Enviar a(s) orden(s) de compra"));
    b_SelecionarTodos->setText(tr("Se&lecionar Todos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar todos os fornecedores"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Enviar1->setText(tr("&Enviar"));
    SelecionarTodos1->setText(tr("Se&lecionar Todos"));
    Sair1->setText(tr("&Sair"));
    lblRemetente->setText(tr("Remetente"));
    grdFornecedor->setHorizontalHeaderLabels({tr("Código"), tr("Fornecedor"), tr("Formato Envio"), tr("Enviar")});
    // Only the printed format has a translated name. The text is replaced in place, so the format
    // chosen in each row is kept.
    for (int i = 0; i < grdFornecedor->rowCount(); ++i)
        if (auto *c = qobject_cast<QComboBox *>(grdFornecedor->cellWidget(i, FORMA_ENVIO)))
            c->setItemText(Impresso, tr("Impresso"));
}

void TF_CotacaoCompraEnviarOrdemCompra::FormShow()
{
    TF_Single_Form::FormShow();
    abreRemetentes();
    // The limit is in megabytes. A company without one gives 0, which EnviarEmailOrdemCompra takes
    // as no limit of its own.
    m_tamanhoMaximoMb = BuscaValor(QStringLiteral("orben_mat.parametro_materiais"), QStringLiteral("tamanho_maximo_anexo"),
                                   QStringLiteral("codigo_empresa"), {},
                                   m_processo->field(F("CODIGO_EMPRESA")).value())
                            .toLongLong();
    abreFornecedores();
    grdFornecedor->setFocus();
}

void TF_CotacaoCompraEnviarOrdemCompra::abreRemetentes()
{
    // The purchasing process's own sender first, then the addresses of the employee behind
    // the session's user, as the composer offers them.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT x.remetente FROM (\n"
        "  SELECT p.remetente_default AS remetente, 1 AS ordem, 0 AS seq\n"
        "    FROM orben.processo_notificacao p\n"
        "   WHERE p.id_processo_notificacao = 2 AND btrim(COALESCE(p.remetente_default, '')) <> ''\n"
        "  UNION ALL\n"
        "  SELECT ee.email, 2, ee.id_entidade_email\n"
        "    FROM orben_rh.funcionario f\n"
        "    JOIN orben_ven.entidade_email ee ON ee.id_entidade = f.id_entidade\n"
        "   WHERE upper(btrim(f.username)) = upper(btrim(orben.usuario_atual()))) x\n"
        " ORDER BY x.ordem, x.seq"));
    q->open();
    cmbRemetente->clear();
    for (q->first(); !q->eof(); q->next()) {
        // An address that is both the process's sender and the employee's is listed once, at its
        // first position. The comparison is case-sensitive, so two spellings stay as two entries.
        const QString r = q->field(F("REMETENTE")).asString();
        if (cmbRemetente->findText(r) < 0)
            cmbRemetente->addItem(r);
    }
    // The first entry is the process's sender when it has one. With no address at all nothing is
    // selected, and EnviarEmailOrdemCompra then refuses to send.
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);
}

void TF_CotacaoCompraEnviarOrdemCompra::abreFornecedores()
{
    Q_Fornecedor->close();
    Q_Fornecedor->param(F("ano_processo")).setValue(m_processo->field(F("ANO_PROCESSO")).value());
    Q_Fornecedor->param(F("numero_processo")).setValue(m_processo->field(F("NUMERO_PROCESSO")).value());
    Q_Fornecedor->open();
    // m_ordens and the table are emptied and refilled together: row i of the table is entry i of
    // the list, and b_EnviarClick relies on that. The reload also replaces the ticks and formats
    // the user had set.
    m_ordens.clear();
    grdFornecedor->setRowCount(0);
    db::Query &q = *Q_Fornecedor;
    for (q.first(); !q.eof(); q.next()) {
        Ordem o;
        o.ano = int(q.field(F("ANO_ORDEM_COMPRA")).asInteger());
        o.numero = int(q.field(F("NUMERO_ORDEM_COMPRA")).asInteger());
        o.codigoFornecedor = q.field(F("CODIGO_FORNECEDOR")).asInteger();
        o.idEntidade = q.field(F("ID_ENTIDADE")).value();
        o.razaoSocial = q.field(F("RAZAO_SOCIAL_FORNECEDOR")).asString();
        o.nomeVendedor = q.field(F("NOME_VENDEDOR")).asString();
        o.ordemFornecedor = q.field(F("ORDEM_COMPRA_FORNECEDOR")).asString();
        // ENVIAR_ORDEM is 0 for an order already sent. The state is remembered as the user saw it,
        // because travaOrdem uses it to tell a deliberate second sending from an order another
        // session sent meanwhile.
        o.jaEnviada = q.field(F("ENVIAR_ORDEM")).asInteger() == 0;
        m_ordens << o;

        const int i = grdFornecedor->rowCount();
        grdFornecedor->insertRow(i);
        auto *codigo = new QTableWidgetItem(QString::number(o.codigoFornecedor));
        codigo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grdFornecedor->setItem(i, CODIGO, codigo);
        auto *nome = new QTableWidgetItem(o.razaoSocial);
        nome->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grdFornecedor->setItem(i, FORNECEDOR, nome);
        auto *formato = new QComboBox(grdFornecedor);
        formato->setObjectName(QStringLiteral("cmbFormato_%1").arg(i + 1));
        // The constants Impresso, EMail and Web are used as positions in this list, so the items
        // must keep the order of those constants.
        formato->addItems({tr("Impresso"), QStringLiteral("E-Mail"), QStringLiteral("Web")});
        const QString forma = q.field(F("FORMA_ENVIO")).asString();
        // The comparison is with the fixed words of the query, not with the translated captions. A
        // value that is neither Impresso nor Web falls to e-mail.
        formato->setCurrentIndex(forma == QLatin1String("Impresso") ? Impresso
                                 : forma == QLatin1String("Web")    ? Web
                                                                    : EMail);
        grdFornecedor->setCellWidget(i, FORMA_ENVIO, formato);
        auto *enviar = new QTableWidgetItem;
        enviar->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Sent orders start unticked, so sending one again takes a tick by the user.
        enviar->setCheckState(o.jaEnviada ? Qt::Unchecked : Qt::Checked);
        grdFornecedor->setItem(i, ENVIAR, enviar);
    }
}

bool TF_CotacaoCompraEnviarOrdemCompra::marcada(int linha) const
{
    // A row without its cell counts as not ticked.
    const QTableWidgetItem *i = grdFornecedor->item(linha, ENVIAR);
    return i && i->checkState() == Qt::Checked;
}

bool TF_CotacaoCompraEnviarOrdemCompra::impressa(int linha) const
{
    // Any format but the printed one goes by e-mail (a web supplier gets its order so too).
    const auto *c = qobject_cast<QComboBox *>(grdFornecedor->cellWidget(linha, FORMA_ENVIO));
    return c && c->currentIndex() == Impresso;
}

void TF_CotacaoCompraEnviarOrdemCompra::b_SelecionarTodosClick()
{
    // Orders already sent are ticked as well, and the next send treats them as chosen for sending
    // again.
    for (int i = 0; i < grdFornecedor->rowCount(); ++i)
        grdFornecedor->item(i, ENVIAR)->setCheckState(Qt::Checked);
}

void TF_CotacaoCompraEnviarOrdemCompra::b_EnviarClick()
{
    // The lists hold copies of the orders, so the reload at the end, which empties m_ordens, does
    // not disturb them.
    QList<Ordem> impressas, emails;
    for (int i = 0; i < m_ordens.size(); ++i)
        if (marcada(i))
            (impressa(i) ? impressas : emails) << m_ordens[i];
    // This return comes before the reload guard is created, so the user's formats stay as they
    // were.
    if (impressas.isEmpty() && emails.isEmpty()) {
        ui::error(tr("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !"), this);
        return;
    }
    // The three lists collect the outcome of one click; without clearing them the closing messages
    // would repeat orders of an earlier one.
    m_outroComprador.clear();
    m_porEmail.clear();
    m_impressas.clear();
    // Whatever happens, the list shows afterwards what went out.
    struct Recarrega {
        TF_CotacaoCompraEnviarOrdemCompra *t;
        ~Recarrega()
        {
            // The destructor may run while another exception is passing, and one that escapes a
            // destructor ends the program. A failed reload is therefore dropped here and the first
            // error goes on to the guard.
            try {
                t->abreFornecedores();
            } catch (...) {
            }
        }
    } recarrega{this};

    // Answering no skips the e-mails only; the printed orders are still handled below.
    if (!emails.isEmpty()
        && ui::confirmation(tr("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"), ui::btYesNo, this)
               == ui::mrYes) {
        // Each order has its own transaction. If the second of three throws, the first stays
        // queued and marked, while the third is not tried.
        for (const Ordem &o : emails)
            if (EnviarEmailOrdemCompra(o))
                m_porEmail << o.ordemFornecedor;
    }
    if (!impressas.isEmpty())
        imprime(impressas);
    // The marks the list loses are no news by themselves: say what went out, and how,
    // then what did not.
    QStringList feito;
    // Both lists are filled after the commit of their orders, so the message names only those
    // whose mark was kept.
    if (!m_porEmail.isEmpty())
        feito << tr("Enviada(s) por e-mail (na fila de envio): %1").arg(m_porEmail.join(QStringLiteral(", ")));
    if (!m_impressas.isEmpty())
        feito << tr("Impressa(s): %1").arg(m_impressas.join(QStringLiteral(", ")));
    if (!feito.isEmpty())
        ui::information(tr("Ordem(ns) de compra enviada(s).") + u'\n' + feito.join(u'\n'), this);
    if (!m_outroComprador.isEmpty())
        ui::warning(tr("As ordens de compra abaixo já foram enviadas por outro usuário e não foram enviadas "
                       "novamente:\n%1").arg(m_outroComprador.join(QStringLiteral(", "))),
                    this);
}

void TF_CotacaoCompraEnviarOrdemCompra::AtualizarOrdemCompra(int Numero, int Ano)
{
    // The database mark was already written by the UPDATE in travaOrdem; this only raises the
    // dialog's own flag, which needs neither number nor year.
    m_enviou = true;
    Q_UNUSED(Numero);
    Q_UNUSED(Ano);
}

bool TF_CotacaoCompraEnviarOrdemCompra::travaOrdem(const Ordem &o)
{
    // Must run inside an open transaction, which holds the row lock and can still undo the mark.
    // The statement returns the order number when it updated the row and null when it did not. An
    // order loaded as unsent passes 0, so if another session has sent it since, no row matches and
    // it goes to m_outroComprador.
    const QVariant r = Q_Fornecedor->database().scalar(kMarcaEnviada, {o.ano, o.numero, o.jaEnviada ? 1 : 0});
    if (r.isNull()) {
        m_outroComprador << o.ordemFornecedor;
        return false;
    }
    AtualizarOrdemCompra(o.numero, o.ano);
    return true;
}

QString TF_CotacaoCompraEnviarOrdemCompra::pasta()
{
    // A folder of this dialog alone: the order's fixed file name never meets another
    // session's, and the files go with the dialog.
    if (!m_pasta || !m_pasta->isValid())
        m_pasta = std::make_unique<QTemporaryDir>();
    // The folder is made on first use and then shared by all orders. An invalid one is tried again
    // at each call, and the error comes only when the new one fails too.
    if (!m_pasta->isValid())
        throw ErroAplicacao(tr("Não foi possível criar a pasta de trabalho das ordens de compra."));
    return m_pasta->path();
}

const QList<TF_CotacaoCompraEnviarOrdemCompra::Documento> &TF_CotacaoCompraEnviarOrdemCompra::documentos()
{
    // The documents belong to the process, not to one order, so they are read and written to disk
    // once and attached to each e-mail from there.
    if (m_documentos)
        return *m_documentos;
    // The documents of every request gathered into the process, whatever its year.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT a.id_solicitacao_compra_anexos, a.nome_arquivo, a.anexo, a.ano_solicitacao, a.numero_solicitacao\n"
        "  FROM orben_mat.solicitacao_compra_anexos a\n"
        "  JOIN orben_mat.solicitacao_compra s\n"
        "    ON s.ano_solicitacao = a.ano_solicitacao AND s.numero_solicitacao = a.numero_solicitacao\n"
        " WHERE a.enviar_fornecedor = 1 AND a.anexo IS NOT NULL\n"
        "   AND s.ano_processo = CAST(:ano AS integer) AND s.numero_processo = CAST(:numero AS integer)\n"
        " ORDER BY a.ano_solicitacao, a.numero_solicitacao, a.id_solicitacao_compra_anexos"));
    q->param(F("ano")).setValue(m_processo->field(F("ANO_PROCESSO")).value());
    q->param(F("numero")).setValue(m_processo->field(F("NUMERO_PROCESSO")).value());
    q->open();
    QList<Documento> docs;
    for (q->first(); !q->eof(); q->next()) {
        Documento d;
        // The stored name is only a name: a folder part could write outside the work folder.
        d.nome = QFileInfo(q->field(F("NOME_ARQUIVO")).asString()).fileName();
        // Year and number of the request, as in 2024/15, to name the origin of a file that is too
        // large to attach.
        d.solicitacao = q->field(F("ANO_SOLICITACAO")).asString() + u'/' + q->field(F("NUMERO_SOLICITACAO")).asString();
        // Each document in a folder of its own: two requests may hold files of one name.
        const QString dir = pasta() + QStringLiteral("/anexo_") + q->field(F("ID_SOLICITACAO_COMPRA_ANEXOS")).asString();
        QDir().mkpath(dir);
        d.caminho = dir + u'/' + d.nome;
        const QByteArray bytes = q->field(F("ANEXO")).value().toByteArray();
        // The file is closed when the loop turn ends, before its path is given to an e-mail. A
        // short write counts as a failure, just as a file that cannot be opened.
        QFile f(d.caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw ErroAplicacao(tr("Não foi possível gravar o arquivo \"%1\" na pasta temporária: %2")
                                    .arg(d.nome, f.errorString()));
        d.tamanho = bytes.size();
        docs << d;
    }
    // Stored only after the whole list was written. If one file fails, nothing is remembered and
    // the next call starts from the beginning.
    m_documentos = docs;
    return *m_documentos;
}

QString TF_CotacaoCompraEnviarOrdemCompra::EmailsCompraEntidade(const QVariant &idEntidade)
{
    // Gives the entity's 'CP' addresses in id order, trimmed and joined with semicolons: the
    // values x, blank and y give x;y. With none, string_agg returns null and the result is an
    // empty string.
    return Q_Fornecedor->database()
        .scalar(QStringLiteral("SELECT string_agg(btrim(email), ';' ORDER BY id_entidade_email)\n"
                               "  FROM orben_ven.entidade_email\n"
                               " WHERE id_entidade = CAST(:id AS integer) AND tipo_mail = 'CP'\n"
                               "   AND btrim(COALESCE(email, '')) <> ''"),
                {idEntidade})
        .toString();
}

void TF_CotacaoCompraEnviarOrdemCompra::variaveis(TEntidade &e, const Ordem &o, const QString &nomePdf)
{
    // The buyer is the employee behind the session's user. The left joins keep the company's row
    // when that user has no employee record or the company has no purchasing parameters, and LIMIT
    // 1 takes one row if several employees share the user name.
    std::unique_ptr<db::Query> d = NovaQuery(QStringLiteral(
        "SELECT en.nome AS nome_comprador, en.e_mail AS e_mail_comprador, e.razao_social AS razao_social_empresa,\n"
        "       btrim(COALESCE(e.endereco, '') || ', ' || COALESCE(e.numero, '')) AS endereco_empresa,\n"
        "       e.fone AS fone_empresa, p.link_cotacao_web\n"
        "  FROM orben_fis.empresa e\n"
        "  LEFT JOIN orben_mat.parametro_materiais p ON p.codigo_empresa = e.codigo_empresa\n"
        "  LEFT JOIN orben_rh.funcionario f ON upper(btrim(f.username)) = upper(btrim(orben.usuario_atual()))\n"
        "  LEFT JOIN orben_ven.entidade en ON en.id_entidade = f.id_entidade\n"
        " WHERE e.codigo_empresa = CAST(:empresa AS integer)\n"
        " LIMIT 1"));
    d->param(F("empresa")).setValue(m_processo->field(F("CODIGO_EMPRESA")).value());
    d->open();
    // Without a company row the tags are still added, with an empty text as their value.
    const auto daEmpresa = [&](const char *campo) { return d->isEmpty() ? QString() : d->field(F(campo)).asString(); };
    // Only the order's PDF is named in this tag; the request documents are attached without being
    // listed in it.
    e.adicionarTag(F("<LISTA_ANEXO>"), nomePdf);
    e.adicionarTag(F("<NUMERO_PROCESSO>"), m_processo->field(F("PROCESSO_COMPRA")).asString());
    e.adicionarTag(F("<NUMERO_ORDEM_COMPRA>"), o.ordemFornecedor);
    e.adicionarTag(F("<LINK_COTACAO>"), daEmpresa("LINK_COTACAO_WEB"));
    e.adicionarTag(F("<NOME_COMPRADOR>"), daEmpresa("NOME_COMPRADOR"));
    e.adicionarTag(F("<E_MAIL_COMPRADOR>"), daEmpresa("E_MAIL_COMPRADOR"));
    e.adicionarTag(F("<RAZAO_SOCIAL_EMPRESA>"), daEmpresa("RAZAO_SOCIAL_EMPRESA"));
    e.adicionarTag(F("<ENDERECO_EMPRESA>"), daEmpresa("ENDERECO_EMPRESA"));
    e.adicionarTag(F("<FONE_EMPRESA>"), daEmpresa("FONE_EMPRESA"));
    e.adicionarTag(F("<RAZAO_SOCIAL_FORNECEDOR>"), o.razaoSocial);
    e.adicionarTag(F("<NOME_VENDEDOR>"), o.nomeVendedor);
}

bool TF_CotacaoCompraEnviarOrdemCompra::EnviarEmailOrdemCompra(const Ordem &o)
{
    // The message data: the company's auto-text of purchase orders (of the purchasing
    // notification process) and its sender.
    std::unique_ptr<db::Query> dados = NovaQuery(QStringLiteral(
        "SELECT CAST(o.ano_ordem_compra::text || o.numero_ordem_compra::text AS numeric) AS id_ordem_compra,\n"
        "       pm.id_auto_texto_ordem_compra, a.assunto, a.mensagem, pn.remetente_default,\n"
        "       pn.id_processo_notificacao, f.razao_social, o.codigo_empresa\n"
        "  FROM orben_mat.ordem_compra o\n"
        "  JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor\n"
        "  JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = o.codigo_empresa\n"
        "  JOIN orben.auto_texto a ON a.id_auto_texto = pm.id_auto_texto_ordem_compra AND a.id_processo_notificacao = 2\n"
        "  JOIN orben.processo_notificacao pn ON pn.id_processo_notificacao = a.id_processo_notificacao\n"
        " WHERE o.ano_ordem_compra = CAST(:ano AS integer) AND o.numero_ordem_compra = CAST(:numero AS integer)"));
    // The tables are joined with inner joins, so a missing parameter row, auto-text or
    // notification process leaves the result empty. That case is explained to the user below.
    dados->param(F("ano")).setAsInteger(o.ano);
    dados->param(F("numero")).setAsInteger(o.numero);
    dados->open();
    const QVariant empresa = m_processo->field(F("CODIGO_EMPRESA")).value();
    if (dados->isEmpty()) {
        // Two lookups tell the causes apart: a parameter row without an auto-text gets the message
        // about that setting, and the other cases get the general one.
        const QVariant existe = BuscaValor(QStringLiteral("orben_mat.parametro_materiais"),
                                           QStringLiteral("id_parametro_materiais"), QStringLiteral("codigo_empresa"),
                                           {}, empresa);
        const QVariant autoTexto = BuscaValor(QStringLiteral("orben_mat.parametro_materiais"),
                                              QStringLiteral("id_auto_texto_ordem_compra"),
                                              QStringLiteral("codigo_empresa"), {}, empresa);
        if (!existe.isNull() && autoTexto.isNull())
            ui::error(tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
                         "Materiais. Por favor verifique."),
                      this);
        else
            ui::warning(tr("ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no "
                           "Cadastro de Empresa."),
                        this);
        throw db::SilentAbort();
    }
    // The sender is the one chosen in the combo; the default read by the query is not used for the
    // message.
    const QString remetente = cmbRemetente->currentText().trimmed();
    if (remetente.isEmpty()) {
        ui::error(tr("ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique."),
                  this);
        throw db::SilentAbort();
    }
    if (dados->field(F("ID_AUTO_TEXTO_ORDEM_COMPRA")).asInteger() <= 0) {
        ui::error(tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por "
                     "favor verifique."),
                  this);
        throw db::SilentAbort();
    }

    db::Database &banco = Q_Fornecedor->database();
    // Opened after the checks on the settings, so these fail before a row is locked. From here
    // each way out before the commit, by return or by exception, leaves the order without its new
    // mark.
    db::Transaction transacao(banco);
    if (!travaOrdem(o))
        return false;

    // The order alone, to a file of the fixed name in a folder of its own.
    LimpaClausulaIn(kChaveEmail);
    // The list was cleared just before, so the report holds this order alone and not the one
    // e-mailed previously.
    InsereClausulaIn(kChaveEmail, o.numero);
    relatorio->abre(kChaveEmail, o.ano, o.numero);
    // The folder carries year and number, as in ordem_2024_15, so that the PDFs, which share one
    // file name, do not overwrite each other when several orders go out.
    const QString dir = pasta() + QStringLiteral("/ordem_%1_%2").arg(o.ano).arg(o.numero);
    QDir().mkpath(dir);
    const QString pdf = dir + QStringLiteral("/ORDEM_COMPRA.PDF");
    relatorio->exporta(pdf);

    TEntidade entidade(o.idEntidade);
    variaveis(entidade, o, QFileInfo(pdf).fileName());

    // A company without its own limit sends what the queue takes; none sends more.
    const qint64 fila = notificacao::tamanhoMaximoAnexo(banco);
    // The smaller limit holds. A company limit of 5 Mb is 5 * 1048576 = 5242880 bytes; if the
    // queue takes only 3145728, that applies. With 0 the queue's limit stands alone.
    const qint64 maximo = m_tamanhoMaximoMb > 0 ? qMin(m_tamanhoMaximoMb * 1048576, fila) : fila;
    std::vector<TAnexo> anexos;
    QStringList ignorados;
    // The order's own PDF is held to the same limit as the documents: a file of exactly the
    // maximum is attached, and one byte more puts it among the ignored names.
    const qint64 tamanhoPdf = notificacao::tamanhoArquivoBytes(pdf);
    if (tamanhoPdf > maximo)
        ignorados << tr("Arquivo: ") + QFileInfo(pdf).fileName() + tr(" Processo: ")
                         + m_processo->field(F("PROCESSO_COMPRA")).asString();
    else
        anexos.push_back({QFileInfo(pdf).fileName(), pdf, notificacao::tamanhoFormatado(tamanhoPdf),
                          o.idEntidade.toDouble()});
    for (const Documento &d : documentos()) {
        if (d.tamanho > maximo)
            ignorados << tr("Arquivo: ") + d.nome + tr(" Solicitação: ") + d.solicitacao;
        else
            anexos.push_back({d.nome, d.caminho, notificacao::tamanhoFormatado(d.tamanho), 0});
    }
    // The limit is shown in megabytes with up to six significant digits, so 5242880 bytes read as
    // 5 and 2621440 as 2.5. Sending goes on with the attachments that fit.
    if (!ignorados.isEmpty())
        ui::warning(tr("ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.")
                        .arg(QString::number(double(maximo) / 1048576, 'g', 6))
                        + u'\r' + tr("Os Arquivos abaixo não serão anexados.") + u'\r'
                        + ignorados.join(QStringLiteral(", ")),
                    this);

    TNotificacoes n;
    // The key is the year followed by the number, without a separator: order 15 of 2024 becomes
    // 202415.
    n.chave = dados->field(F("ID_ORDEM_COMPRA")).asString();
    n.tabela = QStringLiteral("ORBEN_MAT.ORDEM_COMPRA");
    n.remetente = remetente;
    n.destinatario = EmailsCompraEntidade(o.idEntidade);
    n.assunto = dados->field(F("ASSUNTO")).asString();
    n.mensagem = dados->field(F("MENSAGEM")).asString();
    n.nome = dados->field(F("RAZAO_SOCIAL")).asString();
    n.codigoEmpresa = int(dados->field(F("CODIGO_EMPRESA")).asInteger());
    n.idProcesso = int(dados->field(F("ID_PROCESSO_NOTIFICACAO")).asInteger());
    // The message holds pointers to the entity and to the elements of anexos, so both must outlive
    // the call to notificar. The pointers are taken only after the vector is complete, because a
    // later push_back could move its elements.
    n.Entidade = &entidade;
    for (const TAnexo &a : anexos)
        n.ListaAnexos << &a;

    TF_Notify notify(this);
    // A refused notification leaves through the exception before the commit, so the order stays as
    // it was and can be sent again.
    if (!notify.notificar({n})) {
        ui::error(tr("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."), this);
        throw db::SilentAbort();
    }
    // The mark becomes permanent only now that the notification was accepted; until here the
    // order's row stays locked against other sessions.
    transacao.commit();
    return true;
}

void TF_CotacaoCompraEnviarOrdemCompra::imprime(const QList<Ordem> &ordens)
{
    // Orders of one year at a time: the report reads the year and the list of numbers.
    QList<int> anos;
    // Years are kept once each, in the order they first appear: orders 2023/9, 2024/3 and 2023/12
    // give 2023 and 2024, and so two reports.
    for (const Ordem &o : ordens)
        if (!anos.contains(o.ano))
            anos << o.ano;
    for (int ano : anos) {
        // One transaction for each year: if a later year fails, the years already printed keep
        // their marks.
        db::Transaction transacao(Q_Fornecedor->database());
        LimpaClausulaIn(kChaveImpressas);
        bool alguma = false;
        QStringList doAno;
        for (const Ordem &o : ordens)
            if (o.ano == ano && travaOrdem(o)) {
                // Only an order that travaOrdem could mark enters the list, so one that another
                // buyer has sent is left out of the print.
                InsereClausulaIn(kChaveImpressas, o.numero);
                alguma = true;
                doAno << o.ordemFornecedor;
            }
        // When no order of this year could be marked there is nothing to print, and the loop goes
        // on to the next year.
        if (!alguma)
            continue;
        // The number is 0 because the orders come from the value list; the e-mail passes the
        // number of its single order instead.
        relatorio->abre(kChaveImpressas, ano, 0);
        // An empty report leaves before the commit, so its orders are neither kept as sent nor
        // named in the closing message.
        if (relatorio->vazio())
            continue;
        // Generated before the marks are kept, so that a report that cannot be made leaves
        // the orders unsent; the preview shows them once the marks are committed.
        relatorio->gera();
        // The commit also releases the row locks before the preview opens, so other sessions do
        // not wait while the user reads it.
        transacao.commit();
        m_impressas << doAno;
        relatorio->visualiza(this);
    }
}
