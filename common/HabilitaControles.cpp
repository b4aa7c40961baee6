#include "HabilitaControles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The controls switched as a whole. Their inner parts (the line edit inside a combo box
// or a date edit, a grid's viewport) belong to them and are not walked.
bool trataControle(QWidget *w, bool habilita)
{
    if (auto *linha = qobject_cast<QLineEdit *>(w)) {
        linha->setReadOnly(!habilita);
        return true;
    }
    if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
        qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractButton *>(w) ||
        qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w)) {
        w->setEnabled(habilita);
        return true;
    }
    return false;
}

} // namespace

void HabilitaControles(QWidget *container, bool habilita)
{
    if (!container)
        return;
    for (QObject *filho : container->children()) {
        auto *w = qobject_cast<QWidget *>(filho);
        if (!w || w->isWindow())
            continue;
        if (!trataControle(w, habilita))
            HabilitaControles(w, habilita);
    }
}
