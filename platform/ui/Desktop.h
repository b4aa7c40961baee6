// The desktop's clipboard and opening a file with the application the desktop
// associates with it.
#pragma once

#include <QString>

namespace ui {

void copyToClipboard(const QString &text);
QString clipboardText();

// Opens a file with its default application. Throws std::runtime_error, with a text
// for the person, when the file does not exist or nothing could open it.
void openWithDefaultApplication(const QString &path);

} // namespace ui
