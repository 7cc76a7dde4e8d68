// Base of the level's collectible items: the collected flag the win check reads.
#pragma once

#include <array>
#include <utility>

#include "engine/core/component.h"

enum class ItemType { Normal = 0, SameGroup = 1, DifferentGroup = 2 };

template <>
struct engine::EnumNames<ItemType> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{
        {{0, "Normal"}, {1, "SameGroup"}, {2, "DifferentGroup"}}};
};

class Item : public engine::Component {
public:
    static constexpr const char* kTypeName = "Item";

    ItemType itemType = ItemType::Normal;
    /// Collected; never cleared.
    bool isActivated = false;

    void Fields(engine::FieldVisitor& v) override;
    /// The collect effect of the kind.
    virtual void Active() {}
};
