// The production Dialogs: real Qt message boxes, input boxes and file dialogs.
#pragma once

#include "Dialogs.h"

namespace ui {

// Answers the Dialogs interface with modal Qt windows: each call blocks in a nested event loop and
// returns the person's answer once the window closes. The class declares no data, so one call
// leaves nothing behind for the next.
class QtDialogs : public Dialogs {
public:
    int message(MessageKind kind, const QString &text, Buttons buttons, const QString &caption,
                QWidget *parent) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &initial, QWidget *parent) override;
    QString openFile(const QString &caption, const QString &dir, const QString &filter,
                     QWidget *parent) override;
    QString saveFile(const QString &caption, const QString &dir, const QString &filter,
                     QWidget *parent) override;
    int showModal(QDialog &screen) override;
};

} // namespace ui
