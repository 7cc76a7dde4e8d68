// One of the character's two hands: chases its drag point while the finger moves it, glides onto
// a grab node, stays pinned to its node after every frame, and shows its dragged and trap-hit looks.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class Object;
class ClipAnimation;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class Node;
class PlayerController;

/// Which hand; informative only.
enum class HandMode { LEFT = 0, RIGHT = 1 };

template <>
struct engine::EnumNames<HandMode> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{{0, "LEFT"}, {1, "RIGHT"}}};
};

/// Called at the end of a glide with the hand's node at that moment (may be null).
using NodeCallback = std::function<void(Node*)>;

class HandController : public engine::Component {
    ENGINE_COMPONENT(HandController)

    /// Which hand this is; informative only.
    ::HandMode HandMode = ::HandMode::LEFT;
    /// The node this hand holds or glides to; the level asset sets the starting one.
    engine::Handle<Node> currentNode;
    /// The invisible drag target (with a kinematic Rigidbody2D) that the hand chases.
    engine::Handle<engine::Object> pointMove;
    /// Sprite names in data files, resolved on the first frame.
    std::string normalHandName, activeHandName, hitTraphandName;
    /// The pictures at rest, while dragged and after a trap hit.
    std::shared_ptr<engine::Sprite> normalHand, activeHand, hitTraphand;
    /// Follow rate toward pointMove, 1/s; copied from the game controller on the first frame.
    float velocity = 8;
    /// The first sprite renderer on the hand or its children, found on the first frame.
    engine::Handle<engine::SpriteRenderer> render;
    /// Local scale of `render`'s object at the first frame.
    engine::Vec3 initHandScale{1, 1, 1};
    /// Size factor while dragged.
    float activeScale = 1.15f;
    /// The hand's own body (kinematic while hanging); found on the hand's object on the first frame.
    engine::Handle<engine::Rigidbody2D> rigidbody;
    /// The hit clip (its default clip); found on the hand's object on the first frame.
    engine::Handle<engine::ClipAnimation> animation;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    /// Touch down and up reach the hand through SetActiveHand; these do nothing.
    void MouseDown(engine::Vec2 pos);
    void MouseUp(engine::Vec2 pos);
    /// One frame of dragging toward `pos` (world), already limited to the arm's reach by the caller.
    void MouseDrag(engine::Vec2 pos);
    /// Puts pointMove and the hand at (pos.x, pos.y, 0) now.
    void SetHandToPos(engine::Vec2 pos);
    /// Puts pointMove and the hand on currentNode's position now. Precondition: currentNode is set.
    void SetHandToCurrentNodePos();
    /// Turns the hand so that its local up axis points along `direction` (a unit vector).
    void RotateHand(engine::Vec2 direction);
    /// true: dragged look and size, and the held node is let go; false: resting look and size.
    void SetActiveHand(bool value);
    /// true: hit picture and the hit clip plays; false: the clip stops (the picture stays).
    void SetHandHitTrap(bool value);
    /// The drag point, or null.
    engine::Object* GetPointMove() const { return pointMove.Get(); }
    void SetCurrentNode(Node* node);
    Node* GetCurrentNode() const;
    /// Starts a glide onto `target` (world) lasting `time` seconds (> 0); `callback` (may be empty)
    /// then gets the hand's currentNode. A running glide is not stopped.
    void MoveTarget(engine::Vec2 target, float time, NodeCallback callback);
    /// enable: kinematic, gravity unchanged; otherwise dynamic with `gravityScale`.
    void SetRigidBodyKinematic(bool enable, float gravityScale);

private:
    /// The hand object's own scale at the first frame: the hit clip pulses it.
    engine::Vec3 restScale_{1, 1, 1};
    /// The character (the parent) whose PlayerController `player_` is, so the look-up runs again
    /// only when the hand is under another object or the controller is gone.
    engine::Handle<engine::Object> playerOf_;
    engine::Handle<PlayerController> player_;

    const PlayerController* Player();

    engine::Routine SmoothLerp(engine::Vec2 target, float time, NodeCallback callback);
    void MovePointTo(engine::Vec2 pos);
    void PlaceAt(engine::Vec3 pos);
};
