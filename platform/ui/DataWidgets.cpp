// Refresh and write-back of each data-aware widget. Writes that come from signals run
// inside the guard: a value the field refuses is reported and the widget shows the
// field's value again.
#include "DataWidgets.h"
#include "Guard.h"

#include "Format.h"
#include "Query.h"

#include <QCalendarWidget>
#include <QFocusEvent>

namespace ui {

namespace {
void readOnlyLook(QWidget *w, bool canModify)
{
    w->setProperty("dataReadOnly", !canModify);
}
} // namespace

// --- DBEdit ------------------------------------------------------------------------------

DBEdit::DBEdit(QWidget *parent) : QLineEdit(parent), m_link(new FieldLink(this, [this] { refresh(); }))
{
    connect(this, &QLineEdit::textEdited, this, [this] { m_dirty = true; });
    connect(this, &QLineEdit::returnPressed, this, [this] { guarded([this] { commitText(); }); });
}

void DBEdit::refresh()
{
    // While the person is typing, the row's own changes do not overwrite the text.
    if (m_dirty && hasFocus())
        return;
    m_dirty = false;
    // Setting the same text again would still reset the cursor and lay the text out: a
    // screen refreshes every control each time its rows are read.
    const QString t = m_link->text();
    if (t != text())
        setText(t);
    setReadOnly(!m_link->canModify());
}

void DBEdit::commitText()
{
    if (!m_dirty)
        return;
    const QString t = text();
    m_link->write(t.isEmpty() ? QVariant() : QVariant(t));
    m_dirty = false;
    refresh();
}

void DBEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // Leaving the control is what runs the exit handler; the window going away or
    // losing activation, or a popup opening, is not.
    const bool leaving = isVisible() && e->reason() != Qt::ActiveWindowFocusReason
                         && e->reason() != Qt::PopupFocusReason;
    bool ok = true;
    guarded([&] {
        ok = false;
        commitText();
        if (onExit && leaving)
            onExit(this);
        ok = true;
    });
    // A refused value keeps the person in the control, as leaving it was refused.
    if (!ok && isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
}

// --- DBText ------------------------------------------------------------------------------

DBText::DBText(QWidget *parent)
    : QLabel(parent), m_link(new FieldLink(this, [this] { setText(m_link->displayText()); }))
{
}

// --- DBCheckBox ----------------------------------------------------------------------------

DBCheckBox::DBCheckBox(QWidget *parent) : QCheckBox(parent), m_link(new FieldLink(this, [this] { refresh(); }))
{
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        guarded([&] { m_link->write(checked ? m_checked : m_unchecked); });
        refresh();
    });
}

void DBCheckBox::setValues(const QVariant &checked, const QVariant &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    refresh();
}

void DBCheckBox::refresh()
{
    const QVariant v = m_link->value();
    // Compared as text so that "S" matches a char(1) field and 1 matches a numeric one.
    setChecked(!v.isNull() && db::textOf(v) == db::textOf(m_checked));
    readOnlyLook(this, m_link->canModify());
}

// --- DBMemo --------------------------------------------------------------------------------

DBMemo::DBMemo(QWidget *parent) : QPlainTextEdit(parent), m_link(new FieldLink(this, [this] { refresh(); }))
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_link->refreshing())
            m_dirty = true;
    });
}

void DBMemo::refresh()
{
    if (m_dirty && hasFocus())
        return;
    m_dirty = false;
    const QString t = m_link->text();
    if (t != toPlainText())
        setPlainText(t);
    setReadOnly(!m_link->canModify());
    m_dirty = false;
}

void DBMemo::commitText()
{
    if (!m_dirty)
        return;
    const QString t = toPlainText();
    m_link->write(t.isEmpty() ? QVariant() : QVariant(t));
    m_dirty = false;
}

void DBMemo::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    guarded([this] { commitText(); });
}

// --- DBComboBox ------------------------------------------------------------------------------

DBComboBox::DBComboBox(QWidget *parent) : QComboBox(parent), m_link(new FieldLink(this, [this] { refresh(); }))
{
    connect(this, &QComboBox::activated, this, [this](int i) {
        guarded([&] { m_link->write(itemText(i)); });
        refresh();
    });
}

void DBComboBox::setItems(const QStringList &items)
{
    clear();
    addItems(items);
    refresh();
}

void DBComboBox::refresh()
{
    setCurrentIndex(findText(m_link->text()));
    setEnabled(m_link->canModify() || !m_link->query());
}

// --- DBLookupComboBox ------------------------------------------------------------------------

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : QComboBox(parent), m_link(new FieldLink(this, [this] { refresh(); }))
{
    connect(this, &QComboBox::activated, this, [this](int i) {
        guarded([&] { m_link->write(itemData(i)); });
        refresh();
    });
}

void DBLookupComboBox::setListSource(db::Query *list, const QString &keyField, const QString &listField)
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (list)
        connect(list, &db::Query::reset, this, &DBLookupComboBox::reload);
    reload();
}

void DBLookupComboBox::reload()
{
    clear();
    if (m_list && m_list->isActive()) {
        const int k = m_list->fieldIndex(m_keyField), l = m_list->fieldIndex(m_listField);
        if (k >= 0 && l >= 0)
            for (int r = 0; r < m_list->recordCount(); ++r)
                addItem(db::textOf(m_list->valueAt(r, l)), m_list->valueAt(r, k));
    }
    refresh();
}

void DBLookupComboBox::refresh()
{
    const QVariant v = m_link->value();
    int found = -1;
    if (!v.isNull())
        for (int i = 0; i < count() && found < 0; ++i)
            if (db::textOf(itemData(i)) == db::textOf(v))
                found = i;
    setCurrentIndex(found);
}

// --- DBDateEdit --------------------------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget *parent) : QDateEdit(parent), m_link(new FieldLink(this, [this] { refresh(); }))
{
    setCalendarPopup(true);
    // The minimum date stands for "no date": it shows as an empty box.
    setMinimumDate(QDate(1752, 9, 14));
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(db::FormatSettings::current().shortDateFormat);
    connect(this, &QDateEdit::editingFinished, this, [this] { guarded([this] { write(); }); });
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_link->refreshing() && calendarWidget()->isVisible())
            guarded([this] { write(); });
    });
}

void DBDateEdit::refresh()
{
    // The format and the date only when they change: each setting lays the box out anew.
    const QString formato = db::FormatSettings::current().shortDateFormat;
    if (displayFormat() != formato)
        setDisplayFormat(formato);
    const QVariant v = m_link->value();
    const QDate d = v.isNull() ? minimumDate() : v.toDateTime().date();
    if (d != date())
        setDate(d);
    setReadOnly(!m_link->canModify());
}

void DBDateEdit::write()
{
    if (m_link->refreshing())
        return;
    const QDate d = date();
    const QVariant current = m_link->value();
    if (d == minimumDate()) {
        m_link->write(QVariant());
        return;
    }
    // Keeps a stored time of day when only the date changes.
    QDateTime dt(d, current.isNull() ? QTime(0, 0) : current.toDateTime().time());
    if (!current.isNull() && current.toDateTime() == dt)
        return;
    m_link->write(current.typeId() == QMetaType::QDate ? QVariant(d) : QVariant(dt));
}

void DBDateEdit::commitText()
{
    interpretText();
    write();
}

void DBDateEdit::clearValue()
{
    setDate(minimumDate());
    write();
}

} // namespace ui
