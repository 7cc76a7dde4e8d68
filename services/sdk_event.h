// An outside SDK's event: handlers added and removed by id, raised on the main thread.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace services {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id for Remove.
    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool HasHandlers() const { return !handlers_.empty(); }

    /// Calls every handler added before the call, in the order they were added; a handler may add
    /// or remove handlers.
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace services
