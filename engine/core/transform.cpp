#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // A dirty transform's subtree is dirty already, so the walk stops there.
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    for (const auto& child : owner_.children()) child->transform().MarkDirty();
}

void Transform::Refresh() const {
    if (!dirty_) return;
    const Object* parent = owner_.parent();
    if (!parent) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        const Transform& p = parent->transform();
        p.Refresh();
        const Vec2 scaled{localPosition_.x * p.worldScale_.x, localPosition_.y * p.worldScale_.y};
        const Vec2 rotated = scaled.Rotated(p.worldRotation_);
        worldPosition_ = {p.worldPosition_.x + rotated.x, p.worldPosition_.y + rotated.y,
                          p.worldPosition_.z + localPosition_.z};
        worldRotation_ = p.worldRotation_ + localRotation_;
        worldScale_ = {p.worldScale_.x * localScale_.x, p.worldScale_.y * localScale_.y,
                       p.worldScale_.z * localScale_.z};
    }
    dirty_ = false;
}

Vec3 Transform::position() const {
    Refresh();
    return worldPosition_;
}

float Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

void Transform::SetPosition(Vec3 world) {
    const Object* parent = owner_.parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    const Transform& p = parent->transform();
    const Vec2 local = p.InverseTransformPoint(world.xy());
    SetLocalPosition({local.x, local.y, world.z - p.position().z});
}

void Transform::SetRotation(float worldDegrees) {
    const Object* parent = owner_.parent();
    SetLocalRotation(parent ? worldDegrees - parent->transform().rotation() : worldDegrees);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Refresh();
    const Vec2 scaled{local.x * worldScale_.x, local.y * worldScale_.y};
    return worldPosition_.xy() + scaled.Rotated(worldRotation_);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Refresh();
    const Vec2 unrotated = (world - worldPosition_.xy()).Rotated(-worldRotation_);
    const float sx = worldScale_.x != 0 ? worldScale_.x : 1, sy = worldScale_.y != 0 ? worldScale_.y : 1;
    return {unrotated.x / sx, unrotated.y / sy};
}

}  // namespace engine
