// The notification composer ("Notificação"): the buyer reviews the sender, the
// recipients with their addresses, the subject, the message and the attachments, and
// "&Enviar" writes one queued e-mail per selected recipient. Callers either prepare
// it for a list of entities and show it (gerenciarNotificacoes, adicionarAnexo, the
// preset texts), or build the notifications themselves and call notificar without
// ever showing it.
#pragma once

#include "GlobalForms.h"
#include "Notificacoes.h"

#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;

class TF_Notify : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget *parent = nullptr);
    ~TF_Notify() override;
    void retranslateUi() override;

    QToolButton *btnEnviar;
    QLabel *lblRemetente;
    QComboBox *cmbRemetente;
    QLabel *lblAssunto;
    QLineEdit *edtAssunto;
    QToolButton *btnLocalizarAssunto;
    QLabel *lblMensagem;
    QPlainTextEdit *meMensagens;
    QGroupBox *grpDestinatarios;
    QTableWidget *grdDestinatario;
    QToolButton *btnEmailDestinatario;
    QToolButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    QGroupBox *pnlAnexo;
    QToolButton *btnAnexarArquivo, *btnRemoverAnexo;
    QTreeWidget *lvAnexos;

    // Columns of the recipient grid.
    enum Coluna { SELECIONADO, CODIGO_CLIENTE, RAZAO_SOCIAL, EMAIL };

    // Prepares the form for the entities (kept, not owned) of a notification process.
    void gerenciarNotificacoes(const QString &tabela, const ListaEntidade *ListaEntidade, bool vExibiListaAnexos,
                               double vCodigoEmpresa, double idTipoProcesso);
    // Adds a copy of the attachment for one entity (0: every recipient); false, after a
    // warning, when a file of that name is already attached.
    bool adicionarAnexo(const TAnexo &anexo, double idEntidade);
    void removerAnexo(const QString &arquivo);
    const std::vector<std::unique_ptr<TAnexo>> &listaAnexos() const { return m_anexos; }

    // Writes the notifications into the queue, all of them with their attachments or
    // none; false after telling the user why nothing was written.
    bool notificar(const std::vector<TNotificacoes> &pListaNotificacoes);
    // The composer's checks; false after a warning naming the first refused recipient.
    bool validarListaDeEmail(const std::vector<TNotificacoes> &pListaNotificacoes);

    void alimentarGridDestinatario(const ListaEntidade *ListaEntidade);
    // One notification per selected recipient, in grid order.
    std::vector<TNotificacoes> alimentarListaNotificacoes() const;

    QString SubstituiVariavelMensagem(const QList<TTag> &ListaTags, const QString &mensagemOriginal) const
    {
        return notificacao::substituiVariaveis(ListaTags, mensagemOriginal);
    }
    static QString getTamanhoArquivoFormatado(const QString &Caminho)
    {
        return notificacao::tamanhoFormatado(notificacao::tamanhoArquivoBytes(Caminho));
    }
    static qint64 TamanhoArquivoBytes(const QString &arquivo) { return notificacao::tamanhoArquivoBytes(arquivo); }

    // Whether the last "&Enviar" wrote the queue.
    bool enviado() const { return m_enviado; }

    void btnEnviarClick();
    void btnEmailDestinatarioClick();
    void btnLocalizarAssuntoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();

protected:
    void FormShow() override;

private:
    bool existeDestinatarioSelecionado() const;
    void gravarEmailsEntidade(const std::vector<TNotificacoes> &lista);
    void abreRemetentes();
    void mostraAnexos();
    void marca(int modo); // 1 all, 0 none, -1 invert
    QString tipoMailProcesso() const;
    // The search dialog of the module over `sql`; the chosen row's columns, or none.
    QVariantList pesquisa(const QString &sql, const QVariantMap &parametros);

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    const ListaEntidade *ListaEntidades = nullptr;
    std::vector<std::unique_ptr<TAnexo>> m_anexos;
    bool m_enviado = false;
};
