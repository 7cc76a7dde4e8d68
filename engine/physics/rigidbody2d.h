// A 2D rigid body: static, kinematic or dynamic; the colliders on its object and children move with it.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/component.h"
#include "engine/physics/unshared.h"

class b2Body;

namespace engine {

class PhysicsWorld;

/// The values data files store.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{
        {{0, "Dynamic"}, {1, "Kinematic"}, {2, "Static"}}};
};

/// Force: applied over the next step (newtons). Impulse: an instant change of momentum (N·s).
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// The body is created from the object's world pose when the component is enabled, disabled with it
/// and destroyed with it. After each physics step a moving body writes its pose into its transform;
/// a transform changed by code before the step moves (teleports) the body to match.
/// Angles are degrees, counter-clockwise; angular velocities degrees per second.
class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;

    /// "bodyType", "simulated", "gravityScale", "mass", "useAutoMass", "linearDrag", "angularDrag",
    /// "freezeRotation".
    void Fields(FieldVisitor& v) override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    /// Switches the type at once and wakes the body.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// true: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic);
    /// A body that is not simulated takes no part in the world (no contacts, no motion).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// kg. With useAutoMass the mass comes from the colliders' densities instead.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool autoMass);
    /// Linear damping, 1/s.
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    /// The body's world position and rotation; setting them teleports the body and its transform now.
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    /// m/s, world space.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Moves the body to `position` during the next physics step. Kinematic: by a velocity of
    /// delta / dt for that one step (it pushes what it meets), restored afterwards. Dynamic: teleported
    /// when the step begins. Static: teleported now. The last call before a step wins.
    void MovePosition(Vec2 position);
    /// As MovePosition, for the rotation in degrees.
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void WakeUp();
    void Sleep();
    bool IsAwake() const;

    /// The Box2D body, or null while none exists (not yet enabled, no PhysicsWorld).
    b2Body* body() const { return state_.body; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Numbers past the physics range (physics_limits.h).
    void CheckData(std::vector<DataProblem>& out) override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    struct State {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        bool live = false;          ///< between OnEnable and OnDisable
        int depth = 0;              ///< parents above, so parents write their poses first
        Vec2 syncedPos{};           ///< the transform pose the body matches
        float syncedZ = 0;          ///< kept when the pose is written back
        float syncedRot = 0;
        uint32_t seenVersion = 0;   ///< the transform's version when syncedPos was read
        float writtenX = 0, writtenY = 0, writtenAngle = 0;  ///< the body pose the transform shows
        bool hasMovePosition = false, hasMoveRotation = false, moving = false;
        Vec2 movePosition{};
        float moveRotation = 0;
        float savedVx = 0, savedVy = 0, savedW = 0;
        Vec2 velocity{};            ///< kept until the body exists
        float angularVelocity = 0;
    };

    void CreateBody();
    void DestroyBody();
    /// Re-attaches the live colliders of this subtree that belong to this body.
    void AttachColliders();
    void ApplyMass();
    void Teleport(Vec2 position, float degrees);
    /// Teleports the body to its transform when code moved that since the body last matched it.
    void SyncFromTransform();
    /// Before the world step: follows a transform moved by code and starts a pending move.
    void PreStep(float dt);
    /// After the world step: ends a kinematic move and writes a changed pose into the transform.
    void PostStep();
    void WritePose();
    bool BodyEnabled() const { return simulated_ && state_.live; }

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Unshared<State> state_;
};

}  // namespace engine
