// One QApplication for a test executable, created on first use (offscreen in ctest).
#pragma once

#include <QApplication>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace test {

inline QApplication &qtApp()
{
    static int argc = 1;
    static char name[] = "compras-tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

} // namespace test
