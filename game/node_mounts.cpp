#include "game/node_mounts.h"

#include <algorithm>
#include <string>

#include "character/node.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/level.h"
#include "game/scenery_art.h"

namespace {

/// The rope is tied to the top of the node's ring, not its centre.
constexpr float kRingTop = 0.2f;
/// Width of the painted rope picture, world units.
constexpr float kRopePictureWidth = 0.1f;

}  // namespace

void NodeMounts::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "style", style);
    engine::Field(v, "anchorY", anchorY);
    engine::Field(v, "ropeWidth", ropeWidth);
    engine::Field(v, "ropeColor", ropeColor);
    engine::Field(v, "orderInLayer", orderInLayer);
}

void NodeMounts::Awake() {
    const engine::Object* root = object().parent();
    const Level* level = root ? root->GetComponent<Level>() : nullptr;
    if (!level) {
        engine::Log::Error("NodeMounts on " + object().Path() + ": its parent carries no Level");
        return;
    }
    for (size_t i = 0; i < level->listNodes.size(); ++i) {
        const Node* node = level->listNodes[i].Get();
        if (!node) continue;
        engine::Object* mount = object().CreateChild("Mount" + std::to_string(i));
        const engine::Vec3 at = node->transform().position();
        mount->transform().SetPosition(at);
        if (style == MountStyle::Rope) {
            AddRope(*mount, at.y);
        } else {
            AddPlate(*mount);
        }
    }
}

void NodeMounts::AddRope(engine::Object& mount, float nodeY) {
    // A one-unit rope picture standing on the ring, stretched up to the anchor.
    engine::Object* rope = mount.CreateChild("Rope");
    rope->transform().SetLocalPosition({0, kRingTop, 0});
    rope->transform().SetLocalScale({ropeWidth / kRopePictureWidth, std::max(anchorY - nodeY - kRingTop, 0.0f), 1});
    auto* line = rope->AddComponent<engine::SpriteRenderer>();
    line->SetSprite(FindSceneryArt("Rope"));
    line->SetColor(ropeColor);
    line->orderInLayer = orderInLayer;
    engine::Object* hook = mount.CreateChild("Hook");
    hook->transform().SetLocalPosition({0, anchorY - nodeY, 0});
    auto* sprite = hook->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(FindSceneryArt("Hook"));
    sprite->orderInLayer = orderInLayer + 1;
}

void NodeMounts::AddPlate(engine::Object& mount) {
    auto* sprite = mount.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(FindSceneryArt("Plate"));
    sprite->orderInLayer = orderInLayer;
}
