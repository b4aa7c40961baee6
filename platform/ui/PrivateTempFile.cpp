// Private folders for files handed to the desktop; see PrivateTempFile.h.
#include "PrivateTempFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// The folders made in this process, removed with it (the desktop's viewer may still
// be reading a file while the person works).
std::vector<std::unique_ptr<QTemporaryDir>> &pastas()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> todas;
    return todas;
}

} // namespace

QString writePrivateTempFile(const QString &fileName, const QByteArray &bytes)
{
    QString nome = QFileInfo(QString(fileName).replace(u'\\', u'/')).fileName();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome = QStringLiteral("anexo");

    // mkdtemp: a new folder with a name no one could guess in advance, mode 0700.
    auto pasta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("orben-XXXXXX")));
    if (!pasta->isValid())
        throw std::runtime_error(QCoreApplication::translate("ui::PrivateTempFile", "Não foi possível criar uma pasta temporária: %1").arg(pasta->errorString()).toStdString());
    ::chmod(QFile::encodeName(pasta->path()).constData(), S_IRWXU);
    const QString caminho = pasta->filePath(nome);

    const int fd = ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw std::runtime_error(QCoreApplication::translate("ui::PrivateTempFile", "Não foi possível gravar o arquivo %1: %2")
                                     .arg(caminho, QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString());
    qsizetype feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int e = errno;
            ::close(fd);
            throw std::runtime_error(QCoreApplication::translate("ui::PrivateTempFile", "Não foi possível gravar o arquivo %1: %2")
                                         .arg(caminho, QString::fromLocal8Bit(std::strerror(e)))
                                         .toStdString());
        }
        feito += n;
    }
    ::close(fd);
    static std::mutex trava;
    std::lock_guard<std::mutex> guarda(trava);
    pastas().push_back(std::move(pasta));
    return caminho;
}

} // namespace ui
