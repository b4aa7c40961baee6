// Key filtering and value reading of TNumEdit.
#include "TNumEdit.h"

#include "Format.h"

#include <QApplication>
#include <QKeyEvent>
#include <cmath>

namespace {
QChar decimalSep() { return db::FormatSettings::current().decimalSeparator; }
} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(displayText(0));
}

QString TNumEdit::fixedText(double v) const
{
    QString t = QString::number(v, 'f', m_decimals);
    t.replace(u'.', decimalSep());
    return t;
}

QString TNumEdit::displayText(double v) const
{
    if (!m_showSeparator)
        return fixedText(v);
    QString picture = QStringLiteral("#,##0");
    if (m_decimals > 0)
        picture += u'.' + QString(m_decimals, u'0');
    return db::formatFloat(picture, v);
}

double TNumEdit::Value() const
{
    const QString t = text();
    if (t == objectName() && !t.isEmpty())
        return 0; // the placeholder shown while designing
    // Digits and the first decimal separator, in order; everything else is dropped.
    QString kept = QStringLiteral("0");
    bool sepSeen = false;
    for (QChar c : t) {
        if (c.isDigit())
            kept += c;
        else if (c == decimalSep() && !sepSeen) {
            kept += u'.';
            sepSeen = true;
        }
    }
    const double v = kept.toDouble();
    // A lone sign reads as zero, never as a negative zero.
    return t.startsWith(u'-') && v != 0 ? -v : v;
}

void TNumEdit::setValue(double v)
{
    setText(hasFocus() ? fixedText(v) : displayText(v));
    if (hasFocus())
        selectAll();
}

void TNumEdit::setDecimals(int d)
{
    const double v = Value();
    m_decimals = std::max(0, d);
    setValue(v);
}

void TNumEdit::setShowSeparator(bool on)
{
    const double v = Value();
    m_showSeparator = on;
    setValue(v);
}

void TNumEdit::beep()
{
    QApplication::beep();
    emit refused();
}

void TNumEdit::insertAtCursor(const QString &s)
{
    insert(s);
}

bool TNumEdit::typeChar(QChar c)
{
    if (c == u',' || c == u'.')
        c = decimalSep();
    const bool isSep = c == decimalSep();
    if (!c.isDigit() && !isSep && c != u'-')
        return false;

    QString t = text();
    const int pos = cursorPosition();
    const bool selection = hasSelectedText();
    const bool allSelected = selection && selectedText() == t && !t.isEmpty();

    if (Value() < 0 && pos == 0 && !selection && c != u'-')
        return false;
    if (isSep && m_decimals == 0)
        return false;

    if (c == u'-') {
        if (allSelected) {
            insertAtCursor(QStringLiteral("-"));
            return true;
        }
        if (Value() == 0)
            return true; // nothing to negate; not a refusal
        if (t.startsWith(u'-')) {
            t.remove(0, 1);
            setText(t);
            setCursorPosition(std::max(0, pos - 1));
        } else {
            setText(u'-' + t);
            setCursorPosition(pos + 1);
        }
        return true;
    }

    const int sepAt = t.indexOf(decimalSep());
    if (isSep && !allSelected) {
        if (sepAt >= 0) {
            deselect();
            setCursorPosition(sepAt + 1);
            return true;
        }
        if (selection)
            del();
        t = text();
        const int at = cursorPosition();
        // At most Decimals characters may follow the new separator.
        t = t.left(at + m_decimals);
        setText(t);
        setCursorPosition(at);
        insertAtCursor(QString(c));
        return true;
    }

    // Decimal places already filled, caret among them: overwrite, or refuse at the end.
    if (!selection && sepAt >= 0 && pos > sepAt && t.size() - sepAt - 1 >= m_decimals) {
        if (pos >= t.size())
            return false;
        t.chop(1);
        setText(t);
        setCursorPosition(pos);
    }
    insertAtCursor(QString(c));
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    if (e == QKeySequence::Copy || e == QKeySequence::Paste || e == QKeySequence::Cut) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString text = e->text();
    // Keys without a character (moving, Delete, Enter, Tab) work as in any edit.
    if (text.isEmpty() || !text.at(0).isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!typeChar(text.at(0)))
        beep();
    e->accept();
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    const double v = Value();
    QLineEdit::focusInEvent(e);
    setText(fixedText(v));
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    const bool hadFocus = hasFocus();
    QLineEdit::mousePressEvent(e);
    if (!hadFocus)
        selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    const double v = Value();
    setText(displayText(v));
    if ((m_min != 0 || m_max != 0) && (v < m_min || v > m_max)) {
        if (OnOutOfRange)
            OnOutOfRange(*this);
        else
            beep();
        // Back into the box once the focus change under way has finished.
        QMetaObject::invokeMethod(this, [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        }, Qt::QueuedConnection);
    }
}
