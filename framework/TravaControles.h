// The read-only lock of a detail screen opened for a user who may not update: every
// control that edits is found by its kind, not by an exact class name, so subclasses
// (a grid of a screen's own, a panel button) and controls added later are locked too.
// Each locked control keeps its previous state so that the next opening gives it back.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QObject;

// A control locked by a read-only opening, with its previous state. Entry 0 of a
// screen's list keeps the screen's show handler instead.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    // How it was locked: "TSpeedButton" (any button, disabled), "TMenuItem" (an action,
    // disabled), "TDBGrid" (a data grid or a subclass, read-only), "TItemView" (another
    // item view, no editing), "TEdit" (a line, text or spin edit, read-only), "TControl"
    // (a list box or slider, disabled).
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    int EditTriggers = 0; // item views
    bool OnShow = false;  // entry 0: the show handler was attached
};

// Locks every editing control under `raiz` except those named in `livres`, appending
// an entry per control to `salvos`.
void travaControles(QObject &raiz, const QStringList &livres, std::vector<TSavedObject> &salvos);
// Gives a locked control its recorded state back (nothing when the control is gone).
void liberaControle(const TSavedObject &salvo);
