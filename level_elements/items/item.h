// Base of the level's collectible items: the collected flag the win check reads.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/component.h"

enum class ItemType { Normal = 0, SameGroup = 1, DifferentGroup = 2 };

template <>
struct engine::EnumNames<ItemType> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{
        {{0, "Normal"}, {1, "SameGroup"}, {2, "DifferentGroup"}}};
};

class ItemPiece;

class Item : public engine::Component {
public:
    static constexpr const char* kTypeName = "Item";

    ItemType itemType = ItemType::Normal;
    /// Collected; never cleared.
    bool isActivated = false;
    /// A group's pieces in list order, collected ones included (what the level dump shows).
    std::vector<engine::Handle<ItemPiece>> allPieces;

    void Fields(engine::FieldVisitor& v) override;
    /// The collect effect of the kind.
    virtual void Active() {}
    /// A body part or a hand collects the item: it flies into the level's icon.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
