// The generation-2 list base: a grid over the main query, permissions, filtering
// through the filter dialog (remembering the criteria, sort and extra condition),
// toggling title-click sorts, and refreshing the current row from the database.
#pragma once

#include "EntryGridBase.h"
#include "Filtro.h"

#include <optional>

class TF_EntryGrid2 : public EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget *parent = nullptr);
    void retranslateUi() override;

    QFrame *ToolButton5, *ToolButton6;
    QAction *N3, *Permisses1;

    // The query that filters and title sorts rewrite; MainTable unless set.
    void SetMaintableFiltro(db::Query *q) { m_mainTableFiltro = q; }
    db::Query *MainTableFiltro() const { return m_mainTableFiltro; }
    QString GetCriterioFiltro() const { return m_ultimoCriterioFiltro; }
    QString GetSQLPrincipal() const { return m_sqlInicialFiltro; }
    QString UltimoOrderByFiltro() const { return m_ultimoOrderByFiltro; }
    QString UltimaCondicaoExtra() const { return m_ultimaCondicaoExtra; }

    // Applies the remembered filter plus an extra condition, without the dialog.
    void AplicaFiltro(const QString &condicao);
    // Re-reads the current row of MainTable after a change made outside it; the key is
    // the name of a unique column.
    void AtualizaValueFields(const QString &pChaveUnica);
    // Sorts the grid's query by the column, ascending then descending on each click.
    void OnCliqueTitulo(ui::DBGrid *grid, int column);

protected:
    void FormShow() override;
    void B_FiltroClick() override;
    void B_PrintClick() override;

    // Runs the filter dialog (TF_FiltroGlobal) on the query; nothing when the person
    // cancelled or the condition was refused.
    virtual std::optional<FiltroResultado> ExecutaFiltro(const FiltroPedido &pedido, db::Query &alvo);

private:
    void filtra(const FiltroPedido &pedido, bool guardaCondicao);

    QPointer<db::Query> m_mainTableFiltro;
    QString m_sqlInicialFiltro;
    QString m_ultimoCriterioFiltro;
    QString m_ultimoOrderByFiltro;
    QString m_ultimaCondicaoExtra;
};

// Title-click sorting, always ascending, of any grid's query.
void OrdenaColuna(ui::DBGrid *grid, int column);
