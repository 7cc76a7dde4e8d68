/*
 * Works out once where each grab node's mount goes and then draws the mounts from that stored
 * list. Awake reads the nodes from the Level on the parent object, looks up the pictures and fills
 * the list according to the style; Draw uses only the list and the pictures. A change to style,
 * anchorY or the nodes' positions after Awake therefore does not move the mounts. A picture that
 * was not found is left out of the drawing.
 */
#include "game/node_mounts.h"

#include "character/node.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/level.h"
#include "game/scenery_art.h"
#include "level_elements/features/moving_platform.h"

namespace {

/// The rope is tied to the top of the node's ring, not its centre.
constexpr float kRingTop = 0.2f;

}  // namespace

NodeMounts::NodeMounts() { orderInLayer = 2; }

void NodeMounts::Fields(engine::FieldVisitor& v) {
    Renderer2D::Fields(v);
    engine::Field(v, "style", style);
    engine::Field(v, "anchorY", anchorY);
    engine::Field(v, "ropeWidth", ropeWidth);
    engine::Field(v, "ropeColor", ropeColor);
}

namespace {

// Starts at the node's parent and climbs to the top, so a platform at any height above the node
// counts.
bool CarriedByPlatform(const Node& node) {
    for (const engine::Object* o = node.object().parent(); o; o = o->parent()) {
        if (o->GetComponent<MovingPlatform>()) return true;
    }
    return false;
}

}  // namespace

void NodeMounts::Awake() {
    const engine::Object* root = object().parent();
    const Level* level = root ? root->GetComponent<Level>() : nullptr;
    if (!level) {
        engine::Log::Error("NodeMounts on " + object().Path() + ": its parent carries no Level");
        return;
    }
    rope_ = FindSceneryArt("Rope");
    hook_ = FindSceneryArt("Hook");
    plate_ = FindSceneryArt("Plate");
    // Starting from an empty list keeps a repeated Awake from doubling the mounts.
    mounts_.clear();
    for (const auto& h : level->listNodes) {
        const Node* node = h.Get();
        // A node a platform carries hangs from the platform's own bracket.
        if (!node || CarriedByPlatform(*node)) continue;
        const engine::Vec2 at = node->transform().position().xy();
        if (style == MountStyle::Rope) {
            // With the default anchorY of 5.2, a node at y = 3 gets its foot at 3.2 and so a rope
            // 2 units long.
            mounts_.push_back({{at.x, at.y + kRingTop}, anchorY});
        } else {
            // Plates are drawn around foot alone; top is merely given the node's own height.
            mounts_.push_back({at, at.y});
        }
    }
}

void NodeMounts::Draw(engine::DrawContext& ctx) {
    const engine::Color white{1, 1, 1, 1};
    if (style == MountStyle::Plate) {
        if (!plate_) return;
        // The texture is set once for the whole loop, since all mounts share one picture.
        ctx.batch->SetState(ctx.TextureFor(plate_->texture.get()), engine::BlendMode::Alpha);
        const engine::Vec2 half = plate_->size() * 0.5f;
        for (const Mount& m : mounts_) engine::DrawSpriteRect(ctx, *plate_, m.foot - half, m.foot + half, white);
        return;
    }
    if (rope_) {
        ctx.batch->SetState(ctx.TextureFor(rope_->texture.get()), engine::BlendMode::Alpha);
        for (const Mount& m : mounts_) {
            // A node whose ring top reaches anchorY or higher gets no rope: at y = 5.1 the foot
            // would be 5.3, above 5.2, and the rectangle would be upside down. Its hook is still
            // drawn.
            if (m.top > m.foot.y) engine::DrawSpriteRect(ctx, *rope_, {m.foot.x - ropeWidth * 0.5f, m.foot.y}, {m.foot.x + ropeWidth * 0.5f, m.top}, ropeColor);
        }
    }
    // Hooks come after the ropes so that they cover the ropes' upper ends.
    if (hook_) {
        ctx.batch->SetState(ctx.TextureFor(hook_->texture.get()), engine::BlendMode::Alpha);
        const engine::Vec2 half = hook_->size() * 0.5f;
        for (const Mount& m : mounts_) {
            const engine::Vec2 at{m.foot.x, m.top};
            engine::DrawSpriteRect(ctx, *hook_, at - half, at + half, white);
        }
    }
}
