// Files handed to the desktop: each in a fresh private folder, never written through a
// link that someone placed in the shared temporary folder.
#include "PrivateTempFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Writes three files through writePrivateTempFile while TMPDIR points at a prepared folder that
// holds a link under one of the requested names, then inspects the paths, modes and contents. The
// link and the variable must be in place before the calls. The variable is put back before the
// next check, so that a failing ASSERT cannot leave it changed for later tests.
TEST(PrivateTempFileTest, EachFileGoesNewIntoAFolderOnlyItsOwnerReaches)
{
    // A shared temporary folder where another user has already planted links under the
    // names an attachment may come with.
    QTemporaryDir compartilhada;
    ASSERT_TRUE(compartilhada.isValid());
    const QString alvo = compartilhada.filePath(QStringLiteral("segredo.txt"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intocado");
    }
    ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(),
                        QFile::encodeName(compartilhada.filePath(QStringLiteral("proposta.pdf"))).constData()),
              0);
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(compartilhada.path()));

    const QString a = ui::writePrivateTempFile(QStringLiteral("proposta.pdf"), "%PDF-1 um");
    // The folder steps are dropped whichever slash they use, which leaves proposta.pdf; the bare
    // ".." below leaves no name at all and becomes anexo.
    const QString b = ui::writePrivateTempFile(QStringLiteral("..\\..\\pasta/proposta.pdf"), "%PDF-1 dois");
    const QString c = ui::writePrivateTempFile(QStringLiteral(".."), "x");

    // A null value means the variable was not set, which differs from set but empty, so it is
    // removed rather than set to nothing.
    if (tmpAntes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAntes);

    QFile s(alvo);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), "intocado") << "the planted link was not followed";
    for (const QString &p : {a, b}) {
        const QFileInfo f(p);
        EXPECT_EQ(f.fileName(), QStringLiteral("proposta.pdf"));
        EXPECT_FALSE(f.isSymLink());
        // section drops the last path component: for /tmp/s/x it gives /tmp/s, so the new folder
        // must lie directly in the shared one.
        EXPECT_EQ(f.dir().absolutePath().section(u'/', 0, -2), QDir(compartilhada.path()).absolutePath());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(f.absolutePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p.toStdString();
        ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        // The mask keeps only the bits of group and others, so the owner's own bits are left open.
        EXPECT_EQ(st.st_mode & 0077, 0u) << p.toStdString();
    }
    EXPECT_NE(QFileInfo(a).absolutePath(), QFileInfo(b).absolutePath()) << "a folder of its own each time";
    QFile fa(a), fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    EXPECT_EQ(fa.readAll(), "%PDF-1 um");
    EXPECT_EQ(fb.readAll(), "%PDF-1 dois");
    EXPECT_EQ(QFileInfo(c).fileName(), QStringLiteral("anexo"));
}
