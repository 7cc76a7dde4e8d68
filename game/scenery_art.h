// The levels' procedural scenery pictures (backdrops, the win crate, beams, ropes and their hooks,
// wall plates, the hint's pointing hand, items, switches, platforms): laid out the first time a level
// asks for one, painted on the CPU when first drawn (or ahead of time), then kept for the whole run.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Component;
struct Sprite;
}
namespace scenery {
struct Picture;
}

/// Scenery is painted at this many pixels per world unit: the portrait 540 × 960 screen shows
/// 16 units of height, 60 pixels a unit.
inline constexpr float kSceneryPixelsPerUnit = 60.0f;

/// The picture named `name` (one of SceneryArtNames()), made on the first request (its pixels when
/// first drawn) and then shared; it is also registered as "Scenery/<name>" in ResourceLibrary<Sprite>. Null for a name
/// it does not know. Main thread only.
std::shared_ptr<engine::Sprite> FindSceneryArt(std::string_view name);

/// The sprite registered as `key`, or, the first time, a sprite of `paint`'s picture at `ppu` pixels
/// per world unit, laid out now and painted when first drawn, registered under `key` (texture and
/// sprite) and kept for the whole run. `paint` may run on the picture worker. Main thread only.
std::shared_ptr<engine::Sprite> FindOrPaintSprite(const std::string& key, float ppu, scenery::Picture (*paint)(float ppu));

/// Every picture name FindSceneryArt knows: "Backdrop/Meadow", "Backdrop/Dusk", "Backdrop/Night",
/// "Backdrop/Cave", "Backdrop/Brick", "Backdrop/Forest", "Backdrop/Factory", "Backdrop/Snow", "Backdrop/Volcano", "Crate/Back", "Crate/Front", "Crate/Glow", "Beam", "Rope", "Hook", "Plate", "Finger".
std::span<const std::string_view> SceneryArtNames();

/// A sprite named in a data field: a scenery picture by its name, else a registered resource. An
/// unknown non-empty name gives null and an error line naming the owner and the field.
std::shared_ptr<engine::Sprite> ResolveSpriteName(const engine::Component& owner, const char* field, std::string_view name);
