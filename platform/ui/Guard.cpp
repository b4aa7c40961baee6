// The installed error handler and its default.
#include "Guard.h"
#include "Dialogs.h"

#include "DatabaseError.h"

#include <QCoreApplication>

namespace ui {

namespace {
// Decides what becomes of an exception that reached the event loop. handleException drops the
// silent abort and gives the rest to the handler kept in installed(), or to the default one, which
// shows exceptionText. The type tests work by rethrowing the pointer, so it must not be null.
void defaultHandler(std::exception_ptr e)
{
    error(exceptionText(e));
}

ErrorHandler &installed()
{
    static ErrorHandler h;
    return h;
}
} // namespace

ErrorHandler setErrorHandler(ErrorHandler handler)
{
    auto previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

bool isSilentAbort(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const db::SilentAbort &) {
        return true;
    } catch (...) {
        return false;
    }
}

QString exceptionText(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const db::DatabaseError &x) {
        return x.message();
    } catch (const db::UsageError &x) {
        return x.message();
    } catch (const std::exception &x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QCoreApplication::translate("ui::Guard", "Erro desconhecido.");
    }
}

void handleException(std::exception_ptr e) noexcept
{
    // The null test has to come first: isSilentAbort rethrows, and rethrowing a null exception_ptr
    // is undefined.
    if (!e || isSilentAbort(e))
        return;
    try {
        if (auto &h = installed())
            h(e);
        else
            defaultHandler(e);
        return;
    } catch (...) {
        // The handler itself failed: the error must still be seen, and nothing may
        // leave the event loop.
    }
    // A failure here is swallowed too, since an exception leaving a noexcept function would end
    // the program.
    try {
        defaultHandler(e);
    } catch (...) {
    }
}

} // namespace ui
