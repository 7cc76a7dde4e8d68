// The levels' procedural scenery pictures (backdrops, the win crate, beams, ropes and their hooks,
// wall plates, the hint's pointing hand, items, switches, platforms): laid out the first time a level
// asks for one, painted on the CPU when first drawn (or ahead of time), then kept for the whole run.
#pragma once

#include <array>
#include <cstddef>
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

/// One picture of a fixed table of named pictures: its name and what paints it.
struct ArtEntry {
    std::string_view name;
    scenery::Picture (*paint)(float ppu);
};

/// The names of `table`, in its order, made at compile time for the name lists the tools and tests read.
template <size_t N>
constexpr std::array<std::string_view, N> ArtNames(const std::array<ArtEntry, N>& table) {
    std::array<std::string_view, N> names{};
    for (size_t i = 0; i < N; ++i) names[i] = table[i].name;
    return names;
}

/// FindOrPaintSprite of the entry of `table` named `name`, kept as `keyPrefix` + `name`; null for a
/// name the table does not hold. Main thread only.
std::shared_ptr<engine::Sprite> FindArtIn(std::span<const ArtEntry> table, std::string_view name,
                                          std::string_view keyPrefix, float ppu);

/// Every picture name FindSceneryArt knows: the backdrops ("Backdrop/Meadow", "Backdrop/Snow", ...),
/// the crate's parts, beams, ropes, hooks, plates, the hint's finger, items, slots, switches, platforms.
std::span<const std::string_view> SceneryArtNames();
/// Whether `name` is one of SceneryArtNames().
bool IsSceneryArtName(std::string_view name);

/// A sprite named in a data field: a scenery picture by its name, else a registered resource. An
/// unknown non-empty name gives null and an error line naming the owner and the field.
std::shared_ptr<engine::Sprite> ResolveSpriteName(const engine::Component& owner, const char* field, std::string_view name);
