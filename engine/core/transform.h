// Position, rotation and scale of a scene object, local to its parent, with cached world values.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Object;

/// A 2D transform: position (z orders drawing only), rotation in degrees counter-clockwise about z,
/// scale. World values compose through the parents and are cached until something above changes.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    float rotation() const;
    /// The scale seen in the world: the product of the scales above and this one.
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(float worldDegrees);

    /// Maps a point from this transform's local space to the world and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Object& object() const { return owner_; }

    /// Grows when the world pose changes (this transform's or a parent's) after it was last computed.
    /// Read the pose, then keep the version: while the version stays the same, so does the pose.
    uint32_t version() const { return version_; }

private:
    friend class Object;
    friend class Scene;
    void MarkDirty();
    void Refresh() const;

    Object& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    uint32_t version_ = 0;
    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace engine
