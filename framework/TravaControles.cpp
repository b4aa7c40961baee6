// Locking and releasing controls by their kind.
#include "TravaControles.h"

#include "DBGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

namespace {

// The parts a composite control is made of are locked through the control itself:
// the line edit of a spin box or combo box, the scroll arrows of a tab bar.
bool parteDeOutro(const QObject *o)
{
    // A spin box passes its read-only flag on to its own line edit. Visited after the spin box,
    // that line edit would be recorded as already read-only, and the release would leave it
    // locked.
    const QObject *pai = o->parent();
    return qobject_cast<const QAbstractSpinBox *>(pai) || qobject_cast<const QComboBox *>(pai)
           || qobject_cast<const QTabBar *>(pai);
}

// Serves both directions: the lock passes `antes` to save the old flag before it is overwritten,
// the release passes null and only writes. False means the object is of none of these kinds and
// was not touched.
bool somenteLeitura(QObject *o, bool *antes, bool valor)
{
    const auto troca = [&](auto *w) {
        if (antes)
            *antes = w->isReadOnly();
        w->setReadOnly(valor);
        return true;
    };
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return troca(e);
    if (auto *e = qobject_cast<QPlainTextEdit *>(o))
        return troca(e);
    if (auto *e = qobject_cast<QTextEdit *>(o))
        return troca(e);
    if (auto *e = qobject_cast<QAbstractSpinBox *>(o))
        return troca(e);
    return false;
}

} // namespace

// Call it once per release: a second call appends entries that hold the locked state, and
// releasing the list in order would end with the controls still locked.
void travaControles(QObject &raiz, const QStringList &livres, std::vector<TSavedObject> &salvos)
{
    // The search is recursive and containers are not locked themselves, so a name in `livres`
    // frees that object alone; its children need their own names there, except the parts of a
    // composite control.
    for (QObject *o : raiz.findChildren<QObject *>()) {
        if (livres.contains(o->objectName()) || parteDeOutro(o))
            continue;
        TSavedObject s;
        s.SavedObject = o;
        if (auto *a = qobject_cast<QAction *>(o)) {
            s.SavedClass = QStringLiteral("TMenuItem");
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (auto *g = qobject_cast<ui::DBGrid *>(o)) {
            // Tested before the general item view, so that a data grid is recorded and given back
            // by its read-only flag, not by its edit triggers.
            s.SavedClass = QStringLiteral("TDBGrid");
            s.ReadOnly = g->isReadOnly();
            g->setReadOnly(true);
        } else if (auto *v = qobject_cast<QAbstractItemView *>(o)) {
            s.SavedClass = QStringLiteral("TItemView");
            s.EditTriggers = int(v->editTriggers());
            v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else if (somenteLeitura(o, &s.ReadOnly, true)) {
            s.SavedClass = QStringLiteral("TEdit");
        } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
            s.SavedClass = QStringLiteral("TSpeedButton");
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (qobject_cast<QComboBox *>(o)
                   || (qobject_cast<QAbstractSlider *>(o) && !qobject_cast<QScrollBar *>(o))) {
            // Scroll bars are sliders too, but stay enabled so that locked contents can still be
            // scrolled.
            auto *w = static_cast<QWidget *>(o);
            s.SavedClass = QStringLiteral("TControl");
            s.Enabled = w->isEnabled();
            w->setEnabled(false);
        } else {
            continue;
        }
        salvos.push_back(s);
    }
}

void liberaControle(const TSavedObject &s)
{
    // The pointer turns null when the control is destroyed, so a list that outlives some of its
    // controls can still be released.
    QObject *o = s.SavedObject.data();
    if (!o)
        return;
    // The casts below are unchecked: they rely on `SavedClass` being the kind that travaControles
    // recorded for this object. A name that matches no branch changes nothing.
    if (s.SavedClass == QLatin1String("TMenuItem"))
        static_cast<QAction *>(o)->setEnabled(s.Enabled);
    else if (s.SavedClass == QLatin1String("TDBGrid"))
        static_cast<ui::DBGrid *>(o)->setReadOnly(s.ReadOnly);
    else if (s.SavedClass == QLatin1String("TItemView"))
        static_cast<QAbstractItemView *>(o)->setEditTriggers(QAbstractItemView::EditTriggers(s.EditTriggers));
    else if (s.SavedClass == QLatin1String("TEdit"))
        somenteLeitura(o, nullptr, s.ReadOnly);
    else if (s.SavedClass == QLatin1String("TSpeedButton") || s.SavedClass == QLatin1String("TControl"))
        static_cast<QWidget *>(o)->setEnabled(s.Enabled);
}
