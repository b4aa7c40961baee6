// Taking a supplier's filled invitation sheet into its offer on the buyer's side: reads
// the offer's lines as they stand, compares the sheet with them (RegrasPlanilhaProposta)
// and writes the accepted changes through the quotation's own line write
// (GravacaoCotacao), in one transaction, only if the lines still hold what was compared.
// No widgets: the panel asks and shows (ImportacaoPlanilhaPainel, TF_ImportacaoPlanilha).
#pragma once

#include "Database.h"
#include "GravacaoCotacao.h"
#include "RegrasPlanilhaProposta.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace compras {

class ImportacaoPlanilha {
public:
    ImportacaoPlanilha(db::Database &base, qlonglong idCotacao, qlonglong participacao, QByteArray segredo);

    // Reads the file and the offer, and compares them. Throws xlsx::XlsxError for a file
    // that cannot be read.
    void carrega(const QString &arquivo);
    const planilha::Previa &previa() const { return m_previa; }

    // Writes what the preview would write; the number of lines written. Throws
    // CotacaoEncerrada and db::ConflictError as the grid's store does.
    int grava(bool pularRecusadas) const;

    // What a person reads about a refusal.
    static QString textoRecusa(planilha::Recusa r, int coluna);
    static QString textoRecusaPlanilha(planilha::RecusaPlanilha r);
    static QString tituloColuna(int coluna);

private:
    struct LinhaBanco {
        QVariant unidade;
        ValoresLinha lido;
    };
    planilha::Oferta leOferta();

    db::Database &m_base;
    qlonglong m_idCotacao, m_participacao;
    QByteArray m_segredo;
    planilha::Previa m_previa;
    std::map<qlonglong, LinhaBanco> m_banco; // by material, as compared
};

} // namespace compras
