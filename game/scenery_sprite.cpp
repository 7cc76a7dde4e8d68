/*
 * Looks up the painted picture named by `art` when the component awakes and hands it to the
 * SpriteRenderer on the same object, logging an error that names the object when either is
 * missing.
 */
#include "game/scenery_sprite.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/scenery_art.h"

void SceneryArt::Fields(engine::FieldVisitor& v) { engine::Field(v, "art", art); }

void SceneryArt::Awake() {
    auto* renderer = object().GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Log::Error("SceneryArt on " + object().Path() + ": needs a SpriteRenderer on the same object");
        return;
    }
    auto sprite = FindSceneryArt(art);
    if (!sprite) {
        engine::Log::Error("SceneryArt on " + object().Path() + ": field \"art\": no scenery picture named \"" + art + "\"");
    }
    renderer->SetSprite(std::move(sprite));
}
