// Runtime state of a physics component (Box2D pointers, registrations) that a copy must not share:
// cloning a live object copies the component's data fields, and its copy starts with fresh state.
#pragma once

namespace engine {

/// Wraps T so that copying yields a default-constructed T and assignment leaves the target as it is.
template <class T>
struct Unshared : T {
    Unshared() = default;
    Unshared(const Unshared&) : T() {}
    Unshared& operator=(const Unshared&) { return *this; }
    /// Back to the default state.
    void Reset() { static_cast<T&>(*this) = T(); }
};

}  // namespace engine
