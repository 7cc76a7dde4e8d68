// A level's hint played as a finger would: each hint line becomes a drag from its first point through
// the others to its last, released there, after the line's HintWait if it has one. The hint replay
// tests, the campaign script and the per-level frame benchmark all drive the game with these moves.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

class Level;

struct HintStep {
    /// Seconds of game time to wait before this step's drag (the line's HintWait).
    float wait = 0;
    /// The drag's points in world coordinates: touch down at the first, release at the last.
    std::vector<engine::Vec2> points;
};

/// The hint lines of a loaded level, in order.
std::vector<HintStep> HintSteps(const Level& level);

/// Level `number`'s hint lines, read through the game's level loader over the current assets folder;
/// empty when the level does not load or has no hint.
std::vector<HintStep> LoadHintSteps(int number);

/// Seconds of game time one step's drag takes in HintMoves, from touch down until the next step may
/// start (its wait not counted).
float HintStepSeconds(const HintStep& step);

/// Script commands that drag along every step, one command a line; the level must be loaded and the
/// character hanging when they start.
std::string HintMoves(std::span<const HintStep> steps);

/// A script that waits for level `number` to load, plays `steps` and waits for the game's end (see
/// HintMoves); the game must be started on that level.
std::string LevelReplayScript(int number, std::span<const HintStep> steps);

/// What the campaign script plays and how a run of it must end.
struct CampaignScriptDef {
    /// The levels in the order played; after each but the last, Next leads to the one after it.
    std::vector<int> levels;
    /// Levels whose win may open the rating prompt: after their win popup the script waits for the
    /// prompt, closes it and stays away ten minutes, so the next listed level's win opens it again.
    std::vector<int> ratingLevels{15, 30, 50};
};

/// One script that plays `def.levels` from the first level's load: each level by its hint, its win
/// awaited, then the win popup's Next button; it quits after the last win popup. Empty with `error`
/// set when a level has no hint.
std::string CampaignScript(const CampaignScriptDef& def, std::string& error);

/// The shipped services settings with no interstitial fill, as JSON text: the campaign script goes
/// from each win popup straight to Next, with no full-screen ad between (the ads have their own
/// tests). Empty with `error` set when the shipped file cannot be read.
std::string CampaignServices(std::string& error);
