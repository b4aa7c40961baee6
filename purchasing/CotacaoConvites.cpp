// Inviting the suppliers of the quotation screen: the printed form through the preview,
// or an e-mail queued through the notification composer with the form attached as a
// PDF or spreadsheet, or with the link to the web quotation page; and the marks an
// invitation leaves on the participation and the supplier.
#include "TF_CotacaoCompraDetalhe.h"

#include "Consultas.h"
#include "Dialogs.h"
#include "ErroAplicacao.h"
#include "Notificacoes.h"
#include "RelatorioProposta.h"
#include "TF_Notify.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

QString F(const char *nome) { return QLatin1String(nome); }

// Formats of the panel's box, by index.
enum Formato { Impresso = 0, EMail = 1, Web = 2 };

} // namespace

RelatorioProposta &TF_CotacaoCompraDetalhe::proposta()
{
    if (!m_proposta)
        m_proposta = std::make_unique<RelatorioProposta>(this);
    return *m_proposta;
}

QString TF_CotacaoCompraDetalhe::pastaTrabalho()
{
    // A folder of this screen alone: the files keep their fixed names without meeting
    // another session's, and go when the screen goes.
    if (!m_pastaConvites || !m_pastaConvites->isValid())
        m_pastaConvites = std::make_unique<QTemporaryDir>();
    if (!m_pastaConvites->isValid())
        throw ErroAplicacao(tr("Não foi possível criar a pasta de trabalho dos convites."));
    return m_pastaConvites->path();
}

void TF_CotacaoCompraDetalhe::AtualizaTipoEnvioFornecedor(const QString &Tipo, qint64 CodigoFornecedor)
{
    std::unique_ptr<db::Query> q = NovaQuery(QStringLiteral(
        "UPDATE orben_mat.fornecedor SET forma_envio_cotacao = :tipo WHERE codigo_fornecedor = CAST(:codigo AS integer)"));
    q->param(F("tipo")).setAsString(Tipo);
    q->param(F("codigo")).setAsInteger(CodigoFornecedor);
    q->execSql();
}

void TF_CotacaoCompraDetalhe::variaveisConvite(TEntidade &e, int n)
{
    db::Query &forn = painel(n)->participacao();
    const bool empresa = Q_Dados_Empresa->isActive() && !Q_Dados_Empresa->isEmpty();
    const auto daEmpresa = [&](const char *campo) {
        return empresa ? Q_Dados_Empresa->field(F(campo)).asString() : QString();
    };
    e.adicionarTag(F("<NUMERO_PROCESSO>"), m_lista->field(F("PROCESSO_COMPRA")).asString());
    e.adicionarTag(F("<NUMERO_ORDEM_COMPRA>"), m_lista->field(F("ORDEM_COMPRA")).asString());
    e.adicionarTag(F("<NOME_COMPRADOR>"), daEmpresa("NOME_COMPRADOR"));
    e.adicionarTag(F("<E_MAIL_COMPRADOR>"), daEmpresa("E_MAIL_COMPRADOR"));
    e.adicionarTag(F("<RAZAO_SOCIAL_EMPRESA>"), daEmpresa("RAZAO_SOCIAL_EMPRESA"));
    e.adicionarTag(F("<ENDERECO_EMPRESA>"), daEmpresa("ENDERECO_EMPRESA"));
    e.adicionarTag(F("<FONE_EMPRESA>"), daEmpresa("FONE_EMPRESA"));
    e.adicionarTag(F("<RAZAO_SOCIAL_FORNECEDOR>"), forn.field(F("RAZAO_SOCIAL_FORNECEDOR")).asString());
    e.adicionarTag(F("<NOME_VENDEDOR>"), forn.field(F("NOME_VENDEDOR")).asString());
}

bool TF_CotacaoCompraDetalhe::utilizaProcessoWeb() const
{
    return Q_Parametros->isActive() && !Q_Parametros->isEmpty()
           && Q_Parametros->field(F("UTILIZA_PROCESSO_WEB")).asInteger() == 1;
}

bool TF_CotacaoCompraDetalhe::conviteWeb(int n) const
{
    return utilizaProcessoWeb() && painel(n)->formatoEnvio() == Web;
}

bool TF_CotacaoCompraDetalhe::linkConvite(TEntidade &e, int n)
{
    PainelFornecedor &p = *painel(n);
    if (conviteWeb(n)) {
        const QString url = LinkCotacaoWeb
                                ? LinkCotacaoWeb(p.participacao().field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger())
                                : QString();
        if (url.isEmpty())
            return false;
        e.adicionarTag(F("<LINK_COTACAO>"), url);
        return true;
    }
    // Only a web invitation has a page of its own (its token); the others get the
    // company's general address, when it has one.
    const bool empresa = Q_Dados_Empresa->isActive() && !Q_Dados_Empresa->isEmpty();
    e.adicionarTag(F("<LINK_COTACAO>"), empresa ? Q_Dados_Empresa->field(F("LINK_COTACAO_WEB")).asString() : QString());
    return true;
}

void TF_CotacaoCompraDetalhe::EnviarProposta(int n)
{
    AtualizaDadosMateriais();
    // The format and terms on the panel are the participation's before it is sent.
    AtualizaDadosFornecedor(n);
    PainelFornecedor *p = painel(n);
    if (!p || !p->temParticipacao())
        return;
    db::Query &q = p->participacao();
    const qint64 id = q.field(F("ID_COTACAO_COMPRA_FORNECEDOR")).asInteger();
    bool convidado = false;
    if (p->formatoEnvio() <= Impresso) {
        proposta().abre(id);
        proposta().visualiza(this);
        AtualizaTipoEnvioFornecedor(QStringLiteral("F"), q.field(F("CODIGO_FORNECEDOR")).asInteger());
        convidado = true;
    } else {
        ListaEntidade lista;
        TEntidade &e = lista.adiciona(q.field(F("ID_ENTIDADE")).value());
        QString anexo;
        if (p->formatoEnvio() == EMail) {
            const bool planilha = p->anexoPlanilha();
            // The spreadsheet is Office Open XML, named for what it is.
            anexo = pastaTrabalho() + (planilha ? F("/COTACAO.XLSX") : F("/COTACAO.PDF"));
            proposta().abre(id);
            proposta().exporta(anexo);
            e.adicionarTag(F("<LISTA_ANEXO>"), QFileInfo(anexo).fileName());
        }
        if (!linkConvite(e, n))
            return;
        variaveisConvite(e, n);
        convidado = NotificarFornecedores(lista, anexo, conviteWeb(n));
    }
    // Marked only once something went out: a composer closed without sending leaves
    // the supplier as not invited.
    if (convidado && q.field(F("ENVIOU_PROPOSTA")).asInteger() == 0) {
        q.edit();
        q.field(F("ENVIOU_PROPOSTA")).setValue(1);
        AtualizaDadosFornecedor(n);
    }
}

void TF_CotacaoCompraDetalhe::b_EnviarConviteClick()
{
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    // Web and e-mail invitations read different texts (a link to the supplier's own
    // page, or the form to return): each kind goes through the composer with its own.
    ListaEntidade web, email;
    const int total = TotalFornecedores(true);
    for (int n = 1; n <= total; ++n) {
        PainelFornecedor *p = painel(n);
        if (!p || !p->temParticipacao())
            continue;
        if (p->formatoEnvio() <= Impresso || p->participacao().field(F("ENCERRADA")).asInteger() != 0)
            continue;
        TEntidade &e = (conviteWeb(n) ? web : email).adiciona(p->participacao().field(F("ID_ENTIDADE")).value());
        variaveisConvite(e, n);
        if (!linkConvite(e, n))
            return;
    }
    if (web.isEmpty() || email.isEmpty()) {
        NotificarFornecedores(web.isEmpty() ? email : web, {}, !web.isEmpty());
    } else {
        NotificarFornecedores(web, {}, true);
        NotificarFornecedores(email, {}, false);
    }
    OpenQueryFornecedor();
}

bool TF_CotacaoCompraDetalhe::NotificarFornecedores(const ListaEntidade &lista, const QString &anexo, bool convitesWeb)
{
    if (lista.isEmpty()) {
        ui::warning(tr("ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."), this);
        return false;
    }
    TF_Notify notify(this);
    notify.gerenciarNotificacoes(QStringLiteral("ORBEN_MAT.PROCESSO_COMPRA"), &lista, true, m_codigoEmpresa, 2);
    if (!anexo.isEmpty())
        notify.adicionarAnexo({QFileInfo(anexo).fileName(), anexo, TF_Notify::getTamanhoArquivoFormatado(anexo), 0}, 0);
    // The ready-made text of the invitations' kind: the web one carries the supplier's
    // link, the quotation one the attached form. Whether the company uses the web
    // process at all does not choose it: its e-mail invitations have no page to open.
    if (Q_Dados_Empresa->isActive() && !Q_Dados_Empresa->isEmpty()) {
        db::Query &d = *Q_Dados_Empresa;
        const bool textoWeb = convitesWeb && !d.field(F("ASSUNTO_AT_PROCESSO_WEB")).isNull();
        if (textoWeb) {
            notify.edtAssunto->setText(d.field(F("ASSUNTO_AT_PROCESSO_WEB")).asString());
            notify.meMensagens->setPlainText(d.field(F("MENSAGEM_AT_PROCESSO_WEB")).asString());
        } else if (d.field(F("ID_AUTO_TEXTO_COTACAO")).asInteger() > 0) {
            notify.edtAssunto->setText(d.field(F("ASSUNTO_AT_COTACAO")).asString());
            notify.meMensagens->setPlainText(d.field(F("MENSAGEM_AT_COTACAO")).asString());
        }
    }
    ui::Dialogs::instance().showModal(notify);
    return notify.enviado();
}
