/*
 * Finds the traps under a level's root, checks that the Level lists each one, and tests its data
 * by kind, reporting problems through the callback. CheckTrap applies the trigger rule to all of
 * them, then uses dynamic_cast to pick the rules for blades, animated traps and solid hazards.
 * Small helpers cover number ranges, blade end points and animation names. An unlisted trap is
 * still checked in full, so all of its problems show in one run.
 */
#include "game/level_validation_traps.h"

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_data_loader.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/level.h"
#include "level_elements/traps/trap_anim.h"
#include "level_elements/traps/trap_physics.h"
#include "level_elements/traps/trap_saw_blade.h"
#include "level_elements/traps/trap_saw_blade2.h"

namespace {

// The prefix comes from the trap's own TypeName, so helpers shared by several kinds still name the
// kind at fault.
std::string Field(const Trap& t, const char* field) { return std::string(t.TypeName()) + "." + field; }

// The negated test refuses zero, negative values and NaN. The caller's reason is appended to the
// message to say what would go wrong.
void Positive(const Trap& t, const char* field, float value, const char* why, const ReportProblem& report) {
    if (!(value > 0)) report(t.object(), Field(t, field), std::string("must be positive: ") + why);
}

// Zero passes here, unlike in Positive; NaN is refused by both.
void NotNegative(const Trap& t, const char* field, float value, const ReportProblem& report) {
    if (!(value >= 0)) report(t.object(), Field(t, field), "must not be negative");
}

// Holds the rules common to both blade kinds, which reach it through their shared SawBlade type.
void CheckEnds(const SawBlade& saw, const ReportProblem& report) {
    if (!saw.pos0) report(saw.object(), Field(saw, "pos0"), "required, not set");
    if (!saw.pos1) report(saw.object(), Field(saw, "pos1"), "required, not set");
    for (const auto* end : {&saw.pos0, &saw.pos1}) {
        // Climbs from the end point to the top of the tree, starting at the point itself, so the
        // blade's own object is refused as an end. An unset end gives null and the loop does not
        // run, leaving only the "not set" report.
        for (const engine::Object* o = end->Get(); o; o = o->parent()) {
            if (o == &saw.object()) {
                report(saw.object(), Field(saw, end == &saw.pos0 ? "pos0" : "pos1"),
                       "an end point under the blade would move with it");
                // Ends the climb for this end point only; the other one is still examined.
                break;
            }
        }
    }
    if (saw.idMove.empty()) report(saw.object(), Field(saw, "idMove"), "empty: the strike could not pause the movement");
}

void CheckAnimation(const TrapAnim& trap, const engine::SkeletonData& data, const std::string& path, const char* field,
                    const std::string& name, const ReportProblem& report) {
    // An empty name stands for a default: "Lose" for animLose and "Win" for animWin. The skeleton
    // must contain that default, so leaving the field empty does not skip the check.
    const std::string used = name.empty() ? (std::string(field) == "animLose" ? "Lose" : "Win") : name;
    if (!data.FindAnimation(used)) report(trap.object(), Field(trap, field), "the skeleton " + path + " has no animation \"" + used + "\"");
}

void CheckTrap(const Trap& trap, const ReportProblem& report) {
    // Kept for the whole function, because the solid collider of a TrapPhysics is compared with it
    // further down.
    const auto* trigger = trap.object().GetComponent<engine::Collider2D>();
    if (!trigger) {
        report(trap.object(), Field(trap, "_collider2D"), "needs a trigger collider on its object (its first 2D collider)");
    } else if (!trigger->isTrigger()) {
        report(trap.object(), Field(trap, "_collider2D"), "the first collider on its object must be a trigger (isTrigger true)");
    }
    if (const auto* saw = dynamic_cast<const TrapSawBlade*>(&trap)) {
        CheckEnds(*saw, report);
        Positive(trap, "timeMove", saw->timeMove, "a leg would never end", report);
        Positive(trap, "timeRotate", saw->timeRotate, "the spin would never turn", report);
    }
    if (const auto* saw = dynamic_cast<const TrapSawBlade2*>(&trap)) {
        CheckEnds(*saw, report);
        Positive(trap, "speed0", saw->speed0, "the leg to pos1 would never end", report);
        Positive(trap, "speed1", saw->speed1, "the leg back to pos0 would never end", report);
        Positive(trap, "speedRotate", saw->speedRotate, "the spin would never turn", report);
        // A blade may turn round without waiting, so a delay of zero is valid, while a speed of
        // zero is not.
        NotNegative(trap, "delay0", saw->delay0, report);
        NotNegative(trap, "delay1", saw->delay1, report);
    }
    if (const auto* anim = dynamic_cast<const TrapAnim*>(&trap)) {
        // Three outcomes follow: no skeleton set, skeleton data that cannot be loaded, or loaded
        // data in which both animation names are looked up. The data is loaded once for the two
        // names.
        const engine::SkeletonAnimation* skeleton = anim->skeleton.Get();
        if (!skeleton) {
            report(trap.object(), Field(trap, "skeleton"), "required, not set");
        } else if (auto data = engine::LoadSkeletonData(skeleton->skeletonData)) {
            CheckAnimation(*anim, *data, skeleton->skeletonData, "animLose", anim->animLose, report);
            CheckAnimation(*anim, *data, skeleton->skeletonData, "animWin", anim->animWin, report);
        } else {
            // Reported on the skeleton's object, which holds the wrong path and need not be the
            // trap's own object.
            report(skeleton->object(), "SkeletonAnimation.skeletonData", "no skeleton at \"" + skeleton->skeletonData + "\"");
        }
    }
    if (const auto* rock = dynamic_cast<const TrapPhysics*>(&trap)) {
        const engine::Collider2D* solid = rock->colliderPhysics.Get();
        if (!solid) {
            report(trap.object(), Field(trap, "colliderPhysics"), "required, not set");
        } else if (solid->isTrigger()) {
            report(trap.object(), Field(trap, "colliderPhysics"), "must be a solid collider, not a trigger");
        } else if (solid == trigger) {
            // Reached only when the shared collider is not a trigger, since a trigger was caught
            // one branch earlier. The object then has a single collider trying to serve both
            // purposes, and the trigger rule above has reported it as well.
            report(trap.object(), Field(trap, "colliderPhysics"), "must not be the trap's trigger");
        }
        if (trap.trapType != TrapType::TrapPhysics) {
            report(trap.object(), Field(trap, "trapType"), "must be \"TrapPhysics\" (this kind keeps the stored value)");
        }
        if (!trap.object().GetComponent<engine::Rigidbody2D>()) {
            report(trap.object(), "TrapPhysics", "needs a Rigidbody2D on its object: a solid hazard is a body");
        }
    }
}

}  // namespace

void CheckLevelTraps(const engine::Object& root, const Level& level, const ReportProblem& report) {
    std::vector<Trap*> traps;
    root.GetComponentsInChildren<Trap>(traps, true);
    for (const Trap* trap : traps) {
        // Matches by pointer against the Level's list, then goes on to CheckTrap whatever the
        // result.
        bool listed = false;
        for (const auto& h : level.traps) listed = listed || h.Get() == trap;
        if (!listed) report(trap->object(), "Level.traps", "this trap is not listed, so no revive or break-trap reaches it");
        CheckTrap(*trap, report);
    }
}
