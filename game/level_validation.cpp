/*
 * Checks a level template before it is played and returns one line of text for each problem, so an
 * empty result means none was found. CheckLevelContent does the general checks itself and passes
 * the elements, traps and structure to other units through a callback that writes into the same
 * report. Checking goes on after most problems, so one run can list many of them. It stops early
 * only where the following checks would need the missing object.
 */
#include "game/level_validation.h"

#include <algorithm>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "game/check_win.h"
#include "game/level.h"
#include "game/level_validation_elements.h"
#include "game/level_validation_structure.h"
#include "game/level_validation_traps.h"
#include "game/scenery_art.h"
#include "game/scenery_sprite.h"

namespace {

// Owns neither the file label nor the list, so both must outlive it. In CheckLevelContent they do,
// as it is a local there.
class Report {
public:
    Report(std::string_view file, std::vector<std::string>& out) : file_(file), out_(out) {}
    // For example, an unset left hand on an object with path P gives "file: P:
    // PlayerController.leftHand: required, not set".
    void Add(const engine::Object& at, std::string_view field, std::string_view what) {
        out_.push_back(std::string(file_) + ": " + at.Path() + ": " + std::string(field) + ": " + std::string(what));
    }

private:
    std::string_view file_;
    std::vector<std::string>& out_;
};

// Reports unset entries by index: an empty second entry of items is named "Level.items[1]". An
// empty list passes, so a list that must have entries needs its own check.
template <class T>
void CheckListEntries(Report& report, const engine::Object& root, const char* field,
                      const std::vector<engine::Handle<T>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) report.Add(root, std::string("Level.") + field + "[" + std::to_string(i) + "]", "entry not set");
    }
}

// A missing hand is reported on the controller and a missing node on the hand; both end the check
// because the later steps use that pointer. The last two tests are independent, so one node can
// give two lines.
void CheckHand(Report& report, const Level& level, const engine::Object& pcObject, const char* field,
               const HandController* hand) {
    if (!hand) {
        report.Add(pcObject, std::string("PlayerController.") + field, "required, not set");
        return;
    }
    const Node* node = hand->GetCurrentNode();
    if (!node) {
        report.Add(hand->object(), "HandController.currentNode", "a hand needs its starting grab node");
        return;
    }
    // Handles are compared by the node they point to, so a different node with the same name does
    // not count as listed.
    const bool listed = std::any_of(level.listNodes.begin(), level.listNodes.end(),
                                    [node](const engine::Handle<Node>& n) { return n.Get() == node; });
    if (!listed) {
        report.Add(hand->object(), "HandController.currentNode",
                   "starting node " + node->object().Path() + " is not listed in Level.listNodes");
    }
    if (!node->HasHand()) {
        report.Add(hand->object(), "HandController.currentNode",
                   "starting node " + node->object().Path() + " must be stored as held (Node.hasHand true)");
    }
}

void CheckSceneryNames(Report& report, const engine::Object& root) {
    std::vector<SceneryArt*> found;
    root.GetComponentsInChildren<SceneryArt>(found, true);
    for (const SceneryArt* art : found) {
        if (!IsSceneryArtName(art->art)) {
            report.Add(art->object(), "SceneryArt.art", "no scenery picture named \"" + art->art + "\"");
        }
    }
}

}  // namespace

std::vector<std::string> CheckLevelContent(const engine::Object& root, std::string_view file) {
    std::vector<std::string> errors;
    Report report(file, errors);
    const Level* level = root.GetComponent<Level>();
    if (!level) {
        // Everything below reads the Level component, so this is the only line reported when it is
        // missing.
        report.Add(root, "Level", "the root object carries no Level component");
        return errors;
    }
    if (!root.GetComponentInChildren<CheckWin>(true)) {
        report.Add(root, "CheckWin", "the level has no win box (an object with CheckWin and a trigger collider)");
    }
    // Needed beside the entry check, which has nothing to report for an empty list.
    if (level->listNodes.empty()) report.Add(root, "Level.listNodes", "required, lists no grab node");
    CheckListEntries(report, root, "listNodes", level->listNodes);
    CheckListEntries(report, root, "items", level->items);
    CheckListEntries(report, root, "traps", level->traps);
    CheckListEntries(report, root, "endingFeatures", level->endingFeatures);
    CheckListEntries(report, root, "listHide", level->listHide);
    CheckListEntries(report, root, "listLineHint", level->listLineHint);
    for (size_t i = 0; i < level->listLineHint.size(); ++i) {
        const engine::LineRenderer* line = level->listLineHint[i].Get();
        // Unset lines were already reported by the entry check and are skipped here. A line with
        // one point is reported, one with two passes.
        if (line && line->positionCount() < 2) {
            report.Add(root, "Level.listLineHint[" + std::to_string(i) + "]",
                       "hint line " + line->object().Path() + " needs at least two points");
        }
    }
    CheckSceneryNames(report, root);
    // Captures the local report by reference, so the callback must not be kept beyond this call.
    const ReportProblem add = [&report](const engine::Object& at, std::string_view field, std::string_view what) {
        report.Add(at, field, what);
    };
    CheckLevelElements(root, *level, add);
    CheckLevelTraps(root, *level, add);
    CheckLevelStructure(root, *level, add);
    // Checked last because only the hand checks depend on the controller: when it is missing, the
    // problems found so far are still returned.
    const PlayerController* pc = level->GetPlayerController();
    if (!pc) {
        report.Add(root, "Level.playerController", "required, not set");
        return errors;
    }
    CheckHand(report, *level, pc->object(), "leftHand", pc->GetLeftHandController());
    CheckHand(report, *level, pc->object(), "rightHand", pc->GetRightHandController());
    return errors;
}
