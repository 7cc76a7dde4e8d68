// Base of the level's traps: the strike on contact, the break, and what the level runtime asks of
// every trap.
#pragma once

#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

enum class TrapType { Normal = 0, TrapAnim = 1, TrapSawBlade = 2, TrapPhysics = 3, TrapSawBlade2 = 4 };

template <>
struct engine::EnumNames<TrapType> {
    static constexpr std::array<std::pair<int, const char*>, 5> kNames{
        {{0, "Normal"}, {1, "TrapAnim"}, {2, "TrapSawBlade"}, {3, "TrapPhysics"}, {4, "TrapSawBlade2"}}};
};

/// Kinds override the virtual operations they need; the base ones switch the trigger off or do nothing.
class Trap : public engine::Component {
public:
    static constexpr const char* kTypeName = "Trap";

    TrapType trapType = TrapType::Normal;
    /// The trap has been triggered; never cleared.
    bool isTrapActivated = false;
    /// The trigger that detects the character; the first 2D collider on the trap's object.
    engine::Handle<engine::Collider2D> _collider2D;
    /// The trap has been broken; never cleared.
    bool hasBroken = false;

    void Fields(engine::FieldVisitor& v) override;
    /// Looks up `_collider2D`.
    void Awake() override;
    /// A body part ("Player") always strikes; a hand ("Hand") only an armed trap.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The trap has struck: its trigger goes off.
    virtual void ActiveTrap();
    /// The level is being won: the trap stops being dangerous.
    virtual void Deactivate();
    /// Stops (true) or resumes (false) the trap's movement.
    virtual void Pause(bool value) { (void)value; }
    /// Disappears with the break effect, once.
    void Broken();

protected:
    /// A copy of one of the game controller's effect templates under the current level's root, so
    /// it goes with the level.
    static void SpawnEffect(const engine::Handle<engine::Object>& effect, engine::Vec3 at);
};
