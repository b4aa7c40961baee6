// Switches the data-entry controls of a screen area between editable and locked.
#pragma once

class QWidget;

// Walks the children of `container` in order, descending into plain containers:
// single-line edits become read-only (and stay enabled so their text can be selected
// and copied); other edits, buttons, check boxes, radio buttons, date and spin edits,
// combo boxes and grids are enabled or disabled; panels, labels, tabs and the like are
// left alone.
void HabilitaControles(QWidget *container, bool habilita);
