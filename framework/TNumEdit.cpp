// Key filtering, pasting and value reading of TNumEdit.
#include "TNumEdit.h"

#include "Dialogs.h"
#include "Format.h"
#include "TypedNumber.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <memory>

namespace {
QChar decimalSep() { return db::FormatSettings::current().decimalSeparator; }

// A text quoted in a message: long pastes are cut, so that the box stays readable.
QString quoted(const QString &text)
{
    const QString t = text.simplified();
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}
} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(displayText(0));
    m_lastGood = text();
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (check(t) == Check::Ok)
            m_lastGood = t;
    });
    connect(this, &QLineEdit::textEdited, this, &TNumEdit::textWasEdited);
}

QString TNumEdit::fixedText(const db::Decimal &v) const
{
    // The box holds no more digits than fit with its places (see check), so rounding
    // to them cannot overflow.
    QString t = QString::fromLatin1(v.rounded(m_decimals).toPlainText());
    t.replace(u'.', decimalSep());
    return t;
}

QString TNumEdit::displayText(const db::Decimal &v) const
{
    if (!m_showSeparator)
        return fixedText(v);
    QString picture = QStringLiteral("#,##0");
    if (m_decimals > 0)
        picture += u'.' + QString(m_decimals, u'0');
    return db::formatDecimal(picture, v);
}

TNumEdit::Check TNumEdit::check(const QString &text) const
{
    const QString t = text.trimmed();
    const QChar sep = decimalSep();
    if (t.isEmpty() || t == u"-" || t == QString(sep) || t == u'-' + QString(sep))
        return Check::Ok;
    switch (db::readTypedNumber(t, db::FormatSettings::current(), m_decimals).status) {
    case db::TypedNumber::Status::Ok: return Check::Ok;
    case db::TypedNumber::Status::TooManyDigits: return Check::TooManyDigits;
    case db::TypedNumber::Status::TooManyDecimals: return Check::TooManyDecimals;
    default: return Check::NotANumber;
    }
}

db::Decimal TNumEdit::Value() const
{
    const QString t = text();
    if (t == objectName() && !t.isEmpty())
        return {}; // the placeholder shown while designing
    // The text is always a number or its beginning; code that put something else there
    // gets the last number the box held, never digits picked out of the text.
    const QString good = check(t) == Check::Ok ? t : m_lastGood;
    const QString g = good.trimmed();
    if (g.isEmpty() || g == u"-" || g == QString(decimalSep()) || g == u'-' + QString(decimalSep()))
        return {};
    return db::Decimal::parse(g, db::FormatSettings::current()).value_or(db::Decimal());
}

void TNumEdit::setValue(const db::Decimal &v)
{
    setText(hasFocus() ? fixedText(v) : displayText(v));
    if (hasFocus())
        selectAll();
}

void TNumEdit::refuse(Check why, const QString &text)
{
    const auto &fs = db::FormatSettings::current();
    QString example = db::formatDecimal(QStringLiteral("#,##0.00"), db::Decimal::fromParts(123456, 2), fs);
    QString msg;
    switch (why) {
    case Check::TooManyDigits:
        msg = tr("O número \"%1\" tem dígitos demais.").arg(quoted(text));
        break;
    case Check::TooManyDecimals:
        msg = tr("O número \"%1\" tem mais de %2 casas decimais.").arg(quoted(text)).arg(m_decimals);
        break;
    default:
        msg = tr("\"%1\" não é um número válido. Digite, por exemplo, %2.").arg(quoted(text), example);
        break;
    }
    ui::warning(msg, this);
}

bool TNumEdit::pasteText(const QString &pasted)
{
    if (isReadOnly())
        return false;
    // Spreadsheets put a line break after a copied cell.
    const QString p = pasted.trimmed();
    const auto &fs = db::FormatSettings::current();
    db::Decimal::ParseError why;
    const auto d = db::Decimal::parse(p, fs, &why);
    if (!d) {
        refuse(why == db::Decimal::ParseError::TooManyDigits ? Check::TooManyDigits : Check::NotANumber, pasted);
        return false;
    }
    if (d->trimmed().scale() > m_decimals) {
        refuse(Check::TooManyDecimals, pasted);
        return false;
    }
    // What is pasted goes in as the box would show it while editing: no thousands
    // separators, and no more decimals than it takes.
    QString plain = QString::fromLatin1(d->rounded(std::min(d->scale(), m_decimals)).toPlainText());
    plain.replace(u'.', fs.decimalSeparator);
    const QString old = text();
    int from = cursorPosition(), to = from;
    if (hasSelectedText()) {
        from = selectionStart();
        to = from + int(selectedText().size());
    }
    const QString candidate = old.left(from) + plain + old.mid(to);
    if (const Check c = check(candidate); c != Check::Ok) {
        refuse(c, candidate);
        return false;
    }
    setText(candidate);
    setCursorPosition(from + int(plain.size()));
    return true;
}

void TNumEdit::textWasEdited(const QString &t)
{
    // The last guard for whatever reached the text past the key filter and pasteText
    // (an input method, a platform's own paste): never keep a text that is no number.
    const Check c = check(t);
    if (c == Check::Ok)
        return;
    const QString bad = t;
    setText(m_lastGood);
    refuse(c, bad);
}

void TNumEdit::setDecimals(int d)
{
    const db::Decimal v = Value();
    m_decimals = std::max(0, d);
    setValue(v);
}

void TNumEdit::setShowSeparator(bool on)
{
    const db::Decimal v = Value();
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

    if (Value().isNegative() && pos == 0 && !selection && c != u'-')
        return false;
    if (isSep && m_decimals == 0)
        return false;

    if (c == u'-') {
        if (allSelected) {
            insertAtCursor(QStringLiteral("-"));
            return true;
        }
        if (Value().isZero())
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
    if (e == QKeySequence::Paste) {
        if (!isReadOnly())
            pasteText(QApplication::clipboard()->text());
        e->accept();
        return;
    }
    if (e == QKeySequence::Copy || e == QKeySequence::Cut) {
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
    // A key that would leave no number (the 39th digit) is refused like any other.
    const QString before = this->text();
    const int caret = cursorPosition();
    bool taken = false;
    {
        const QSignalBlocker quiet(this); // the guard on edits must not see the half-done key
        taken = typeChar(text.at(0));
        if (taken && check(this->text()) != Check::Ok) {
            setText(before);
            setCursorPosition(caret);
            taken = false;
        }
    }
    if (taken) {
        if (this->text() != before) {
            if (check(this->text()) == Check::Ok)
                m_lastGood = this->text();
            emit textChanged(this->text());
            emit textEdited(this->text());
        }
    } else {
        beep();
    }
    e->accept();
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    const db::Decimal v = Value();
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

void TNumEdit::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the selection where the platform has one.
    if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly())
            pasteText(QApplication::clipboard()->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *e)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's own paste would bypass the rules: it goes through pasteText instead.
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteText(QApplication::clipboard()->text()); });
    }
    menu->exec(e->globalPos());
}

void TNumEdit::dropEvent(QDropEvent *e)
{
    if (e->mimeData()->hasText() && !isReadOnly()) {
        setFocus(Qt::MouseFocusReason);
        selectAll(); // a dropped number replaces the value
        pasteText(e->mimeData()->text());
    }
    e->acceptProposedAction();
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    const db::Decimal v = Value();
    setText(displayText(v));
    if ((!m_min.isZero() || !m_max.isZero()) && (v < m_min || v > m_max)) {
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
