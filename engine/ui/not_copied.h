// A component member that a copy (a clone from a template) does not take over.
#pragma once

namespace engine {

/// Holds run-time state (views made, pointers, counters) that belongs to one component instance:
/// a copy starts from T's default value.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

private:
    T value_{};
};

}  // namespace engine
