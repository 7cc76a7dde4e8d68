// The traps' pictures (spikes, the saw blade, the chomper's parts, the rock), painted the first time
// a level asks for one and then kept for the whole run.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
struct Sprite;
}

/// The picture named `name` (one of TrapArtNames()), also registered as "Trap/<name>" in the sprite
/// library; null for a name it does not know. Main thread only.
std::shared_ptr<engine::Sprite> FindTrapArt(std::string_view name);
std::span<const std::string_view> TrapArtNames();
/// Whether `name` is one of TrapArtNames().
bool IsTrapArtName(std::string_view name);

/// Puts the trap picture `art` on the SpriteRenderer of its object when the object is created.
class TrapArt : public engine::Component {
    ENGINE_COMPONENT(TrapArt)

    /// One of TrapArtNames(), e.g. "Spikes".
    std::string art;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};
