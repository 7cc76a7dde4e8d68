// The current level's layout as JSON, for the `dump-level` script command and the level tools.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class Level;

/// Fills `out` with the loaded level as the game sees it now: "level", "title", "limitArmLength",
/// "focusDistance", "deltaFocusLimit", "isDropping", "isCheckingEnd", "nodes" (index in listNodes,
/// name, x, y, type "Normal"/"Finish", hasHand, focus), "hands" ("left"/"right": x, y and node, the
/// index of the hand's current node or null), "winBoxes" (world centre x, y and size w, h) and the
/// lists "traps", "items", "features", "platforms". Returns an empty string, or why there is nothing
/// to dump (no game controller, no level loaded).
std::string DumpCurrentLevel(nlohmann::json& out);
/// The "traps" list of DumpCurrentLevel for any loaded level.
nlohmann::json DumpTraps(const Level& level);
/// As DumpCurrentLevel, as one line of JSON text (the script command's `dump-level` hook).
std::string DumpCurrentLevelText(std::string& json);
