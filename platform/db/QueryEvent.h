// The events a query raises (before/after open, post, delete...): a list of listeners,
// run in the order they were added, so that a base screen and the screen derived from
// it can both listen to one event without one replacing the other.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace db {

template <typename... Args>
class EventList {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a listener; the number returned removes it again.
    int add(Handler h)
    {
        m_handlers.push_back({++m_serial, std::move(h)});
        return m_serial;
    }
    EventList &operator+=(Handler h)
    {
        add(std::move(h));
        return *this;
    }
    void remove(int id)
    {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
            if (it->first == id) {
                m_handlers.erase(it);
                return;
            }
    }
    void clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    explicit operator bool() const { return !m_handlers.empty(); }
    int size() const { return int(m_handlers.size()); }

    // Runs every listener; one that throws stops the rest and the operation.
    void operator()(Args... args) const
    {
        // A listener may add or remove listeners while the event runs.
        const auto snapshot = m_handlers;
        for (const auto &h : snapshot)
            if (h.second)
                h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_serial = 0;
};

} // namespace db
