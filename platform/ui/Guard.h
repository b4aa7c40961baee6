// Keeps exceptions from crossing Qt's event loop. Every handler bound to a signal runs
// inside `guarded`, which passes an escaping exception to the installed error handler
// and swallows the silent abort (db::SilentAbort) that a handler raises to stop quietly.
#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

using ErrorHandler = std::function<void(std::exception_ptr)>;

// Installs the handler that receives escaping exceptions and returns the previous one;
// an empty handler restores the default, which shows the error's text through Dialogs
// as an "Erro" message.
ErrorHandler setErrorHandler(ErrorHandler handler);
// Passes an exception to the installed handler (the silent abort is dropped here). A
// handler that throws itself is answered with the default one; nothing escapes.
void handleException(std::exception_ptr e) noexcept;
// The text a person reads for an exception: the server's or the layer's message.
QString exceptionText(std::exception_ptr e);
// Whether the exception is the silent abort.
bool isSilentAbort(std::exception_ptr e);

template <typename F>
void guarded(F &&f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        handleException(std::current_exception());
    }
}

namespace detail {
// A slot that runs its function inside the guard. The function may take the signal's
// arguments or none.
template <typename F>
struct GuardedSlot {
    F f;
    template <typename... Args>
    void operator()(Args &&...args)
    {
        guarded([&] {
            if constexpr (std::is_invocable_v<F &, Args...>)
                std::invoke(f, std::forward<Args>(args)...);
            else
                std::invoke(f);
        });
    }
};
} // namespace detail

// connect(sender, signal, context, f) with `f` run inside the guard. `f` is a callable
// or a member function of `context` (such as &TF_X::B_NovoClick).
template <typename Sender, typename Signal, typename Context, typename F>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, Context *context, F f,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<F>) {
        auto call = [context, f](auto &&...args) {
            if constexpr (std::is_invocable_v<F, Context *, decltype(args)...>)
                (context->*f)(std::forward<decltype(args)>(args)...);
            else
                (context->*f)();
        };
        return QObject::connect(sender, signal, context, detail::GuardedSlot<decltype(call)>{std::move(call)}, type);
    } else {
        return QObject::connect(sender, signal, context, detail::GuardedSlot<F>{std::move(f)}, type);
    }
}

} // namespace ui
