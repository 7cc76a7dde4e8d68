// What holds a level's grab nodes in place: a rope from each node up to a beam or a ceiling, or a
// metal plate bolting each node to a wall. One renderer draws them all.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/renderer2d.h"

namespace engine {
struct Sprite;
}

enum class MountStyle { Rope = 0, Plate = 1 };

template <>
struct engine::EnumNames<MountStyle> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{{0, "Rope"}, {1, "Plate"}}};
};

/// On a child of a level's root. Takes the places of the root's Level.listNodes when it is created
/// and draws, for each, a rope up to `anchorY` with an eye bolt there, or a wall plate under the
/// node. The nodes must not move afterwards; nodes carried by a moving platform get no mount. Drawing order: the
/// Renderer2D fields, "orderInLayer" 2 by default, below the grab nodes' pictures.
class NodeMounts : public engine::Renderer2D {
    ENGINE_COMPONENT(NodeMounts)

    /// One node's mount, world units: a rope from `foot` up to `top`, or a plate centred on `foot`.
    struct Mount {
        engine::Vec2 foot;
        float top = 0;
    };

    NodeMounts();

    MountStyle style = MountStyle::Rope;
    /// World y where the ropes are tied (the underside of the beam or the ceiling).
    float anchorY = 5.2f;
    /// Rope width, world units, and its colour (the rope picture is pale and takes this tint).
    float ropeWidth = 0.07f;
    engine::Color ropeColor = engine::Color::Hex(0x8A6236);

    void Fields(engine::FieldVisitor& v) override;
    /// Places the mounts and finds the pictures; logs an error when its parent carries no Level.
    void Awake() override;
    void Draw(engine::DrawContext& ctx) override;

    const std::vector<Mount>& mounts() const { return mounts_; }

private:
    std::vector<Mount> mounts_;
    std::shared_ptr<engine::Sprite> rope_, hook_, plate_;
};
