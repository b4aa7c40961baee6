// Clipboard and default-application helpers over Qt's desktop services.
#include "Desktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <stdexcept>

namespace ui {

void copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// Gives an empty string when the clipboard holds no text.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// A relative path is resolved against the process's working directory. Both failures throw with
// the path as the caller gave it.
void openWithDefaultApplication(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw std::runtime_error(QCoreApplication::translate("ui::Desktop", "Arquivo não encontrado: %1")
                                     .arg(path).toStdString());
    // A true result means the desktop accepted the request, not that the application managed to
    // show the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        throw std::runtime_error(QCoreApplication::translate("ui::Desktop", "Não foi possível abrir o arquivo %1")
                                     .arg(path).toStdString());
}

} // namespace ui
