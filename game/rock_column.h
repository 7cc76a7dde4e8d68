// A basalt column standing on the ground, its top at its object's place: what carries a trap or a
// prop that stands above the floor, so nothing that looks carried floats.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer2d.h"

namespace engine {
struct Sprite;
}

/// Draws the column from its top down to `groundY` out of three scenery pictures and, on Awake,
/// sizes the BoxCollider2D of its object (when it has one) to the same shape, so what falls on it
/// lands on it. The object must not move afterwards. Drawing order: the Renderer2D fields,
/// "orderInLayer" 4 by default, behind the traps and the character.
class RockColumn : public engine::Renderer2D {
    ENGINE_COMPONENT(RockColumn)

    RockColumn();

    /// World y of the ground the column stands on: the backdrops' ground line by default.
    float groundY = -5.2f;
    /// The solid box's width, world units (the pictures are 1.2 wide).
    float width = 1.1f;
    /// Scenery pictures: the top drum standing under the top face, one unit of the shaft (repeated
    /// and stretched to fit), the rubble at the foot.
    std::string top = "Rock/ColumnTop";
    std::string drum = "Rock/ColumnDrum";
    std::string foot = "Rock/ColumnFoot";

    void Fields(engine::FieldVisitor& v) override;
    /// Refuses a top that is not above `groundY`, a width that is not positive and picture names
    /// that are not scenery pictures.
    void CheckData(std::vector<engine::DataProblem>& out) override;
    void Awake() override;
    void Draw(engine::DrawContext& ctx) override;

    /// The column's height from the ground to its top face, world units (after Awake).
    float height() const { return height_; }

private:
    std::shared_ptr<engine::Sprite> top_, drum_, foot_;
    float height_ = 0;
    int drums_ = 0;
};
