/*
 * Checks how a level hangs together as a whole and reports each breach without changing anything.
 * CheckLevelStructure first walks the whole tree for far-off positions and repeated sibling names.
 * It then takes the character the Level names as the reference for the rest: other characters are
 * measured against it, and its two hands decide which nodes may be stored as held. When the
 * character, a hand or a start node is absent, the checks that depend on it are skipped.
 */
#include "game/level_validation_structure.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/level.h"
#include "game/node_mounts.h"

namespace {

// The %g format drops trailing zeros, so 1000.0f prints as "1000" and 2.5f as "2.5".
std::string Coordinate(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

/// Siblings of one name make "Parent/Name" point at either; objects beyond any camera are typing
/// slips (a lost minus sign, a coordinate in pixels).
/// `farAlready`: an ancestor was reported far away, and its children go with it.
void CheckTree(const engine::Object& o, const ReportProblem& report, bool farAlready = false) {
    const engine::Vec3 at = o.transform().position();
    // Negating the whole test makes a NaN coordinate count as far. The limit itself is still
    // inside: x = -1000 passes, x = -1200 does not.
    const bool far = !(std::fabs(at.x) <= kLevelFarOutside && std::fabs(at.y) <= kLevelFarOutside);
    if (far && !farAlready) {
        report(o, "position", "at (" + Coordinate(at.x) + ", " + Coordinate(at.y) + "), far outside any camera (more "
                              "than " + Coordinate(kLevelFarOutside) + " from the origin)");
    }
    const auto& children = o.children();
    for (size_t i = 0; i < children.size(); ++i) {
        // Looks only at earlier siblings and stops at the first match, so each object is reported
        // at most once, on the later one: three children named "A" give two reports.
        for (size_t j = 0; j < i; ++j) {
            if (children[j]->name() == children[i]->name()) {
                report(*children[i], "name", "a sibling is also named \"" + children[i]->name() +
                                                 "\", so a reference path to either is ambiguous");
                break;
            }
        }
        // Once set, the flag holds for the whole branch, so one misplaced parent gives one
        // position report instead of one per descendant. Names are still checked all the way down.
        CheckTree(*children[i], report, far || farAlready);
    }
}

}  // namespace

void CheckLevelStructure(const engine::Object& root, const Level& level, const ReportProblem& report) {
    CheckTree(root, report);

    std::vector<PlayerController*> characters;
    root.GetComponentsInChildren<PlayerController>(characters, true);
    const PlayerController* own = level.GetPlayerController();
    for (const PlayerController* pc : characters) {
        // Without a character on the Level there is nothing to call the others second to, so none
        // is reported here.
        if (pc != own && own) {
            report(pc->object(), "PlayerController", "a second character; the level's is " + own->object().Path());
        }
    }

    for (size_t i = 0; i < level.listNodes.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            // Testing entry i first keeps two unset entries from matching each other. With nodes
            // [n, unset, unset, n], only index 3 is reported, as listed already at [0].
            if (level.listNodes[i] && level.listNodes[i].Get() == level.listNodes[j].Get()) {
                report(root, "Level.listNodes[" + std::to_string(i) + "]",
                       level.listNodes[i]->object().Path() + " is listed already at [" + std::to_string(j) + "]");
                break;
            }
        }
    }

    // Each step down to the start nodes passes null along, so a missing character or hand ends as
    // a null node and not as a crash.
    const HandController* left = own ? own->GetLeftHandController() : nullptr;
    const HandController* right = own ? own->GetRightHandController() : nullptr;
    const Node* leftNode = left ? left->GetCurrentNode() : nullptr;
    const Node* rightNode = right ? right->GetCurrentNode() : nullptr;
    // A non-null node shared by both hands means that both hands exist, so right can be
    // dereferenced here.
    if (leftNode && leftNode == rightNode) {
        report(right->object(), "HandController.currentNode",
               "both hands start on " + leftNode->object().Path() + "; each needs a node of its own");
    }
    std::vector<Node*> nodes;
    // A hand without its start is reported already; the node it should hold would only repeat it.
    if (leftNode && rightNode) root.GetComponentsInChildren<Node>(nodes, true);
    for (const Node* node : nodes) {
        if (node->HasHand() && node != leftNode && node != rightNode) {
            report(node->object(), "Node.hasHand", "stored as held, but no hand starts on it");
        }
    }

    std::vector<NodeMounts*> mounts;
    root.GetComponentsInChildren<NodeMounts>(mounts, true);
    for (const NodeMounts* m : mounts) {
        const engine::Object* parent = m->object().parent();
        // Only the direct parent counts, as in NodeMounts::Awake, which looks for the Level there
        // and nowhere higher. A NodeMounts on the root itself or on a grandchild is refused.
        if (!parent || !parent->GetComponent<Level>()) {
            report(m->object(), "NodeMounts", "must sit on a child of the level's root, which carries the Level");
        }
    }
}
