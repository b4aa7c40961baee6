// The widths of the quotation screen's offer grids, as the buyer sets them: dragging a
// column's border in any supplier's grid sets that field's width in every supplier's
// grid (they show one set of columns), the supplier columns widen to hold it, and the
// widths are kept for the session's user (PreferenciasUsuario) and read again at the
// next opening of the screen. The grids' header menu brings the default widths back.
//
// The screen sets the columns (which are shown, in which order) and asks the widths
// here; what it sets itself is not taken for the buyer's choice.
#pragma once

#include "LargurasCotacao.h"

#include <QObject>
#include <QPointer>
#include <map>

class QAction;
class QTableView;
class QTimer;
class QWidget;

namespace ui {
class QueryModel;
}

namespace compras {

class AjusteLargurasCotacao : public QObject {
    Q_OBJECT
public:
    // The key of the widths among the user's preferences.
    static const QString kChave;

    // `tela` (the screen: its openings and its language), `modelo` (the item model the
    // grids view), `area` (the widget the supplier columns stand side by side in).
    AjusteLargurasCotacao(QWidget *tela, ui::QueryModel *modelo, QWidget *area);

    // Follows position n's grid and its supplier column.
    void acompanha(int n, QTableView *grade, QWidget *coluna);
    // The width of an offer field (index in ColunasCotacao::colunasOferta()); the user's
    // stored widths are read once per opening of the screen, at the first call.
    int largura(int campo);
    // Gives every supplier column (or only position `so`'s) the width its fields need and
    // lays the shown ones out side by side again.
    void ajustaColunas(int so = 0);

    // While alive, width changes of the grids are the screen's own, not the buyer's.
    class Aplicando {
    public:
        explicit Aplicando(AjusteLargurasCotacao &a) : m_a(a) { ++m_a.m_aplicando; }
        ~Aplicando() { --m_a.m_aplicando; }
        Aplicando(const Aplicando &) = delete;
        Aplicando &operator=(const Aplicando &) = delete;

    private:
        AjusteLargurasCotacao &m_a;
    };

    // The default widths again, in every grid, and forgotten for the user.
    void restauraPadrao();
    // Stores the widths the buyer changed, if any (done shortly after a change and when
    // the screen closes).
    void gravaPendente();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void redimensionou(int n, int coluna, int anterior, int nova);
    void aplicaGrades();
    void carrega();
    void retraduz();
    int colunaDe(int n, int campo) const;

    QWidget *m_tela;
    ui::QueryModel *m_modelo;
    QPointer<QWidget> m_area;
    struct Posicao {
        QPointer<QTableView> grade;
        QPointer<QWidget> coluna;
    };
    std::map<int, Posicao> m_posicoes;
    LargurasCotacao m_larguras = LargurasCotacao::padrao();
    bool m_lido = false;
    bool m_pendente = false;
    int m_aplicando = 0;
    int m_arrasto = 0;          // the position whose header border the mouse is dragging
    bool m_mudouNoArrasto = false;
    QAction *m_restaurar;
    QTimer *m_gravacao;
};

} // namespace compras
