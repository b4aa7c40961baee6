// A file written for the desktop to open (an attachment that someone outside sent):
// never in the shared temporary folder under the name it came with, where another local
// user could have placed a link beforehand and so make the write land on, or the open
// show, a file of their choosing. Each file goes into a folder of its own, made fresh
// under the temporary folder with mode 0700, and is created there as new, never following
// a link. The folders are removed when the module is unloaded.
#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// Writes `bytes` as `fileName` (its last path component only; "anexo" when it has none)
// in a new private folder and returns the file's path. Throws std::runtime_error with a
// text for the person when it cannot.
QString writePrivateTempFile(const QString &fileName, const QByteArray &bytes);

} // namespace ui
