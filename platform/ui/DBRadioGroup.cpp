// Refresh and write-back of the radio group; a value the field refuses is reported by
// the guard and the buttons show the field's value again.
#include "DBRadioGroup.h"
#include "Guard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace ui {

// Pairs each button with a stored value through its id, which is the index in m_values.
// QButtonGroup emits idClicked for clicks and not for setChecked, so refresh() can move the check
// without writing anything back.
DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent), m_link(new FieldLink(this, [this] { refresh(); })), m_group(new QButtonGroup(this))
{
    setFlat(true);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int i) { guarded([&] { chosen(i); }); });
}

// Rebuilds the buttons. Deleting a button also takes it out of the group and the layout, so ids
// can start again at 0. With three values and two captions, the third button has an empty text.
void DBRadioGroup::setItems(const QStringList &captions, const QVariantList &values)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_values = values;
    for (int i = 0; i < values.size(); ++i) {
        auto *b = new QRadioButton(this);
        // The name is built from the group's own object name, so that must be set before this
        // call.
        b->setObjectName(objectName() + QStringLiteral("_") + QString::number(i));
        b->setText(i < captions.size() ? captions[i] : QString());
        m_group->addButton(b, i);
        layout()->addWidget(b);
        m_buttons << b;
    }
    refresh();
}

void DBRadioGroup::setCaptions(const QStringList &captions)
{
    for (int i = 0; i < m_buttons.size() && i < captions.size(); ++i)
        m_buttons[i]->setText(captions[i]);
}

QRadioButton *DBRadioGroup::button(int i) const
{
    return i >= 0 && i < m_buttons.size() ? m_buttons[i] : nullptr;
}

int DBRadioGroup::itemIndex() const
{
    if (!m_link->hasValue())
        return -1;
    // Compared as text, so a stored number 1 matches an item given as "1". With duplicate values
    // the first one wins.
    const QString v = m_link->value().toString();
    for (int i = 0; i < m_values.size(); ++i)
        if (m_values[i].toString() == v)
            return i;
    return -1;
}

void DBRadioGroup::refresh()
{
    const int i = itemIndex();
    // An exclusive group cannot show "none" while one is checked: lift it for a moment.
    m_group->setExclusive(false);
    for (int k = 0; k < m_buttons.size(); ++k)
        m_buttons[k]->setChecked(k == i);
    m_group->setExclusive(true);
    // Read-only buttons ignore the mouse but keep their normal look. The keyboard still reaches
    // them, which is why chosen() checks canModify() again.
    const bool pode = m_link->canModify();
    for (QRadioButton *b : m_buttons)
        b->setAttribute(Qt::WA_TransparentForMouseEvents, !pode);
}

void DBRadioGroup::chosen(int i)
{
    if (i < 0 || i >= m_values.size())
        return;
    if (!m_link->canModify()) {
        refresh();
        return;
    }
    // The click has already moved the check, so a refused write has to put it back before the
    // exception goes on to the guard.
    try {
        if (m_link->value().toString() != m_values[i].toString())
            m_link->write(m_values[i]);
    } catch (...) {
        refresh();
        throw;
    }
    // Outside the try: an exception from the handler leaves the written value and the check as
    // they are. It also runs when the chosen value was already the field's.
    if (onClick)
        onClick(this);
}

} // namespace ui
