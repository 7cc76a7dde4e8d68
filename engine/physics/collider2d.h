// The base of every 2D collider: material, trigger flag, layer, attachment to a body, point queries.
// Each kind (box, circle, polygon, edge) only says which shapes it adds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/shape_xf.h"
#include "engine/physics/unshared.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Vec2;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

/// Number of collision layers; a layer is 0..31.
inline constexpr int kLayerCount = 32;
/// A mask that selects every layer.
inline constexpr int kAllLayers = -1;

/// A collider attaches to the Rigidbody2D on its object or its nearest parent that has one; without
/// one it is static on a body of its own that follows its transform. Its shapes are built from the
/// transform (lossy scale applied) when it is enabled and rebuilt when a field changes through a setter.
/// Shapes exist only while the component is enabled on an active object and a PhysicsWorld runs.
/// Every step checks the pose of a collider that is static on its own, and the place on its body of a
/// collider on a child object of the body; a collider on its body's own object keeps the scale it was
/// built with until Rebuild(). Moving a collider or a body to another parent does not re-attach it.
class Collider2D : public Component {
public:
    static constexpr const char* kTypeName = "Collider2D";

    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    /// "isTrigger", "density", "friction", "bounciness", "offset", "layer".
    void Fields(FieldVisitor& v) override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// kg per square metre; used when the body's mass comes from its colliders.
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    /// Restitution, 0 (no bounce) .. 1.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    /// Shifts the shape in the collider's own space (before scale and rotation).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// 0..31; see Physics2D::IgnoreLayerCollision.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    /// The body this collider moves with, or null when it is static on its own.
    Rigidbody2D* attachedRigidbody() const { return state_.rigidbody; }
    /// True while the collider has shapes in the world.
    bool isBuilt() const { return !state_.fixtures.empty(); }
    /// Still counts for the contacts of the step being delivered: built, or taken out of the world
    /// by a handler of that same delivery (those contacts were found while it was in).
    bool isInStepContacts() const;

    /// The point of this collider nearest to `point` (world space); `point` itself when it lies
    /// inside. Without shapes (disabled, no world) returns `point`.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Whether the world point lies inside (or on) this collider.
    bool OverlapPoint(Vec2 point) const;
    /// Whether the two colliders touched as of the last physics step.
    bool IsTouching(const Collider2D& other) const;
    /// Rebuilds the shapes from the fields and the transform now; use after moving a collider that sits
    /// on a child object of its body, or after editing a kind's fields directly.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Numbers past the physics range, and a shape that reaches past it in the world.
    void CheckData(std::vector<DataProblem>& out) override;

protected:
    /// How far the kind's shape reaches from the collider's offset, in its own units, and the field
    /// that sets it; for the load-time range check.
    virtual float LocalExtent() const = 0;
    virtual const char* ExtentField() const = 0;
    /// Adds this kind's shapes through `b`, which maps collider-local points to the body.
    virtual void BuildShapes(ShapeBuilder& b) = 0;
    /// The rounding around the core shapes that point queries include (a box's edge radius).
    virtual float QueryRadius() const { return 0; }
    /// Updates the existing shapes in place when only their geometry changed; false: rebuild them.
    virtual bool UpdateShapesInPlace() { return false; }
    /// After an in-place shape update: refreshes the body's broad-phase entries and wakes what touches.
    void ShapesMoved();
    /// Rebuilds when live: the common tail of every setter.
    void FieldChanged();

    b2Body* builtBody() const { return state_.body; }
    const std::vector<b2Fixture*>& fixtures() const { return state_.fixtures; }
    const ShapeXf& shapeXf() const { return state_.xf; }

private:
    friend class ShapeBuilder;
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactFilter;
    friend class KinematicTriggers;
    friend class ContactListener;

    struct State {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;            ///< the body the fixtures are on
        Rigidbody2D* rigidbody = nullptr;  ///< null: `body` is this collider's own static body
        std::vector<b2Fixture*> fixtures;
        ShapeXf xf;
        Vec2 syncedPos{};      ///< own body: the transform pose the body matches
        float syncedRot = 0;
        uint32_t seenVersion = 0;  ///< the transform's version when the pose and the map were taken
        bool live = false;     ///< between OnEnable and OnDisable
        bool builtTrigger = false;
        bool tracked = false;  ///< in the world's per-step pose check
        bool triggerDirty = false;
        uint32_t triggerPass = 0;
        int64_t offInDelivery = -1;  ///< the step whose contact delivery took this collider out
        int ignoredPairs = 0;
    };

    void Build();
    void Teardown();
    /// Destroys the fixtures only (the body is going away or being replaced).
    void DropFixtures();
    void ForgetFixture(b2Fixture* f);
    Rigidbody2D* FindRigidbody() const;
    /// Per step, before the world step: follows the transform when this collider's pose is its own and
    /// updates shapes whose place on the body changed; false when the shapes must be rebuilt.
    bool SyncPose();
    /// Wakes what touches the body and queues this collider for the kinematic trigger pass.
    void Moved();

    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    Vec2 offset_{};
    int layer_ = 0;
    Unshared<State> state_;
};

}  // namespace engine
