// Widgets bound to a field of a query: single-line edit with an exit handler, read-only
// text, check box with its checked and unchecked values, memo, combo box with fixed
// items, lookup combo over another query, and date edit. Each shows the field of the
// query's current row and writes what a person changes back into it.
#pragma once

#include "FieldLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace ui {

// Handler run when a person leaves a control (validation of the typed value); it may
// throw to refuse the value.
using ExitHandler = std::function<void(QWidget *sender)>;

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    FieldLink &link() const { return *m_link; }

    // Runs after the typed text went into the field, when the edit loses the focus.
    ExitHandler onExit;
    // Writes the typed text into the field now (no exit handler). Throws what the
    // database layer throws for a value the field cannot take.
    void commitText();

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    void refresh();
    FieldLink *m_link;
    bool m_dirty = false;
};

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }

private:
    FieldLink *m_link;
};

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    // The values stored for checked and unchecked (true and false by default).
    void setValues(const QVariant &checked, const QVariant &unchecked);

private:
    void refresh();
    FieldLink *m_link;
    QVariant m_checked = true, m_unchecked = false;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    void commitText();

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    void refresh();
    FieldLink *m_link;
    bool m_dirty = false;
};

// A combo box whose items are the values themselves (texts stored as they read).
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    void setItems(const QStringList &items);

private:
    void refresh();
    FieldLink *m_link;
};

// A combo box listing the rows of another query: shows `listField`, stores `keyField`.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    void setListSource(db::Query *list, const QString &keyField, const QString &listField);

private:
    void reload();
    void refresh();
    FieldLink *m_link;
    QPointer<db::Query> m_list;
    QString m_keyField, m_listField;
};

// A date edit; a null value shows as an empty box.
class DBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    // Empties the field.
    void clearValue();
    // Takes the date being typed into the field, as leaving the box would: a toolbar
    // button that saves takes no focus, so the box never hears that editing ended.
    void commitText();

private:
    void refresh();
    void write();
    FieldLink *m_link;
};

} // namespace ui
