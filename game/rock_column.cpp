/*
 * Draws a rock column and shapes its collider from one measurement, the distance from the object's
 * place down to groundY. CheckData reports bad field values; Awake turns the fields into sprites,
 * a height and a drum count; Draw then works from those results. Draw also reads the object's
 * current position, while the height, drum count and box stay as Awake left them, so moving the
 * object later would make picture and box disagree.
 */
#include "game/rock_column.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/scenery_art.h"

namespace {

/// About how tall one drum of the shaft is drawn; the shaft is split into whole drums.
constexpr float kDrumHeight = 0.8f;

}  // namespace

RockColumn::RockColumn() { orderInLayer = 4; }

void RockColumn::Fields(engine::FieldVisitor& v) {
    Renderer2D::Fields(v);
    engine::Field(v, "groundY", groundY);
    engine::Field(v, "width", width);
    engine::Field(v, "top", top);
    engine::Field(v, "drum", drum);
    engine::Field(v, "foot", foot);
}

void RockColumn::CheckData(std::vector<engine::DataProblem>& out) {
    const float y = transform().position().y;
    // Written as a negated comparison so that a NaN position or ground is reported too; the width
    // test below does the same.
    if (!(y > groundY)) {
        char what[96];
        std::snprintf(what, sizeof what, "the column's top (y %g) must be above its ground (y %g)", double(y), double(groundY));
        out.push_back({"groundY", what});
    }
    if (!(width > 0)) out.push_back({"width", "must be greater than 0"});
    for (const auto& [field, name] : {std::pair{"top", &top}, std::pair{"drum", &drum}, std::pair{"foot", &foot}}) {
        if (!IsSceneryArtName(*name)) out.push_back({field, "no scenery picture named \"" + *name + "\""});
    }
}

void RockColumn::Awake() {
    top_ = FindSceneryArt(top);
    drum_ = FindSceneryArt(drum);
    foot_ = FindSceneryArt(foot);
    height_ = std::max(0.0f, transform().position().y - groundY);
    // Rounds to the nearest whole drum: a height of 2.4 gives 3, and a height of 0.3 rounds to 0
    // and is raised to 1, which keeps Draw's division by drums_ valid.
    drums_ = std::max(1, static_cast<int>(std::lround(height_ / kDrumHeight)));
    if (auto* box = object().GetComponent<engine::BoxCollider2D>(); box && height_ > 0 && width > 0) {
        box->SetSize({width, height_});
        // The box is centred half the height below the object, so its upper face is at the
        // object's place: with the top at -2.8 and the ground at -5.2, its centre is at -4.0.
        box->SetOffset({0, -height_ * 0.5f});
    }
}

void RockColumn::Draw(engine::DrawContext& ctx) {
    if (height_ <= 0) return;
    const engine::Color white{1, 1, 1, 1};
    const engine::Vec2 at = transform().position().xy();
    // The shaft under the top drum, whole drums stretched a little to end on the ground.
    const float shaftTop = top_ ? at.y - top_->size().y * top_->pivot.y : at.y;
    if (drum_ && shaftTop > groundY) {
        ctx.batch->SetState(ctx.TextureFor(drum_->texture.get()), engine::BlendMode::Alpha);
        const float half = drum_->size().x * 0.5f, step = (shaftTop - groundY) / static_cast<float>(drums_);
        for (int i = 0; i < drums_; ++i) {
            const float y1 = shaftTop - step * static_cast<float>(i);
            engine::DrawSpriteRect(ctx, *drum_, {at.x - half, y1 - step}, {at.x + half, y1}, white);
        }
    }
    // Drawn after the shaft so that the top drum and the rubble cover its two ends. Each picture
    // has its own texture, hence a SetState for each.
    for (const auto& [picture, y] : {std::pair{&top_, at.y}, std::pair{&foot_, groundY}}) {
        const engine::Sprite* s = picture->get();
        if (!s) continue;
        const engine::Vec2 size = s->size(), min{at.x - size.x * s->pivot.x, y - size.y * s->pivot.y};
        ctx.batch->SetState(ctx.TextureFor(s->texture.get()), engine::BlendMode::Alpha);
        engine::DrawSpriteRect(ctx, *s, min, min + size, white);
    }
}
