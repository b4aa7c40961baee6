// A group of radio buttons bound to a field: each button stands for one stored value,
// and choosing a button writes its value into the field.
#pragma once

#include "FieldLink.h"

#include <QGroupBox>
#include <QList>
#include <QVariant>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace ui {

class DBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget *parent = nullptr);
    void setDataField(db::Query *query, const QString &fieldName) { m_link->setDataField(query, fieldName); }
    FieldLink &link() const { return *m_link; }

    // One button per value, laid side by side, captioned in order.
    void setItems(const QStringList &captions, const QVariantList &values);
    void setCaptions(const QStringList &captions);
    int itemIndex() const;           // -1 when the field's value is none of them
    QRadioButton *button(int i) const;
    int count() const { return int(m_buttons.size()); }

    // Runs after a person chose a button and its value went into the field.
    std::function<void(DBRadioGroup *)> onClick;

private:
    void refresh();
    void chosen(int i);

    FieldLink *m_link;
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
    QVariantList m_values;
};

} // namespace ui
