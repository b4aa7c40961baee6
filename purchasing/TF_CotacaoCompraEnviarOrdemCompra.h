// Sending the approved purchase orders of a process to their suppliers ("Enviar Orden(s)
// de Compra"): one row per order with the way it goes out. Orders by e-mail are rendered
// one by one as PDF and queued as notifications with the documents of the process's
// requests; printed orders are rendered together into one preview. An order is marked as
// sent in the same transaction that queues or renders it, under a lock on the order, so
// that it is never marked without its e-mail, nor sent twice by two buyers at once.
#pragma once

#include "GlobalForms.h"
#include "Query.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QTableWidget;
class RelatorioOrdemCompra;
class TEntidade;

class TF_CotacaoCompraEnviarOrdemCompra : public TF_Single_Form {
    Q_OBJECT
public:
    // `processo`: the process list's query, on the process whose orders go out.
    explicit TF_CotacaoCompraEnviarOrdemCompra(db::Query *processo, QWidget *parent = nullptr);
    ~TF_CotacaoCompraEnviarOrdemCompra() override;
    void retranslateUi() override;

    QToolButton *b_Enviar;
    QToolButton *b_SelecionarTodos;
    QAction *Enviar1, *SelecionarTodos1;
    QLabel *lblRemetente;
    QComboBox *cmbRemetente;
    QTableWidget *grdFornecedor;

    // One row per approved order of the process (read only; the grid keeps the choices).
    db::Query *Q_Fornecedor;
    std::unique_ptr<RelatorioOrdemCompra> relatorio;

    enum Coluna { CODIGO, FORNECEDOR, FORMA_ENVIO, ENVIAR };
    // Texts of the format box, by index.
    enum Formato { Impresso = 0, EMail = 1, Web = 2 };

    // Whether any order was marked as sent while the dialog was open.
    bool enviou() const { return m_enviou; }

    void b_EnviarClick();
    void b_SelecionarTodosClick();

protected:
    void FormShow() override;

private:
    struct Ordem {
        int ano = 0, numero = 0;
        qint64 codigoFornecedor = 0;
        QVariant idEntidade;
        QString razaoSocial, nomeVendedor, ordemFornecedor;
        bool jaEnviada = false; // as it was listed: unmarked, sent again only when marked
    };
    void abreRemetentes();
    void abreFornecedores();
    bool marcada(int linha) const;
    bool impressa(int linha) const;
    // Queues one order's e-mail and marks it as sent, in one transaction; false when the
    // order was sent by someone else since it was listed (nothing done).
    bool EnviarEmailOrdemCompra(const Ordem &o);
    // Renders the printed orders into one preview after marking them as sent.
    void imprime(const QList<Ordem> &ordens);
    // Locks the order and tells whether it may go out as listed.
    bool travaOrdem(const Ordem &o);
    void AtualizarOrdemCompra(int Numero, int Ano);
    void variaveis(TEntidade &e, const Ordem &o, const QString &nomePdf);
    QString EmailsCompraEntidade(const QVariant &idEntidade);
    // Writes the documents flagged for suppliers to the work folder (once per showing).
    struct Documento {
        QString nome, caminho, solicitacao;
        qint64 tamanho = 0;
    };
    const QList<Documento> &documentos();
    QString pasta();

    db::Query *m_processo;
    QList<Ordem> m_ordens;
    QStringList m_outroComprador; // orders another buyer sent meanwhile
    QStringList m_porEmail, m_impressas; // orders this click sent, to tell the buyer
    qint64 m_tamanhoMaximoMb = 0;
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::optional<QList<Documento>> m_documentos;
    bool m_enviou = false;
};
