// The base of every behaviour attached to a scene object, with the engine's callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {

class Object;
class Transform;
class Collider2D;
struct Collision2D;

/// A loaded value a component cannot work with although it read well: the field and why.
struct DataProblem {
    std::string field;
    std::string what;
};

/// Declares a component kind: its type name for data files and its clone operation.
/// Put it first in the class body; it leaves the access at public.
/// It also tells the scene, once for the class, which per-frame phases the class overrides.
#define ENGINE_COMPONENT(Type)                                                                         \
public:                                                                                                \
    static constexpr const char* kTypeName = #Type;                                                    \
    const char* TypeName() const override { return kTypeName; }                                        \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); } \
    uint8_t OverriddenPhases() const override {                                                        \
        return ::engine::Component::PhaseMask<decltype(&Type::Update), decltype(&Type::LateUpdate),    \
                                              decltype(&Type::FixedUpdate),                            \
                                              decltype(&Type::OnTriggerStay2D)>();                     \
    }

/// Callback order over one frame (see Runtime::Frame): FixedUpdate and contacts, Start (once, before the
/// first Update), Update, routines and tweens, late starts, LateUpdate, end-of-frame destruction.
///
/// A component added during the Update phase gets its Start at the beginning of the next frame's
/// Update phase; one added earlier in a frame (input, physics, contacts) gets it in the same frame;
/// one added by a routine, a tween or a system after the Update phase gets its Start and first Update
/// in the late starts, so it is never drawn before it has started.
/// Awake and OnEnable run when the component is added to an active object (or when its object first
/// becomes active), never on objects of a detached template.
class Component {
public:
    Component() = default;
    /// Copies data only: the copy belongs to no object until it is attached.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// Declares the data fields (see fields.h).
    virtual void Fields(FieldVisitor&) {}
    /// Adds to `out` the loaded values this component cannot work with (a size past what physics
    /// takes); the template loader reports each as a load error. Called on the detached template once
    /// its tree is built, so transforms are final. The default finds none.
    virtual void CheckData(std::vector<DataProblem>& out) { (void)out; }

    Object& object() const { return *object_; }
    Transform& transform() const;
    Handle<Component> handle() const { return Handle<Component>(handleId_); }
    HandleRegistry::Id handleId() const { return handleId_; }

    bool enabled() const { return enabled_; }
    /// Calls OnEnable or OnDisable when the effective state changes.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }
    bool isDestroyed() const { return destroyed_; }
    /// False when the class keeps the empty default OnTriggerStay2D: it does not listen to stays.
    bool hearsTriggerStay() const { return (phases_ & kTriggerStayPhase) != 0; }

    // The per-frame phases, as bits of OverriddenPhases.
    static constexpr uint8_t kUpdatePhase = 1, kLateUpdatePhase = 2, kFixedUpdatePhase = 4, kTriggerStayPhase = 8;
    static constexpr uint8_t kAllPhases = kUpdatePhase | kLateUpdatePhase | kFixedUpdatePhase | kTriggerStayPhase;
    /// The phases whose callback the class overrides; the scene (and the contact delivery) never
    /// visits a component for the others. ENGINE_COMPONENT works it out from the class; a class
    /// without it is taken to override all of them.
    virtual uint8_t OverriddenPhases() const { return kAllPhases; }
    /// The bits for a class, given the types of `&Type::Update`, `&Type::LateUpdate`,
    /// `&Type::FixedUpdate` and `&Type::OnTriggerStay2D`: a member still declared by Component means
    /// no class between it and Type overrides it.
    template <class U, class L, class F, class S>
    static constexpr uint8_t PhaseMask() {
        return (std::is_same_v<U, void (Component::*)()> ? 0 : kUpdatePhase) |
               (std::is_same_v<L, void (Component::*)()> ? 0 : kLateUpdatePhase) |
               (std::is_same_v<F, void (Component::*)()> ? 0 : kFixedUpdatePhase) |
               (std::is_same_v<S, void (Component::*)(Collider2D&)> ? 0 : kTriggerStayPhase);
    }

    // Callbacks; the defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    HandleRegistry::Id handleId_{};
    size_t liveIndex_ = SIZE_MAX;  ///< slot in the scene's list of awake components
    uint64_t wakeOrder_ = 0;       ///< rank among the scene's components by the time they woke
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  ///< OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    uint8_t phases_ = 0;  ///< OverriddenPhases, read once when it is attached
    bool ticking_ = false;  ///< in the scene's per-frame lists of its phases
};

}  // namespace engine
