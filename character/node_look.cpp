/*
 * Reads the node's kind once at start and sets the matching sprites on its two renderers. It
 * relies on Node::Awake having found nodeRenderer, and a later change of the kind does not change
 * the pictures.
 */
#include "character/node_look.h"

#include "character/node.h"
#include "engine/core/object.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite_renderer.h"

void NodeLook::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "normalBase", normalBase);
    engine::Field(v, "normalRing", normalRing);
    engine::Field(v, "finishBase", finishBase);
    engine::Field(v, "finishRing", finishRing);
}

void NodeLook::Start() {
    const Node* node = object().GetComponent<Node>();
    // Without a Node on the same object the sprites stay as they were.
    if (!node) return;
    // Every kind other than Finish falls back to the normal pair.
    const bool finish = node->GetNodeType() == NodeType::Finish;
    // Base and ring are handled separately, so a node lacking one renderer still gets the other
    // picture.
    if (engine::SpriteRenderer* base = node->nodeRenderer.Get()) {
        base->SetSprite(engine::ResolveResourceField<engine::Sprite>(*this, finish ? "finishBase" : "normalBase",
                                                                    finish ? finishBase : normalBase));
    }
    if (engine::SpriteRenderer* ring = node->render.Get()) {
        ring->SetSprite(engine::ResolveResourceField<engine::Sprite>(*this, finish ? "finishRing" : "normalRing",
                                                                    finish ? finishRing : normalRing));
    }
}
