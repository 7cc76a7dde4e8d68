// A class-wide event of the SDK: handlers subscribe and unsubscribe by id and are raised in order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace QuillorySDK {

/// Main thread only. A handler may unsubscribe itself, or subscribe others, while it is raised; those
/// added during a raise hear the next one.
template <class... Args>
class QX_Event {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        handlers_.emplace_back(++nextId_, std::move(handler));
        return nextId_;
    }
    void Unsubscribe(int id) {
        for (auto& [hid, h] : handlers_) {
            if (hid == id) h = nullptr;
        }
    }
    bool HasSubscribers() const {
        for (const auto& [id, h] : handlers_) {
            if (h) return true;
        }
        return false;
    }
    void Invoke(Args... args) {
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Handler h = handlers_[i].second) h(args...);
        }
        std::erase_if(handlers_, [](const auto& e) { return !e.second; });
    }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace QuillorySDK
