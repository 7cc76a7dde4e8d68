// The character's first frame and its arms: two world-space lines and edge colliders from the
// shoulders to the hands, redrawn every frame without allocating.
#include <array>
#include <string>

#include "character/hand_controller.h"
#include "character/player_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/resource_library.h"

namespace {

constexpr float kArmWidthMultiplier = 0.1f;
constexpr float kArmEdgeRadius = 0.1f;

/// The arm's line and collider take world points, so their objects must sit on the world origin.
void PinToWorldOrigin(engine::Component* c) {
    if (!c) return;
    engine::Transform& t = c->transform();
    // Only x and y are cleared; the object keeps its own depth.
    t.SetPosition(engine::Vec3(0, 0, t.position().z));
    t.SetRotation(0);
}

void DrawArm(engine::LineRenderer* line, engine::EdgeCollider2D* edge, engine::Vec3 from, engine::Vec3 to) {
    // Start sets the count to 2; a line with any other count is left alone, so both indices
    // written here exist.
    if (line && line->positionCount() == 2) {
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
    if (edge) {
        const std::array<engine::Vec2, 2> points{from.xy(), to.xy()};
        edge->SetPoints(points);
    }
}

}  // namespace

void PlayerController::Start() {
    // Emptied first so that a repeated Start would not append the same materials again.
    materials.clear();
    for (size_t i = 0; i < materialNames.size(); ++i) {
        materials.push_back(engine::ResolveResourceField<engine::Material>(*this, "materials", materialNames[i]));
    }
    // A short list is only reported. SetArmMaterial ignores an index past the end, so the arms
    // then keep the material they have.
    if (materials.size() < 2) {
        engine::Log::Error("PlayerController on " + object().Path() + ": field \"materials\": needs 2 entries, has " +
                           std::to_string(materials.size()));
    }
    for (engine::LineRenderer* line : {leftRenderer.Get(), rightRenderer.Get()}) {
        if (!line) continue;
        PinToWorldOrigin(line);
        line->SetPositionCount(2);
        // The asset's widths are the arm's profile; the multiplier brings it to world size.
        line->startWidth *= kArmWidthMultiplier;
        // The widths are scaled in place, so this must run once per line: an asset width of 1
        // becomes 0.1, and a second pass would make it 0.01.
        line->endWidth *= kArmWidthMultiplier;
        // One rest colour serves both arms; when both lines exist, the right one's is kept, as it
        // comes last.
        restColor_ = line->GetColor();
    }
    for (engine::EdgeCollider2D* edge : {leftEdgeCollider2D.Get(), rightEdgeCollider2D.Get()}) {
        if (!edge) continue;
        PinToWorldOrigin(edge);
        edge->SetEdgeRadius(kArmEdgeRadius);
    }
    // Gives the edge colliders their real end points before they are enabled below, so they do not
    // enter the physics world with the points from the asset.
    UpdateArm();
    for (engine::EdgeCollider2D* edge : {leftEdgeCollider2D.Get(), rightEdgeCollider2D.Get()}) {
        if (edge) edge->SetEnabled(true);
    }
    std::vector<engine::Rigidbody2D*> bodies;
    object().GetComponentsInChildren<engine::Rigidbody2D>(bodies);
    // The list is a snapshot: bodies added under the character later are not in it.
    _rigidbody2Ds.assign(bodies.begin(), bodies.end());
}

void PlayerController::UpdateArm() {
    engine::Object* shoulder = body.Get();
    if (!shoulder) return;
    const engine::Vec3 b = shoulder->transform().position();
    const struct {
        engine::Object* end;
        engine::LineRenderer* line;
        engine::EdgeCollider2D* edge;
        HandController* hand;
    } arms[] = {{nodeLeftHand.Get(), leftRenderer.Get(), leftEdgeCollider2D.Get(), leftHand.Get()},
                {nodeRightHand.Get(), rightRenderer.Get(), rightEdgeCollider2D.Get(), rightHand.Get()}};
    for (const auto& arm : arms) {
        // An arm without an end point is skipped on its own; the other one is still drawn.
        if (!arm.end) continue;
        const engine::Vec3 e = arm.end->transform().position();
        DrawArm(arm.line, arm.edge, b, e);
        // Close to the body the direction would swing wildly and its length could approach zero,
        // so the hand keeps its last angle. With the body at (0, 0) and the hand at (3, 4), the
        // distance 5 passes the default 0.5 and the direction is (0.6, 0.8).
        if (arm.hand && engine::Vec2::Distance(e.xy(), b.xy()) > deltaRotate) {
            const engine::Vec3 d = e - b;
            const float len = d.Length();
            arm.hand->RotateHand(engine::Vec2(d.x / len, d.y / len));
        }
    }
}

void PlayerController::SetArmMaterial(size_t index) {
    if (index >= materials.size()) return;
    for (engine::LineRenderer* line : {leftRenderer.Get(), rightRenderer.Get()}) {
        // This runs every frame through Update, so a material already in place is not set again.
        if (line && line->material != materials[index]) line->SetMaterial(materials[index]);
    }
}

void PlayerController::ShowArmStrain(float armLimit) {
    // Past the first warning the arms blush further toward `strainColor` until the drop point.
    float strain = 0;
    // With the default fractions and a limit of 10, warning starts at 8 and the span is 10 * (0.95
    // + 0.25 - 0.8) = 4. Hands 10 apart give a strain of 0.5, and it reaches 1 at 12.
    const float span = armLimit * (limit2 + deltaLimitDrop - limit1);
    // A span of zero or less keeps the strain at 0 and so the rest colour, which also avoids
    // dividing by zero.
    if (span > 0) strain = engine::Clamp01((distanceTwoHands - armLimit * limit1) / span);
    const engine::Color tint = engine::Color::Lerp(restColor_, strainColor, strain);
    for (engine::LineRenderer* line : {leftRenderer.Get(), rightRenderer.Get()}) {
        if (line) line->SetColor(tint);
    }
}
