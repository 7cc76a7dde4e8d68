// A level's painted scenery picture (backdrop, crate part, beam, ...) on its object's sprite.
#pragma once

#include <string>

#include "engine/core/component.h"

/// Puts the scenery picture `art` on the SpriteRenderer of its object when the object is created.
/// The picture is painted the first time any level asks for it (see FindSceneryArt).
class SceneryArt : public engine::Component {
    ENGINE_COMPONENT(SceneryArt)

    /// One of SceneryArtNames(), e.g. "Backdrop/Meadow"; the level loader refuses other names.
    std::string art;

    void Fields(engine::FieldVisitor& v) override;
    /// Needs a SpriteRenderer on the same object; logs an error naming the object otherwise.
    void Awake() override;
};
