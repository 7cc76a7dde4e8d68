// What every collectible shares: the float while it waits, the contact test, the collect effect and
// the fly into its icon or slot.
#pragma once

#include <functional>

namespace engine {
class Object;
class Collider2D;
}  // namespace engine

namespace item_motion {

/// Bobs `target` 0.5 up and back every 0.5 s, forever.
void StartFloat(engine::Object& target);

/// A body part or a hand collects an item not yet collected. Several body parts can enter in the
/// step that collects it, before its trigger goes off: only the first one counts.
bool PassesContactTest(const engine::Collider2D& other, bool isActivated);

/// Stops the float, switches `trigger` off, plays the collect sound and leaves the collect burst
/// at the item's place under the current level.
void PlayCollectEffect(engine::Object& item, engine::Collider2D* trigger);

/// Flies `item` onto `target` (world position, local scale, world rotation) over `seconds`, then
/// runs `done`. The target's values are read now.
void Fly(engine::Object& item, const engine::Object& target, float seconds, std::function<void()> done);

}  // namespace item_motion
