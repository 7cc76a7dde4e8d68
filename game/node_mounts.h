// What holds a level's grab nodes in place, drawn once when the level is created: a rope from each
// node up to a beam or a ceiling, or a metal plate bolting each node to a wall.
#pragma once

#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

enum class MountStyle { Rope = 0, Plate = 1 };

template <>
struct engine::EnumNames<MountStyle> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{{0, "Rope"}, {1, "Plate"}}};
};

/// On a child of a level's root. For every node of the root's Level.listNodes it makes one child
/// object at the node: a rope line with an eye bolt at `anchorY`, or a wall plate. The nodes must
/// not move afterwards (no grab node of a level moves).
class NodeMounts : public engine::Component {
    ENGINE_COMPONENT(NodeMounts)

    MountStyle style = MountStyle::Rope;
    /// World y where the ropes are tied (the underside of the beam or the ceiling).
    float anchorY = 7.4f;
    /// Rope width, world units, and colour.
    float ropeWidth = 0.07f;
    engine::Color ropeColor = engine::Color::Hex(0x8A6236);
    /// Drawing order of the mounts: below the grab nodes' pictures (3 and up).
    int orderInLayer = 2;

    void Fields(engine::FieldVisitor& v) override;
    /// Makes the mounts; logs an error when its parent carries no Level.
    void Awake() override;

private:
    void AddRope(engine::Object& mount, float nodeY);
    void AddPlate(engine::Object& mount);
};
