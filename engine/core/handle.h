// Weak handles: an index into a slot table plus a generation, so a reference to something destroyed
// reads as none and checking it costs one comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Component;

/// The process-wide slot table behind every handle. Main thread only.
class HandleRegistry {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  ///< 0 means none
        constexpr bool operator==(const Id&) const = default;
    };

    static Id Register(void* target);
    /// Every handle to `id` reads as none from now on.
    static void Release(Id id);
    static void* Resolve(Id id) {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.target : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    // Constant-initialized, so it is usable from any static initializer and outlives every object
    // made at run time; read inline, as resolving a handle is done all over every frame.
    static inline constinit std::vector<Slot> slots_{};
};

/// A handle without its target type; the field system and the cloner work on these.
class HandleBase {
public:
    constexpr HandleBase() = default;
    explicit constexpr HandleBase(HandleRegistry::Id id) : id_(id) {}

    HandleRegistry::Id id() const { return id_; }
    void SetId(HandleRegistry::Id id) { id_ = id; }
    void Reset() { id_ = {}; }
    bool IsAlive() const { return HandleRegistry::Resolve(id_) != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const HandleBase& o) const { return id_ == o.id_; }

protected:
    HandleRegistry::Id id_{};
};

/// A weak reference to an `Object` or a component of type T (or a subclass of T).
template <class T>
class Handle : public HandleBase {
public:
    static constexpr bool kIsComponent = !std::is_same_v<std::remove_const_t<T>, Object>;
    using Base = std::conditional_t<kIsComponent, Component, Object>;

    constexpr Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : HandleBase(target ? target->handleId() : HandleRegistry::Id{}) {}
    explicit Handle(HandleRegistry::Id id) : HandleBase(id) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : HandleBase(other.id()) {}

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(static_cast<Base*>(HandleRegistry::Resolve(id_))); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const T* p) const { return Get() == p; }
};

}  // namespace engine
