/*
 * Walks the objects under a level's root and hands every problem found here to the report
 * callback, without changing the level. CheckLevelElements runs the item rules first, then the
 * feature rules. Both gather components by type with All, compare them with the lists held by
 * Level, and lean on small helpers that test for a trigger or a set handle and build the
 * "Kind.field" text. A problem does not end the run, so one pass can report several, and later
 * steps have to cope with entries that earlier ones found unset.
 */
#include "game/level_validation_elements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "game/level.h"
#include "game/scenery_art.h"
#include "level_elements/features/feature_end.h"
#include "level_elements/features/feature_switch.h"
#include "level_elements/features/moving_platform.h"
#include "level_elements/items/item_different_group.h"
#include "level_elements/items/item_different_handler.h"
#include "level_elements/items/item_handler.h"
#include "level_elements/items/item_normal.h"
#include "level_elements/items/item_same_group.h"

namespace {

// Asking for a base type such as Item also brings in its derived kinds, which the callers then
// tell apart with dynamic_cast.
template <class T>
std::vector<T*> All(const engine::Object& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    return found;
}

// The scenery pictures are asked first, and the sprite library only when they have no such name.
// Either one is enough.
bool KnownSprite(const std::string& name) {
    return FindSceneryArt(name) || engine::ResourceLibrary<engine::Sprite>::Find(name);
}

std::string Field(const char* kind, const char* field) { return std::string(kind) + "." + field; }

// The index is zero-based: "ItemSameGroup", "listItemHandlers" and 2 give
// "ItemSameGroup.listItemHandlers[2]".
std::string Indexed(const char* kind, const char* field, size_t i) {
    return Field(kind, field) + "[" + std::to_string(i) + "]";
}

/// Collectibles and switches react to contacts through a trigger on their own object.
void NeedTrigger(const engine::Component& c, const char* kind, const ReportProblem& report) {
    // Only the one collider that GetComponent returns is tested, so a trigger elsewhere on the
    // same object does not make up for it.
    const auto* collider = c.object().GetComponent<engine::Collider2D>();
    if (!collider) {
        report(c.object(), Field(kind, "_collider2D"), "needs a trigger collider on its object");
    } else if (!collider->isTrigger()) {
        report(c.object(), Field(kind, "_collider2D"), "its collider must be a trigger (isTrigger true)");
    }
}

// Tests the handle only. Whether the object it points to is suitable is left to the caller.
template <class T>
void NeedSet(const engine::Component& c, const char* kind, const char* field, const engine::Handle<T>& h,
             const ReportProblem& report) {
    if (!h) report(c.object(), Field(kind, field), "required, not set");
}

// Compares by identity, not by name or content. The callers pass an item they have already found
// in the tree, so an unset entry in the list cannot match it.
bool Listed(const Level& level, const Item* item) {
    for (const auto& h : level.items) {
        if (h.Get() == item) return true;
    }
    return false;
}

// Works in two passes over the same items. The first checks each item by its kind and notes
// whether the level needs the collected-item icon; the second looks across all groups for pieces
// listed twice. The pieces' triggers and the Level's own fields come last, because the icon rules
// depend on what the first pass found.
void CheckItems(const engine::Object& root, const Level& level, const ReportProblem& report) {
    // Set by ItemNormal and ItemSameGroup but not by ItemDifferentGroup, which fills slots of its
    // own. A level with only different-piece groups may therefore leave the icon fields unset.
    bool needsIcon = false;
    std::vector<Item*> items = All<Item>(root);
    for (const Item* item : items) {
        if (!Listed(level, item)) {
            report(item->object(), "Level.items", "this item is not listed in Level.items, so the win check never waits for it");
        }
        if (dynamic_cast<const ItemNormal*>(item)) {
            needsIcon = true;
            NeedTrigger(*item, "ItemNormal", report);
        }
        if (const auto* same = dynamic_cast<const ItemSameGroup*>(item)) {
            needsIcon = true;
            if (same->listItemHandlers.empty()) report(item->object(), "ItemSameGroup.listItemHandlers", "lists no piece");
            for (size_t i = 0; i < same->listItemHandlers.size(); ++i) {
                if (!same->listItemHandlers[i]) report(item->object(), Indexed("ItemSameGroup", "listItemHandlers", i), "entry not set");
            }
        }
        if (const auto* diff = dynamic_cast<const ItemDifferentGroup*>(item)) {
            // The number of listed pieces, unset entries included, is what the slots and pictures
            // below are measured against.
            const size_t pieces = diff->listItemDifferentHandlers.size();
            if (pieces == 0) report(item->object(), "ItemDifferentGroup.listItemDifferentHandlers", "lists no piece");
            for (size_t i = 0; i < pieces; ++i) {
                if (!diff->listItemDifferentHandlers[i]) {
                    report(item->object(), Indexed("ItemDifferentGroup", "listItemDifferentHandlers", i), "entry not set");
                }
            }
            // Only a shortage is reported: 2 slots for 3 pieces is a problem, 4 slots for 3 pieces
            // is not.
            if (diff->listItems.size() < pieces) {
                report(item->object(), "ItemDifferentGroup.listItems",
                       std::to_string(diff->listItems.size()) + " slots for " + std::to_string(pieces) + " pieces: every piece needs its slot");
            }
            // Runs over the slots rather than the pieces, so a spare slot beyond the last piece
            // must be set as well.
            for (size_t i = 0; i < diff->listItems.size(); ++i) {
                if (!diff->listItems[i]) report(item->object(), Indexed("ItemDifferentGroup", "listItems", i), "slot not set (a SpriteRenderer)");
            }
            if (diff->listSpActiveNames.size() < pieces) {
                report(item->object(), "ItemDifferentGroup.listSpActive",
                       std::to_string(diff->listSpActiveNames.size()) + " pictures for " + std::to_string(pieces) + " pieces: every slot needs its collected picture");
            }
            for (size_t i = 0; i < diff->listSpActiveNames.size(); ++i) {
                const std::string& name = diff->listSpActiveNames[i];
                // An empty name is refused before any lookup, so the result does not depend on how
                // the libraries treat one.
                if (name.empty() || !KnownSprite(name)) {
                    report(item->object(), Indexed("ItemDifferentGroup", "listSpActive", i), "no picture named \"" + name + "\"");
                }
            }
        }
    }
    // A piece answers to one group only: listed twice, one group would wait for it forever.
    std::vector<const engine::Object*> pieces;
    // Shares one list across both kinds of group, so a piece claimed by an ItemSameGroup and again
    // by an ItemDifferentGroup is caught too. It compares objects because the two handler types
    // differ. Each repeat is reported on the group that lists it later: a piece listed three times
    // gives two reports.
    auto listedOnce = [&](const Item& group, const char* field, const engine::Object* piece) {
        // Unset entries were reported in the first pass. Without this return, two of them would
        // count as the same piece.
        if (!piece) return;
        if (std::find(pieces.begin(), pieces.end(), piece) != pieces.end()) {
            report(group.object(), field, "piece " + piece->Path() + " is listed more than once");
        }
        pieces.push_back(piece);
    };
    for (const Item* item : items) {
        if (const auto* same = dynamic_cast<const ItemSameGroup*>(item)) {
            for (const auto& h : same->listItemHandlers) listedOnce(*item, "ItemSameGroup.listItemHandlers", h ? &h->object() : nullptr);
        }
        if (const auto* diff = dynamic_cast<const ItemDifferentGroup*>(item)) {
            for (const auto& h : diff->listItemDifferentHandlers) {
                listedOnce(*item, "ItemDifferentGroup.listItemDifferentHandlers", h ? &h->object() : nullptr);
            }
        }
    }
    // Pieces are taken from the tree and not from the groups' lists, so a piece that no group
    // lists still has to have its trigger.
    for (const ItemHandler* piece : All<ItemHandler>(root)) NeedTrigger(*piece, "ItemHandler", report);
    for (const ItemDifferentHandler* piece : All<ItemDifferentHandler>(root)) NeedTrigger(*piece, "ItemDifferentHandler", report);
    if (needsIcon && !level.spItems) {
        report(root, "Level.spItems", "required: the level has items that fly into the collected-item icon");
    }
    if (needsIcon && !KnownSprite(level.spItemActiveName)) {
        report(root, "Level.spItemActive", "no picture named \"" + level.spItemActiveName + "\" for the lit icon");
    }
    // Written as a negated comparison so that NaN, which fails every comparison, is reported too.
    // Zero is accepted.
    if (!(level.timeMoveCollectItem >= 0)) report(root, "Level.timeMoveCollectItem", "must not be negative");
}

// The walk begins at the object itself, so an object counts as inside itself. Null gives false,
// which lets callers pass an unset handle's pointer.
bool Inside(const engine::Object* o, const engine::Object& ancestor) {
    for (; o; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

void CheckFeatures(const engine::Object& root, const Level& level, const ReportProblem& report) {
    for (const FeatureEnd* f : All<FeatureEnd>(root)) {
        NeedSet(*f, "FeatureEnd", "normal", f->normal, report);
        NeedSet(*f, "FeatureEnd", "lose", f->lose, report);
        NeedSet(*f, "FeatureEnd", "win", f->win, report);
        bool listed = false;
        // Keeps the result of earlier entries, so one match anywhere in the list is enough.
        for (const auto& h : level.endingFeatures) listed = listed || h.Get() == f;
        if (!listed) report(f->object(), "Level.endingFeatures", "this ending display is not listed, so it never switches");
    }
    for (const FeatureSwitch* s : All<FeatureSwitch>(root)) {
        NeedTrigger(*s, "FeatureSwitch", report);
        NeedSet(*s, "FeatureSwitch", "render", s->render, report);
        NeedSet(*s, "FeatureSwitch", "renderOpen", s->renderOpen, report);
        NeedSet(*s, "FeatureSwitch", "thanhChan", s->thanhChan, report);
        NeedSet(*s, "FeatureSwitch", "point0", s->point0, report);
        NeedSet(*s, "FeatureSwitch", "point1", s->point1, report);
        // Refuses zero, negative values and NaN alike.
        if (!(s->timeMove > 0)) report(s->object(), "FeatureSwitch.timeMove", "must be positive");
    }
    for (const MovingPlatform* m : All<MovingPlatform>(root)) {
        NeedSet(*m, "MovingPlatform", "pos0", m->pos0, report);
        NeedSet(*m, "MovingPlatform", "pos1", m->pos1, report);
        if (!(m->speed > 0)) report(m->object(), "MovingPlatform.speed", "must be positive: a leg would never end");
        // Loops over the addresses of the two handles so that comparing the pointer with &m->pos0
        // tells which field to name in the report.
        for (const auto* point : {&m->pos0, &m->pos1}) {
            // An unset point is not inside anything, so it gets only the "not set" report above. A
            // point that is the platform itself, its child or a deeper descendant is refused.
            if (Inside(point->Get(), m->object())) {
                report(m->object(), point == &m->pos0 ? "MovingPlatform.pos0" : "MovingPlatform.pos1",
                       "an end point under the platform moves with it; place it outside");
            }
        }
    }
}

}  // namespace

void CheckLevelElements(const engine::Object& root, const Level& level, const ReportProblem& report) {
    CheckItems(root, level, report);
    CheckFeatures(root, level, report);
}
