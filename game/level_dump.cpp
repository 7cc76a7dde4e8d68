/*
 * Turns the level being played into one JSON object, read live at the moment of the call.
 * DumpCurrentLevel finds the level through the game controller, stops with a message when either
 * is absent, then writes the scalar state and asks one helper for each list. The helpers take the
 * level by const reference and hand back plain JSON values, so the result holds no pointer into
 * the game. Entries that carry an index keep their position in the level's own list, which lets a
 * hand's "node" value be matched with the "nodes" list.
 */
#include "game/level_dump.h"

#include <cmath>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "game/check_win.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "engine/render/line_renderer.h"
#include "game/level_dump_elements.h"
#include "level_elements/traps/trap.h"

namespace {

using nlohmann::json;

// Searches by pointer identity. The result is JSON null both for a hand without a node and for a
// node that is not in listNodes, so a reader cannot tell these two apart.
json NodeIndexOf(const Level& level, const Node* node) {
    if (!node) return nullptr;
    for (size_t i = 0; i < level.listNodes.size(); ++i) {
        if (level.listNodes[i].Get() == node) return i;
    }
    return nullptr;
}

json DumpNodes(const Level& level) {
    json nodes = json::array();
    for (size_t i = 0; i < level.listNodes.size(); ++i) {
        const Node* n = level.listNodes[i].Get();
        // The index still counts a skipped entry: with three entries and the middle one empty, the
        // output holds indexes 0 and 2, the same numbers NodeIndexOf gives.
        if (!n) continue;
        const engine::Vec3 p = n->transform().position();
        const engine::Object* focus = n->focus.Get();
        // The JSON library turns a braced list of pairs that each start with a string into an
        // object, so every push adds one object to the array.
        nodes.push_back({{"index", i},
                         {"name", n->object().name()},
                         {"x", p.x},
                         {"y", p.y},
                         {"type", n->GetNodeType() == NodeType::Finish ? "Finish" : "Normal"},
                         {"hasHand", n->HasHand()},
                         {"focus", focus != nullptr && focus->activeSelf()}});
    }
    return nodes;
}

json DumpHand(const Level& level, const HandController* hand) {
    if (!hand) return nullptr;
    const engine::Vec3 p = hand->transform().position();
    return {{"x", p.x}, {"y", p.y}, {"node", NodeIndexOf(level, hand->GetCurrentNode())}};
}

json DumpWinBoxes(const Level& level) {
    json boxes = json::array();
    std::vector<CheckWin*> found;
    level.object().GetComponentsInChildren<CheckWin>(found);
    for (const CheckWin* box : found) {
        const auto* collider = box->object().GetComponent<engine::BoxCollider2D>();
        // Without a box collider there is no extent to report, so such a win box is left out.
        if (!collider) continue;
        const engine::Transform& t = box->transform();
        // The collider's offset is local to its object, so it goes through the transform to give
        // the world centre.
        const engine::Vec2 centre = t.TransformPoint(collider->offset());
        const engine::Vec3 scale = t.lossyScale();
        // A mirrored object has a negative scale, hence the absolute values below: width 2 at
        // scale -1.5 is written as 3. The sizes are side lengths along the box's own axes.
        const engine::Vec2 size = collider->size();
        boxes.push_back({{"x", centre.x},
                         {"y", centre.y},
                         {"w", size.x * std::fabs(scale.x)},
                         {"h", size.y * std::fabs(scale.y)}});
    }
    return boxes;
}

}  // namespace

// Outside the unnamed namespace because the header offers it to other callers. The two state flags
// come from the trap itself, while "active" follows the object hierarchy.
json DumpTraps(const Level& level) {
    json traps = json::array();
    for (size_t i = 0; i < level.traps.size(); ++i) {
        const Trap* t = level.traps[i].Get();
        if (!t) continue;
        const engine::Vec3 p = t->transform().position();
        traps.push_back({{"index", i},
                         {"name", t->object().name()},
                         {"kind", t->TypeName()},
                         {"x", p.x},
                         {"y", p.y},
                         {"isTrapActivated", t->isTrapActivated},
                         {"hasBroken", t->hasBroken},
                         {"active", t->object().activeInHierarchy()}});
    }
    return traps;
}

namespace {

/// Each hint line's points in world coordinates, in hint order.
json DumpHints(const Level& level) {
    json hints = json::array();
    // Every handle adds an entry, even one that yields no line, so the position in the output
    // equals the hint step. Two points, an unset line and three points give three entries, the
    // middle one empty.
    for (const auto& h : level.listLineHint) {
        json points = json::array();
        if (const engine::LineRenderer* line = h.Get()) {
            for (int i = 0; i < line->positionCount(); ++i) {
                const engine::Vec3 at = line->GetPosition(i);
                // Points are stored in world space or relative to the line's object, depending on
                // useWorldSpace; only the second kind needs the transform.
                const engine::Vec2 p = line->useWorldSpace ? at.xy() : line->transform().TransformPoint(at.xy());
                points.push_back({p.x, p.y});
            }
        }
        hints.push_back(std::move(points));
    }
    return hints;
}

}  // namespace

std::string DumpCurrentLevel(json& out) {
    const GameController* gc = GameController::Instance.Get();
    if (!gc) return "no game controller";
    const Level* level = gc->GetCurrentLevel();
    if (!level) return "no level loaded";
    const PlayerController* pc = level->GetPlayerController();
    // Reset only after both checks have passed, so on an error `out` keeps what it held before. A
    // missing player controller is no error: isDropping becomes false and both hands become null.
    out = json::object();
    out["level"] = GameManager::Instance()->GetCurrentPlayLevel();
    out["title"] = level->GetTitle();
    out["limitArmLength"] = gc->GetLimitArmLength();
    out["focusDistance"] = gc->GetFocusDistance();
    out["deltaFocusLimit"] = gc->GetDeltaFocusLimit();
    out["isDropping"] = pc != nullptr && pc->IsDropping();
    out["isCheckingEnd"] = level->IsCheckingEnd();
    out["nodes"] = DumpNodes(*level);
    out["hands"] = {{"left", DumpHand(*level, pc ? pc->GetLeftHandController() : nullptr)},
                    {"right", DumpHand(*level, pc ? pc->GetRightHandController() : nullptr)}};
    out["winBoxes"] = DumpWinBoxes(*level);
    out["traps"] = DumpTraps(*level);
    out["items"] = DumpItems(*level);
    out["features"] = DumpFeatures(*level);
    out["platforms"] = DumpPlatforms(*level);
    out["hints"] = DumpHints(*level);
    return {};
}

std::string DumpCurrentLevelText(std::string& text) {
    json out;
    std::string error = DumpCurrentLevel(out);
    // An indent of -1 keeps the text on one line. The replace handler puts a substitute character
    // where a name holds invalid UTF-8; the default handler would throw instead. `text` is written
    // only on success.
    if (error.empty()) text = out.dump(-1, ' ', false, json::error_handler_t::replace);
    return error;
}
