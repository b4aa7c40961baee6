// The service registry and what all Dialogs implementations share.
#include "Dialogs.h"
#include "QtDialogs.h"

#include <QCoreApplication>

namespace ui {

namespace {
// A static inside a function is built on first use, so the slot is ready even if another static
// object's constructor asks for it.
std::unique_ptr<Dialogs> &slot()
{
    static std::unique_ptr<Dialogs> s;
    return s;
}
} // namespace

// The Qt service is created at the first call that finds the slot empty. The reference is valid
// only while that service exists, so don't keep it across install().
Dialogs &Dialogs::instance()
{
    auto &s = slot();
    if (!s)
        s = std::make_unique<QtDialogs>();
    return *s;
}

// The caller owns the returned service, and dropping it destroys it. The result is null if nothing
// was installed or used before; passing that null back later makes instance() create the Qt one
// again.
std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    auto previous = std::move(slot());
    slot() = std::move(dialogs);
    return previous;
}

Buttons defaultButtons(MessageKind kind)
{
    return kind == MessageKind::Confirmation ? btYesNo : btOk;
}

// The table sets the order, not the bit values: btYesNoCancel gives 6, 7, 2 although btCancel is
// the lowest bit. An empty set gives an empty list, and bits outside the table are ignored.
QList<int> buttonResults(Buttons buttons)
{
    static const std::pair<Button, int> order[] = {
        {btYes, mrYes}, {btNo, mrNo}, {btOk, mrOk}, {btCancel, mrCancel}, {btAbort, mrAbort},
        {btRetry, mrRetry}, {btIgnore, mrIgnore}, {btAll, mrAll}, {btNoToAll, mrNoToAll},
        {btYesToAll, mrYesToAll}};
    QList<int> out;
    for (const auto &[b, r] : order)
        if (buttons & b)
            out << r;
    return out;
}

QString kindCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QCoreApplication::translate("ui::Dialogs", "Advertência");
    case MessageKind::Error: return QCoreApplication::translate("ui::Dialogs", "Erro");
    case MessageKind::Information: return QCoreApplication::translate("ui::Dialogs", "Informação");
    case MessageKind::Confirmation: return QCoreApplication::translate("ui::Dialogs", "Confirmação");
    }
    // Reached only by a number cast to MessageKind that is none of the four.
    return {};
}

// The empty caption leaves the choice of title to the installed service.
int warning(const QString &text, QWidget *parent)
{
    return Dialogs::instance().message(MessageKind::Warning, text, btOk, {}, parent);
}
int error(const QString &text, QWidget *parent)
{
    return Dialogs::instance().message(MessageKind::Error, text, btOk, {}, parent);
}
int information(const QString &text, QWidget *parent)
{
    return Dialogs::instance().message(MessageKind::Information, text, btOk, {}, parent);
}
int confirmation(const QString &text, Buttons buttons, QWidget *parent)
{
    return Dialogs::instance().message(MessageKind::Confirmation, text, buttons, {}, parent);
}

} // namespace ui
