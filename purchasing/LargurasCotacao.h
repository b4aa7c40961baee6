// The widths of the offer grids' columns: one width per offer field
// (ColunasCotacao::colunasOferta(), in its order), shared by every supplier's grid, since
// they show one set of columns side by side. The default is the template's proportions
// scaled to the supplier column's width; a buyer may widen or narrow a field within
// limits, and the supplier column grows by what its fields grew. Pure: no widgets, no
// database; the stored form is a text the user's preferences keep.
#pragma once

#include <QString>
#include <vector>

namespace compras {

class LargurasCotacao {
public:
    static constexpr int kMinima = 20;  // a column still shows a few characters and its border
    static constexpr int kMaxima = 400; // a column no wider than a screen's share

    // The template's widths.
    static LargurasCotacao padrao();
    // From the stored text ("VALOR_UNITARIO=80;MARCA=60"): each known field within the
    // limits; every other field, and whatever cannot be read, keeps its default.
    static LargurasCotacao deTexto(const QString &texto);
    // The stored text: every field as "CAMPO=largura", joined by ";".
    QString texto() const;

    int campos() const { return int(m_larguras.size()); }
    // The width of a field (by its index in colunasOferta()); 0 for an unknown index.
    int largura(int campo) const;
    // Sets a field's width within the limits and gives the width it got.
    int define(int campo, int largura);
    bool ehPadrao() const { return *this == padrao(); }
    // The supplier column's width: the default one, wider by what the fields grew
    // together; narrower fields leave room, never a column narrower than the default,
    // whose offer header needs it.
    int larguraPainel() const;

    bool operator==(const LargurasCotacao &o) const { return m_larguras == o.m_larguras; }

private:
    std::vector<int> m_larguras;
};

} // namespace compras
