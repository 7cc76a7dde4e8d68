// A grab point of a level: whether a hand holds it, its highlight as the drop target, the landing
// burst, and the fade-out at the end of a game.
#pragma once

#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

/// Kind of grab point; both hands on Finish nodes make the character let go by itself.
enum class NodeType { Normal = 0, Finish = 1 };

template <>
struct engine::EnumNames<NodeType> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{{0, "Normal"}, {1, "Finish"}}};
};

class Node : public engine::Component {
    ENGINE_COMPONENT(Node)

    NodeType nodeType = NodeType::Normal;
    /// A hand holds this node or is gliding onto it.
    bool hasHand = false;
    /// Shown while this node is the dragged hand's drop target.
    engine::Handle<engine::Object> focus;
    /// Holds the landing particle effect; activated when a hand lands.
    engine::Handle<engine::Object> handed;
    /// Shown exactly while no hand holds the node (re-applied every frame).
    engine::Handle<engine::SpriteRenderer> render;
    /// The node's own picture, found on the node's object when the node is created.
    engine::Handle<engine::SpriteRenderer> nodeRenderer;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    /// Shows or hides the drop-target highlight.
    void Focus(bool isFocus);
    /// Activates `handed` and plays the first particle effect on it or its children.
    void ShowHanded();
    /// Shows or hides `render` until the next frame's rule overrides it.
    void ShowHandRenderer(bool value);
    bool HasHand() const { return hasHand; }
    void SetHasHand(bool value) { hasHand = value; }
    NodeType GetNodeType() const { return nodeType; }
    /// Hides the highlight and fades `nodeRenderer` and `render` to alpha 0 over `time` seconds.
    void Fadeout(float time);
};
