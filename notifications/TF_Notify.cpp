// The composer's screen, its recipients and attachments, and the sending.
#include "TF_Notify.h"

#include "Consultas.h"
#include "Database.h"
#include "DatabaseError.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErroAplicacao.h"
#include "FilaNotificacoes.h"
#include "Guard.h"
#include "TF_PesquisaGlobal2.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Creates a child widget and gives it an object name equal to its member name, so it can be found
// by name. The parent owns it, which is why the form keeps plain pointers and deletes nothing
// itself.
template <class W>
W *cria(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Looks the main database up by alias on each call instead of keeping a pointer. When none is
// registered it throws ErroAplicacao, which notificar turns into a warning because it calls this
// inside its try block.
db::Database &bancoPrincipal()
{
    db::Database *b = db::Database::findByAlias(AliasBancoPrincipal);
    if (!b)
        throw ErroAplicacao(QStringLiteral("Data_Base"));
    return *b;
}

} // namespace

// Builds the widgets, then the layouts, then the connections, and sets the translated texts last.
// The form has no sender, recipient or process until gerenciarNotificacoes runs.
TF_Notify::TF_Notify(QWidget *parent)
    : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Notify"));
    btnEnviar = addToolButton(QStringLiteral("btnEnviar"));

    QWidget *area = clientArea();
    lblRemetente = cria<QLabel>(area, "lblRemetente");
    cmbRemetente = cria<QComboBox>(area, "cmbRemetente");
    lblAssunto = cria<QLabel>(area, "lblAssunto");
    edtAssunto = cria<QLineEdit>(area, "edtAssunto");
    btnLocalizarAssunto = cria<QToolButton>(area, "btnLocalizarAssunto");
    btnLocalizarAssunto->setText(QStringLiteral("..."));
    lblMensagem = cria<QLabel>(area, "lblMensagem");
    meMensagens = cria<QPlainTextEdit>(area, "meMensagens");

    grpDestinatarios = cria<QGroupBox>(area, "grpDestinatarios");
    grdDestinatario = cria<QTableWidget>(grpDestinatarios, "grdDestinatario");
    // The four columns must exist before their widths are set below, and their order is that of
    // the Coluna enum. A new column needs a change in the enum, here, in the header labels and in
    // alimentarGridDestinatario.
    grdDestinatario->setColumnCount(4);
    grdDestinatario->verticalHeader()->hide();
    grdDestinatario->horizontalHeader()->setStretchLastSection(true);
    grdDestinatario->setColumnWidth(SELECIONADO, 30);
    grdDestinatario->setColumnWidth(CODIGO_CLIENTE, 70);
    grdDestinatario->setColumnWidth(RAZAO_SOCIAL, 260);
    btnEmailDestinatario = cria<QToolButton>(grpDestinatarios, "btnEmailDestinatario");
    btnEmailDestinatario->setText(QStringLiteral("@"));
    b_SelecionarTodos = cria<QToolButton>(grpDestinatarios, "b_SelecionarTodos");
    b_SelecionarTodos->setText(QStringLiteral("☑"));
    b_DesmarcarTodos = cria<QToolButton>(grpDestinatarios, "b_DesmarcarTodos");
    b_DesmarcarTodos->setText(QStringLiteral("☐"));
    b_InverterSelecao = cria<QToolButton>(grpDestinatarios, "b_InverterSelecao");
    b_InverterSelecao->setText(QStringLiteral("⇄"));
    auto *botoesGrade = new QVBoxLayout;
    for (QToolButton *b : {btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        botoesGrade->addWidget(b);
    botoesGrade->addStretch();
    auto *destinos = new QHBoxLayout(grpDestinatarios);
    destinos->addWidget(grdDestinatario, 1);
    destinos->addLayout(botoesGrade);

    pnlAnexo = cria<QGroupBox>(area, "pnlAnexo");
    btnAnexarArquivo = cria<QToolButton>(pnlAnexo, "btnAnexarArquivo");
    btnAnexarArquivo->setText(QStringLiteral("+"));
    btnRemoverAnexo = cria<QToolButton>(pnlAnexo, "btnRemoverAnexo");
    btnRemoverAnexo->setText(QStringLiteral("−"));
    lvAnexos = cria<QTreeWidget>(pnlAnexo, "lvAnexos");
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->setColumnCount(2);
    lvAnexos->setColumnWidth(0, 380);
    auto *botoesAnexo = new QVBoxLayout;
    botoesAnexo->addWidget(btnAnexarArquivo);
    botoesAnexo->addWidget(btnRemoverAnexo);
    botoesAnexo->addStretch();
    auto *anexos = new QHBoxLayout(pnlAnexo);
    anexos->addWidget(lvAnexos, 1);
    anexos->addLayout(botoesAnexo);
    // Starts hidden, to match the taller message box set below; gerenciarNotificacoes changes the
    // panel's visibility and that height together.
    pnlAnexo->hide();

    auto *grade = new QGridLayout(area);
    grade->addWidget(lblRemetente, 0, 0);
    grade->addWidget(cmbRemetente, 0, 1, 1, 2);
    grade->addWidget(lblAssunto, 1, 0);
    grade->addWidget(edtAssunto, 1, 1);
    grade->addWidget(btnLocalizarAssunto, 1, 2);
    grade->addWidget(lblMensagem, 2, 0, Qt::AlignTop);
    grade->addWidget(meMensagens, 2, 1, 1, 2);
    grade->addWidget(grpDestinatarios, 3, 0, 1, 3);
    grade->addWidget(pnlAnexo, 4, 0, 1, 3);
    grade->setRowStretch(3, 1);
    meMensagens->setFixedHeight(378);
    resize(760, 720);

    ui::connectGuarded(btnEnviar, &QToolButton::clicked, this, &TF_Notify::btnEnviarClick);
    ui::connectGuarded(btnEmailDestinatario, &QToolButton::clicked, this, &TF_Notify::btnEmailDestinatarioClick);
    ui::connectGuarded(btnLocalizarAssunto, &QToolButton::clicked, this, &TF_Notify::btnLocalizarAssuntoClick);
    ui::connectGuarded(btnAnexarArquivo, &QToolButton::clicked, this, &TF_Notify::btnAnexarArquivoClick);
    ui::connectGuarded(btnRemoverAnexo, &QToolButton::clicked, this, &TF_Notify::btnRemoverAnexoClick);
    // The three selection buttons share marca and differ only in the mode: 1 checks every row, 0
    // clears every row, -1 inverts each one.
    ui::connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this] { marca(1); });
    ui::connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { marca(0); });
    ui::connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, [this] { marca(-1); });
    // Opens the file from the full path that mostraAnexos stores under Qt::UserRole in column 0,
    // since the visible text there is only the file name.
    ui::connectGuarded(lvAnexos, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem *item, int) {
        if (item)
            ui::openWithDefaultApplication(item->data(0, Qt::UserRole).toString());
    });
    // Has to follow the creation of the widgets, because it writes to them without checking the
    // pointers. Called from a constructor, it runs this class's version even if a subclass
    // overrides it.
    retranslateUi();
}

TF_Notify::~TF_Notify() = default;

// Sets only the texts that depend on the language, so it can run again at any time without
// touching what the user typed. The symbols on the small buttons are set once in the constructor.
void TF_Notify::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Notificação"));
    btnEnviar->setText(tr("&Enviar"));
    btnEnviar->setToolTip(tr("Enviar Notificação"));
    lblRemetente->setText(tr("Remetente"));
    lblAssunto->setText(tr("Assunto"));
    btnLocalizarAssunto->setToolTip(tr("Selecionar o Assunto"));
    lblMensagem->setText(tr("Mensagem"));
    grpDestinatarios->setTitle(tr("Destinatários"));
    grdDestinatario->setHorizontalHeaderLabels({QString(), tr("Código"), tr("Razão Social"), tr("e-mail")});
    btnEmailDestinatario->setToolTip(tr("Selecionar outro e-mail do destinatário"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    pnlAnexo->setTitle(tr("Anexo"));
    btnAnexarArquivo->setToolTip(tr("Anexar Arquivo"));
    btnRemoverAnexo->setToolTip(tr("Remover Anexo"));
    lvAnexos->setHeaderLabels({tr("Arquivo"), tr("Tamanho")});
}

void TF_Notify::FormShow()
{
    TF_Single_Form::FormShow();
    // Callers may attach files before the form is shown, and adicionarAnexo changes only m_anexos,
    // so the visible list is rebuilt from it here.
    mostraAnexos();
    edtAssunto->setFocus();
}

// Gives the address kind that belongs to the process. It decides which addresses
// alimentarGridDestinatario fills in and which ones the search of btnEmailDestinatarioClick leaves
// out.
QString TF_Notify::tipoMailProcesso() const
{
    if (idProcesso == 1)
        return QStringLiteral("FI");
    if (idProcesso == 2)
        return QStringLiteral("CP");
    // With any other process no kind is preferred: the grid's e-mail cells start blank and the
    // address search excludes no kind.
    return {};
}

// Loads one process into the form. The process number must be stored first, because both
// abreRemetentes and alimentarGridDestinatario read it. Attachments already in m_anexos stay, so
// those added before this call are kept.
void TF_Notify::gerenciarNotificacoes(const QString &tabela, const ListaEntidade *lista, bool vExibiListaAnexos,
                                      double vCodigoEmpresa, double idTipoProcesso)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    // The message box gives up 130 pixels (378 to 248) when the attachment panel takes its place
    // below the grid.
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);
    // alimentarGridDestinatario appends rows, so without this the recipients of an earlier call
    // would remain in the grid.
    grdDestinatario->setRowCount(0);
    abreRemetentes();
    alimentarGridDestinatario(lista);
    // Only the pointer is kept. The caller's list must outlive the sending, because
    // alimentarListaNotificacoes looks the entities up in it again.
    ListaEntidades = lista;
}

void TF_Notify::abreRemetentes()
{
    // The process's own sender first, then the addresses of the employee behind the
    // session's user.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT x.remetente FROM (\n"
        "  SELECT p.remetente_default AS remetente, 1 AS ordem, 0 AS seq\n"
        "    FROM orben.processo_notificacao p\n"
        "   WHERE p.id_processo_notificacao = CAST(:processo AS integer)\n"
        "     AND btrim(COALESCE(p.remetente_default, '')) <> ''\n"
        "  UNION ALL\n"
        "  SELECT ee.email, 2, ee.id_entidade_email\n"
        "    FROM orben_rh.funcionario f\n"
        "    JOIN orben_ven.entidade_email ee ON ee.id_entidade = f.id_entidade\n"
        "   WHERE upper(btrim(f.username)) = upper(btrim(orben.usuario_atual()))) x\n"
        " ORDER BY x.ordem, x.seq"));
    q->param(QStringLiteral("processo")).setAsInteger(qint64(idProcesso));
    q->open();
    cmbRemetente->clear();
    for (q->first(); !q->eof(); q->next()) {
        const QString r = q->field(QStringLiteral("REMETENTE")).asString();
        // The employee's addresses may repeat the process's default sender. The first occurrence
        // wins, so the default keeps its place at the top; the comparison is case-sensitive.
        if (cmbRemetente->findText(r) < 0)
            cmbRemetente->addItem(r);
    }
    // The first entry, the process's default when it has one, is preselected. With no sender found
    // the index is -1 and currentText gives an empty sender.
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);
}

// Adds one checked row per entity, in the caller's order, joining the addresses of the process's
// kind with ";". The query returns one record per address, so the result is walked once for each
// identifier. An identifier absent from the table gets no row, and one listed twice gets two.
void TF_Notify::alimentarGridDestinatario(const ListaEntidade *lista)
{
    if (!lista || lista->isEmpty())
        return;
    QStringList ids;
    // Writes the identifiers as whole numbers, so a float 101.0 becomes "101". That text serves
    // the SQL array, the comparison with ID_ENTIDADE below and, later, the lookup in
    // ListaEntidade, whose keys have the same form.
    for (int i = 0; i < lista->count(); ++i)
        ids << QString::number(lista->at(i).idEntidade.toLongLong());
    // Every entity of the list with its addresses, in one reading; an entity without
    // address still gives its row.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT e.id_entidade, e.codigo_entidade, e.nome, COALESCE(ee.tipo_mail, 'PE') AS tipo_mail, ee.email\n"
        "  FROM orben_ven.entidade e\n"
        "  LEFT JOIN orben_ven.entidade_email ee ON ee.id_entidade = e.id_entidade\n"
        " WHERE e.id_entidade = ANY (CAST(string_to_array(:ids, ',') AS integer[]))\n"
        " ORDER BY e.id_entidade, ee.id_entidade_email"));
    q->param(QStringLiteral("ids")).setAsString(ids.join(u','));
    q->open();
    const QString tipo = tipoMailProcesso();
    for (const QString &id : std::as_const(ids)) {
        int linha = -1;
        for (q->first(); !q->eof(); q->next()) {
            if (q->field(QStringLiteral("ID_ENTIDADE")).asString() != id)
                continue;
            const QString email = q->field(QStringLiteral("EMAIL")).asString().trimmed();
            // An entity without addresses comes from the LEFT JOIN with kind PE and a null
            // address, so the address itself must also be non-empty to count.
            const bool doTipo = !tipo.isEmpty() && q->field(QStringLiteral("TIPO_MAIL")).asString() == tipo && !email.isEmpty();
            // The entity's first record creates its row, whatever the kind of its address. Every
            // row gets an item in all four columns; marca, existeDestinatarioSelecionado and
            // alimentarListaNotificacoes use those items without a null check.
            if (linha < 0) {
                linha = grdDestinatario->rowCount();
                grdDestinatario->insertRow(linha);
                auto *sel = new QTableWidgetItem;
                sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                sel->setCheckState(Qt::Checked);
                // The identifier travels hidden in the checkbox cell, separate from the code shown
                // to the user. It becomes the notification's chave and the key of the address
                // search.
                sel->setData(Qt::UserRole, id);
                grdDestinatario->setItem(linha, SELECIONADO, sel);
                for (auto [coluna, campo] : {std::pair{CODIGO_CLIENTE, "CODIGO_ENTIDADE"}, std::pair{RAZAO_SOCIAL, "NOME"}}) {
                    auto *item = new QTableWidgetItem(q->field(QLatin1String(campo)).asString());
                    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                    grdDestinatario->setItem(linha, coluna, item);
                }
                // This item keeps the default flags and so stays editable, unlike the code and
                // name cells. The user can type or correct addresses in it.
                grdDestinatario->setItem(linha, EMAIL, new QTableWidgetItem(doTipo ? email : QString()));
                // The first record's address is already in the cell; going on to the next block
                // would add it a second time.
                continue;
            }
            if (doTipo) {
                QTableWidgetItem *e = grdDestinatario->item(linha, EMAIL);
                // The cell may still be blank when the first record was of another kind. For
                // process 1, records FI "a", PE "b", FI "c" give "a;c", while PE "b", FI "c" give
                // "c" and not ";c", whose empty piece listaEmailValida would refuse.
                e->setText(e->text().trimmed().isEmpty() ? email : e->text() + u';' + email);
            }
        }
    }
}

void TF_Notify::marca(int modo)
{
    for (int r = 0; r < grdDestinatario->rowCount(); ++r) {
        QTableWidgetItem *i = grdDestinatario->item(r, SELECIONADO);
        // Mode -1 checks a row exactly when it was not checked before; with mode 0 both conditions
        // are false and the row is cleared.
        const bool marcado = modo == 1 || (modo == -1 && i->checkState() != Qt::Checked);
        i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

bool TF_Notify::existeDestinatarioSelecionado() const
{
    for (int r = 0; r < grdDestinatario->rowCount(); ++r)
        if (grdDestinatario->item(r, SELECIONADO)->checkState() == Qt::Checked)
            return true;
    return false;
}

// Runs the search dialog and returns the chosen value as a list of one element, or an empty list
// when nothing was chosen. Callers read only first(): the address in one search, the preset's
// identifier in the other.
QVariantList TF_Notify::pesquisa(const QString &sql, const QVariantMap &parametros)
{
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *p = F_PesquisaGlobal2;
    // The shared dialog is used when it exists. Otherwise a temporary one is created, and propria
    // destroys it when the function returns.
    if (!p) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        p = propria.get();
    }
    QVariant escolhido;
    p->Open(sql, 1, escolhido, pgWordSearch, 1, 2, parametros);
    return escolhido.isNull() ? QVariantList() : QVariantList{escolhido};
}

void TF_Notify::btnEmailDestinatarioClick()
{
    const int linha = grdDestinatario->currentRow();
    if (linha < 0)
        return;
    // Leaving the e-mail cell commits an address still being typed there. Otherwise the text read
    // further down would lack it, and the chosen address would be appended to the old contents.
    grdDestinatario->setCurrentCell(linha, SELECIONADO);
    const QString id = grdDestinatario->item(linha, SELECIONADO)->data(Qt::UserRole).toString();
    const QVariantList r = pesquisa(
        QStringLiteral(
            "SELECT ee.email AS \"Email\",\n"
            "       CASE COALESCE(ee.tipo_mail, 'PE') WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento'\n"
            "            WHEN 'CO' THEN 'Comercial' WHEN 'EX' THEN 'Exportação' WHEN 'PE' THEN 'Pessoal'\n"
            "            WHEN 'CP' THEN 'Compras' ELSE 'Transferencia de Arquivos' END AS \"Tipo de Email\"\n"
            "  FROM orben_ven.entidade_email ee\n"
            " WHERE ee.id_entidade = CAST(:entidade AS integer)\n"
            "   AND COALESCE(ee.tipo_mail, 'PE') <> COALESCE(CAST(:tipo AS text), '')"),
        {{QStringLiteral("entidade"), id}, {QStringLiteral("tipo"), tipoMailProcesso()}});
    // Nothing chosen: the cell stays as it was.
    if (r.isEmpty())
        return;
    QTableWidgetItem *e = grdDestinatario->item(linha, EMAIL);
    const QString novo = r.first().toString().trimmed();
    e->setText(e->text().trimmed().isEmpty() ? novo : e->text() + u';' + novo);
}

void TF_Notify::btnLocalizarAssuntoClick()
{
    const QVariantList r = pesquisa(QStringLiteral("SELECT id_auto_texto AS \"Código\", assunto AS \"Assunto\",\n"
                                                   "       mensagem AS \"Mensagem\"\n"
                                                   "  FROM orben.auto_texto\n"
                                                   " WHERE id_processo_notificacao = CAST(:processo AS integer)"),
                                    {{QStringLiteral("processo"), qint64(idProcesso)}});
    if (r.isEmpty())
        return;
    // The search hands back only the identifier, so the subject and the full message are read
    // again by it.
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "SELECT assunto, mensagem FROM orben.auto_texto WHERE id_auto_texto = CAST(:id AS integer)"));
    q->param(QStringLiteral("id")).setAsInteger(r.first().toLongLong());
    q->open();
    if (q->isEmpty())
        return;
    // The preset replaces the subject but is appended to the message as a new paragraph, so text
    // already typed is kept and choosing two presets joins both messages.
    edtAssunto->setText(q->field(QStringLiteral("ASSUNTO")).asString());
    meMensagens->appendPlainText(q->field(QStringLiteral("MENSAGEM")).asString());
}

// Stores its own copy, so the caller's record may go away afterwards. The idEntidade argument
// overrides the one inside the record. Names are unique across all recipients and ignore letter
// case: "Pedido.pdf" for one entity blocks "pedido.pdf" for another, even from a different folder.
// The visible list is not refreshed here.
bool TF_Notify::adicionarAnexo(const TAnexo &anexo, double idEntidade)
{
    for (const auto &a : m_anexos) {
        if (a->nomeArquivo.compare(anexo.nomeArquivo, Qt::CaseInsensitive) == 0) {
            ui::warning(tr("ATENÇÃO: O Arquivo ") + u'"' + u' ' + anexo.nomeArquivo + u'"'
                            + tr(" já foi anexado. Por favor verifique."),
                        this);
            return false;
        }
    }
    auto copia = std::make_unique<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    // Each attachment lives in its own allocation, so the pointers handed out in TNotificacoes
    // stay valid when the vector grows. They end when removerAnexo erases the attachment or the
    // form is destroyed.
    m_anexos.push_back(std::move(copia));
    return true;
}

// Matches the name exactly, including letter case, and does nothing when it is not found.
// Notifications built earlier must not be used afterwards if they point to the removed attachment.
void TF_Notify::removerAnexo(const QString &arquivo)
{
    std::erase_if(m_anexos, [&](const std::unique_ptr<TAnexo> &a) { return a->nomeArquivo == arquivo; });
}

void TF_Notify::mostraAnexos()
{
    lvAnexos->clear();
    for (const auto &a : m_anexos) {
        // Column 0 must show the stored name unchanged, because btnRemoverAnexoClick passes that
        // text to removerAnexo as the key.
        auto *item = new QTreeWidgetItem(lvAnexos, {a->nomeArquivo, a->tamanhoArquivo});
        item->setData(0, Qt::UserRole, a->caminhoArquivo);
    }
}

void TF_Notify::btnAnexarArquivoClick()
{
    const QString caminho = ui::Dialogs::instance().openFile(tr("Anexar Arquivo"), {}, QStringLiteral("*.*"), this);
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    // Entity 0 means that a file attached by hand goes to every recipient. The size is formatted
    // now and is for display.
    TAnexo a{QFileInfo(caminho).fileName(), caminho, getTamanhoArquivoFormatado(caminho), 0};
    if (adicionarAnexo(a, 0))
        mostraAnexos();
}

void TF_Notify::btnRemoverAnexoClick()
{
    QTreeWidgetItem *item = lvAnexos->currentItem();
    if (!item)
        return;
    removerAnexo(item->text(0));
    mostraAnexos();
}

// Turns the checked rows into notifications that share the subject, message, sender and process
// and differ in addresses, name and entity. They borrow pointers from m_anexos and from the
// caller's entity list, so they must be used while both are intact.
std::vector<TNotificacoes> TF_Notify::alimentarListaNotificacoes() const
{
    std::vector<TNotificacoes> lista;
    for (int r = 0; r < grdDestinatario->rowCount(); ++r) {
        QTableWidgetItem *sel = grdDestinatario->item(r, SELECIONADO);
        if (sel->checkState() != Qt::Checked)
            continue;
        TNotificacoes n;
        n.assunto = edtAssunto->text();
        n.mensagem = meMensagens->toPlainText();
        n.remetente = cmbRemetente->currentText();
        n.destinatario = grdDestinatario->item(r, EMAIL)->text();
        n.tabela = vTabela;
        n.chave = sel->data(Qt::UserRole).toString();
        n.nome = grdDestinatario->item(r, RAZAO_SOCIAL)->text();
        n.idProcesso = int(idProcesso);
        n.codigoEmpresa = int(codigoEmpresa);
        // Every notification lists all attachments, including those meant for another entity;
        // anexosDoDestinatario does the selection. A file with idEntidade 101 goes to the
        // notification of entity 101 and not to that of 205, while one with 0 goes to both.
        for (const auto &a : m_anexos)
            n.ListaAnexos << a.get();
        // Stays null when there is no list or the key is not in it. anexosDoDestinatario then
        // takes the entity as 0 and returns only the attachments meant for everyone.
        n.Entidade = ListaEntidades ? ListaEntidades->busca(n.chave) : nullptr;
        lista.push_back(std::move(n));
    }
    return lista;
}

// Stops at the first problem, so the user gets one warning at a time. It only checks and writes
// nothing.
bool TF_Notify::validarListaDeEmail(const std::vector<TNotificacoes> &lista)
{
    for (const TNotificacoes &n : lista) {
        const QString problema = notificacao::problemaDaNotificacao(n);
        if (!problema.isEmpty()) {
            ui::warning(problema, this);
            return false;
        }
    }
    return true;
}

// Turns the two expected failures into messages and a false result: a refusal becomes a warning, a
// database failure an error. Any other exception passes through to the caller, and btnEnviarClick
// handles it in its own catch.
bool TF_Notify::notificar(const std::vector<TNotificacoes> &lista)
{
    try {
        notificacao::gravaFila(bancoPrincipal(), lista);
        return true;
    } catch (const ErroAplicacao &e) {
        ui::warning(e.mensagem(), this);
    } catch (const db::DatabaseError &e) {
        ui::error(tr("Erro ao gerar Notificação. Erro: ") + e.message(), this);
    }
    return false;
}

void TF_Notify::gravarEmailsEntidade(const std::vector<TNotificacoes> &lista)
{
    notificacao::gravaEmailsEntidade(bancoPrincipal(), lista);
}

// Runs in a fixed order: confirm, commit the cell being edited, require a selected recipient,
// build the list, check it, write the queue, and only then register the addresses. Addresses are
// therefore not saved for notifications that were refused.
void TF_Notify::btnEnviarClick()
{
    if (ui::confirmation(tr("Deseja Enviar as Notificações?"), ui::btYesNo, this) != ui::mrYes)
        return;
    // An address being typed counts: leaving its cell hands it to the grid.
    if (grdDestinatario->currentRow() >= 0)
        grdDestinatario->setCurrentCell(grdDestinatario->currentRow(), SELECIONADO);
    if (!existeDestinatarioSelecionado()) {
        ui::warning(tr("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."), this);
        return;
    }
    m_enviado = false;
    try {
        // The list is built once and the same one is checked, queued and used for the addresses,
        // so all three steps see the same texts even though the fields remain on the screen.
        const std::vector<TNotificacoes> lista = alimentarListaNotificacoes();
        // A refused check or write keeps everything on the screen for correction.
        if (!validarListaDeEmail(lista) || !notificar(lista))
            return;
        gravarEmailsEntidade(lista);
        m_enviado = true;
    } catch (const std::exception &) {
        ui::error(tr("Erro: ") + ui::exceptionText(std::current_exception()), this);
        return;
    }
    ui::information(tr("Notificações Geradas com Sucesso!"), this);
    B_Sair->click();
}
