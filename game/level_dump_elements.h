// The collectibles, features and moving platforms of a level as the LEVEL dump shows them.
#pragma once

#include <nlohmann/json.hpp>

class Level;

/// Each of `Level.items` in order: index, kind, position, collected, and a group's pieces.
nlohmann::json DumpItems(const Level& level);
/// The ending displays (the one shown) and the switches (open, moving, the bar's place).
nlohmann::json DumpFeatures(const Level& level);
/// Every moving platform: position, moving, and its two end points.
nlohmann::json DumpPlatforms(const Level& level);
