// Override cursors nest, so nested hourglasses restore correctly.
#include "HourGlass.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

HourGlass::HourGlass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

HourGlass::~HourGlass()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
