// The level's side of its collectibles: the flight into the icon, the icon's picture, the win
// check's count and hiding the icon and slots at the end of a game.
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/level.h"
#include "level_elements/items/item.h"
#include "level_elements/items/item_different_group.h"
#include "level_elements/items/item_motion.h"

// Without an icon there is nowhere to fly to, and the item is neither moved nor hidden here. The
// item and icon are held by handle because either may be gone when the flight ends; the shared
// pointer keeps the picture alive until then.
void Level::HandleCollectItem(Item* item) {
    engine::SpriteRenderer* icon = spItems.Get();
    if (!item || !icon) return;
    engine::Handle<Item> flown(item);
    engine::Handle<engine::SpriteRenderer> target(icon);
    std::shared_ptr<engine::Sprite> lit = spItemActive;
    item_motion::Fly(item->object(), icon->object(), timeMoveCollectItem, [flown, target, lit] {
        if (Item* i = flown.Get()) i->object().SetActive(false);
        if (engine::SpriteRenderer* r = target.Get()) r->SetSprite(lit);
    });
}

// Unlike HandleCollectItem, the landing leaves the icon's picture alone; OnCollectItem can set it.
void Level::HandleCollectItemSameGroup(engine::Object& itemTransform) {
    const engine::SpriteRenderer* icon = spItems.Get();
    if (!icon) return;
    engine::Handle<engine::Object> flown = itemTransform.handle();
    item_motion::Fly(itemTransform, icon->object(), timeMoveCollectItem, [flown] {
        if (engine::Object* o = flown.Get()) o->SetActive(false);
    });
}

void Level::OnCollectItem(Item* item) {
    if (!item || item->itemType == ItemType::DifferentGroup) return;
    if (engine::SpriteRenderer* icon = spItems.Get()) icon->SetSprite(spItemActive);
}

bool Level::AllItemsCollected() const {
    for (const auto& h : items) {
        const Item* item = h.Get();
        // An unset entry counts as not collected, so one empty slot among three makes the result
        // false even when the other two are activated.
        if (!item || !item->isActivated) return false;
    }
    return true;
}

void Level::HideSpriteItemCollect() {
    if (engine::SpriteRenderer* icon = spItems.Get()) icon->object().SetActive(false);
    for (const auto& h : items) {
        // The cast gives null for an unset handle as well as for the other item kinds, so both are
        // skipped.
        if (auto* group = dynamic_cast<ItemDifferentGroup*>(h.Get())) group->HideItems();
    }
}
