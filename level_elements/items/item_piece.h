// What the pieces of an item group share: their id in the group, the group's callback, the trigger
// and the float; each kind says what collecting it does.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"

namespace engine {
class Collider2D;
}

class ItemPiece : public engine::Component {
public:
    static constexpr const char* kTypeName = "ItemPiece";

    bool isActivated = false;
    /// The piece's index in its group's list, set by the group.
    int32_t id = 0;
    /// The first 2D collider on the piece's object: its trigger.
    engine::Handle<engine::Collider2D> _collider2D;
    /// The group's ActiveItem, set by the group.
    std::function<void(int)> callback;

    void Fields(engine::FieldVisitor& v) override;
    /// Finds the trigger and starts the float.
    void Awake() override;
    /// A body part or a hand collects the piece.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    virtual void OnCollected() = 0;
};
