// Where the purchase-process list that Ex_F_CotacaoCompra opens is made. The list is
// not part of this build yet: the factory says so by giving no screen, and the entry
// point tells the person what is missing.
#pragma once

class QWidget;

// A new purchase-process list owned by `dono` (null while the list does not exist in
// this build).
QWidget *CriaCotacaoCompra(QWidget *dono);
