// What the level table and the likeness check know of a level: its title and world, its elements,
// its grab nodes and its shortest route, read from the level as the game loads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class ToolSession;

struct RouteStep {
    bool left = true;
    engine::Vec2 from, to;  ///< the nodes the hand leaves and lands on, world units
};

struct LevelSummary {
    int number = 0;
    /// False when the level does not load; the other fields are then empty.
    bool loads = false;
    std::string title;
    /// The backdrop's name ("Backdrop/Forest" reads "Forest"); "none" without one.
    std::string world;
    /// Kind names of every trap, item, feature and platform, each prefixed by what it is
    /// ("trap TrapSawBlade", "item Normal", "feature Switch", "platform"), sorted.
    std::vector<std::string> elements;
    /// Grab node positions in listNodes order.
    std::vector<engine::Vec2> nodes;
    /// The shortest route's moves, none when the level has no route.
    std::optional<std::vector<RouteStep>> route;
};

LevelSummary SummarizeLevel(ToolSession& session, int number);

/// `elements` counted and joined: "trap TrapSawBlade ×2, item Normal"; "none" when empty.
std::string ElementsText(const std::vector<std::string>& elements);
