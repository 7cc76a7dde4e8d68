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
#include "game/level_dump_elements.h"

namespace {

using nlohmann::json;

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
        if (!n) continue;
        const engine::Vec3 p = n->transform().position();
        const engine::Object* focus = n->focus.Get();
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
        if (!collider) continue;
        const engine::Transform& t = box->transform();
        const engine::Vec2 centre = t.TransformPoint(collider->offset());
        const engine::Vec3 scale = t.lossyScale();
        const engine::Vec2 size = collider->size();
        boxes.push_back({{"x", centre.x},
                         {"y", centre.y},
                         {"w", size.x * std::fabs(scale.x)},
                         {"h", size.y * std::fabs(scale.y)}});
    }
    return boxes;
}

}  // namespace

std::string DumpCurrentLevel(json& out) {
    const GameController* gc = GameController::Instance.Get();
    if (!gc) return "no game controller";
    const Level* level = gc->GetCurrentLevel();
    if (!level) return "no level loaded";
    const PlayerController* pc = level->GetPlayerController();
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
    out["traps"] = json::array();
    out["items"] = DumpItems(*level);
    out["features"] = DumpFeatures(*level);
    out["platforms"] = DumpPlatforms(*level);
    return {};
}

std::string DumpCurrentLevelText(std::string& text) {
    json out;
    std::string error = DumpCurrentLevel(out);
    if (error.empty()) text = out.dump();
    return error;
}
