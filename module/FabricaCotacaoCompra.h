// Where the purchase-process list that Ex_F_CotacaoCompra opens is made, with the
// module settings it needs.
#pragma once

class QWidget;

// A new purchase-process list owned by `dono`.
QWidget *CriaCotacaoCompra(QWidget *dono);
