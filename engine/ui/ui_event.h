// A list of listeners called one after another: the click of a button, the change of a toggle.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Listeners run in the order they were added. One added while the event runs waits for the next
/// time; one removed while it runs is not called any more. A copy starts empty, because listeners
/// capture the objects of the original (a cloned button binds its own).
/// A listener must not destroy the event's owner at once (use the end-of-frame Destroy).
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    /// Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        entries_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (Entry& e : entries_) {
            if (e.id == id) e.fn = nullptr;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.fn = nullptr;
        Compact();
    }
    void Invoke(Args... args) {
        ++invoking_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (!entries_[i].fn) continue;
            // A copy: the listener may add listeners and so move the list.
            Listener fn = entries_[i].fn;
            fn(args...);
        }
        --invoking_;
        Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const Entry& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
