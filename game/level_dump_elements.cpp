/*
 * Builds the item, feature and platform lists of the level dump. Items and ending displays are
 * read from the level's own lists, while switches and moving platforms are searched for below the
 * level's root object, as the level keeps no list of them. Each function returns a fresh array,
 * which is empty when the level has nothing of that kind.
 */
#include "game/level_dump_elements.h"

#include <vector>

#include "engine/core/object.h"
#include "game/level.h"
#include "level_elements/features/feature_end.h"
#include "level_elements/features/feature_switch.h"
#include "level_elements/features/moving_platform.h"
#include "level_elements/items/item.h"
#include "level_elements/items/item_piece.h"

namespace {

using nlohmann::json;

// The switch has no default, so a compiler can warn when an enumerator is added. The last return
// serves a value outside the enumerators.
const char* KindOf(ItemType type) {
    switch (type) {
        case ItemType::Normal: return "Normal";
        case ItemType::SameGroup: return "SameGroup";
        case ItemType::DifferentGroup: return "DifferentGroup";
    }
    return "Normal";
}

// Gives an [x, y] array, or JSON null for an unset object, so the key stays present either way.
json Point(const engine::Object* o) {
    if (!o) return nullptr;
    const engine::Vec3 p = o->transform().position();
    return {p.x, p.y};
}

bool Shown(const engine::Handle<engine::Object>& h) {
    const engine::Object* o = h.Get();
    return o && o->activeSelf();
}

// The first match wins, in the order win, lose, normal: with both win and normal switched on the
// answer is "win".
const char* ShownDisplay(const FeatureEnd& f) {
    if (Shown(f.win)) return "win";
    if (Shown(f.lose)) return "lose";
    if (Shown(f.normal)) return "normal";
    return "none";
}

}  // namespace

json DumpItems(const Level& level) {
    json items = json::array();
    for (size_t i = 0; i < level.items.size(); ++i) {
        const Item* item = level.items[i].Get();
        if (!item) continue;
        const engine::Vec3 p = item->transform().position();
        json entry = {{"index", i}, {"kind", KindOf(item->itemType)}, {"name", item->object().name()},
                      {"x", p.x}, {"y", p.y}, {"isActivated", item->isActivated}};
        // A normal item has no "pieces" key at all, while a group without pieces gets an empty
        // array.
        if (item->itemType != ItemType::Normal) {
            json pieces = json::array();
            for (const auto& h : item->allPieces) {
                const ItemPiece* piece = h.Get();
                // Skipped pieces leave no gap in the array, so a piece is identified by its id and
                // not by its place.
                if (!piece) continue;
                const engine::Vec3 q = piece->transform().position();
                pieces.push_back({{"id", piece->id}, {"x", q.x}, {"y", q.y}, {"isActivated", piece->isActivated},
                                  {"active", piece->object().activeInHierarchy()}});
            }
            entry["pieces"] = pieces;
        }
        items.push_back(entry);
    }
    return items;
}

json DumpFeatures(const Level& level) {
    json features = json::array();
    // Endings come first and switches after them in the same array; "kind" tells them apart, and
    // the other keys depend on it.
    for (const auto& h : level.endingFeatures) {
        if (const FeatureEnd* f = h.Get()) {
            features.push_back({{"kind", "Ending"}, {"name", f->object().name()}, {"shown", ShownDisplay(*f)}});
        }
    }
    std::vector<FeatureSwitch*> switches;
    level.object().GetComponentsInChildren<FeatureSwitch>(switches, true);
    for (const FeatureSwitch* s : switches) {
        features.push_back({{"kind", "Switch"}, {"name", s->object().name()}, {"isOpen", s->isOpen},
                            {"isMove", s->isMove}, {"bar", Point(s->thanhChan.Get())}});
    }
    return features;
}

json DumpPlatforms(const Level& level) {
    json platforms = json::array();
    std::vector<MovingPlatform*> found;
    level.object().GetComponentsInChildren<MovingPlatform>(found, true);
    for (const MovingPlatform* m : found) {
        const engine::Vec3 p = m->transform().position();
        // Either end point is null when its object is not set.
        platforms.push_back({{"name", m->object().name()}, {"x", p.x}, {"y", p.y}, {"isMove", m->isMove},
                             {"pos0", Point(m->pos0.Get())}, {"pos1", Point(m->pos1.Get())}});
    }
    return platforms;
}
