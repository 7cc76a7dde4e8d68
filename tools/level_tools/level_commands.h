// The commands of the level tools, each printing its report to a stream and returning the
// process exit status: 0 when every level asked about is fine, 1 when one is not.
#pragma once

#include <ostream>
#include <span>
#include <string>

/// Loads each level through the game's level loader and prints every error line it logs, as logged,
/// then the level's verdict, "<file>: ok" or "<file>: N errors". 1 when any level has an error.
int RunCheck(std::span<const int> levels, std::ostream& out);

/// Prints each level's shortest route from the starting nodes to both hands on finish nodes, one
/// move a line ("left N0 -> N2"), or "no route"; also the moves the rules offer that would overstretch
/// the arms. 1 when any level does not load or has no route.
int RunSolve(std::span<const int> levels, std::ostream& out);

/// Writes to `file` a script that plays level `level` by its shortest route, waits and sweeps as the
/// route has them (`handhold --level N --script FILE`), and prints the route. 1 when the level does not
/// load, has no route or the file cannot be written.
int RunRouteScript(int level, const std::string& file, std::ostream& out);

struct PreviewOptions {
    bool indices = false;  ///< label every grab node with its index and name
    bool route = false;    ///< draw the solver's route, one numbered line per move, and the win boxes
};

/// Plays level `level` headless in the real main scene, draws the world (no screens over it) and
/// writes it to `file` as a PNG, with the overlays asked for. 1 when the level does not load or the
/// picture cannot be written.
int RunPreview(int level, const std::string& file, const PreviewOptions& options, std::ostream& out);

/// How the committed level table and contact sheet are made, run from the source folder.
inline constexpr const char* kTableCommand = "build/handhold_levels table docs/levels.md";
inline constexpr const char* kSheetCommand = "build/handhold_levels sheet docs/levels-sheet.png";

/// Writes the level table (title, world, elements, nodes, shortest route's moves of each level) as
/// Markdown to `file`; with `check`, compares it with `file` instead and says where they differ and how
/// to regenerate it. 1 when the file cannot be written or does not match.
int RunTable(std::span<const int> levels, const std::string& file, bool check, std::ostream& out);

/// Writes one PNG with every level's opening picture, shrunk, in rows of ten under their numbers.
/// 1 when a level cannot be drawn (its cell stays empty) or the file cannot be written.
int RunSheet(std::span<const int> levels, const std::string& file, std::ostream& out);

/// Compares every pair of the levels (see CompareLevels) and prints each level's nearest other with
/// the figures; 1 when a pair is a near-copy.
int RunAlike(std::span<const int> levels, std::ostream& out);

/// Writes `folder`/campaign.txt, a script that plays every level a player can reach from level 1 by
/// its hint with Next between them (see CampaignScript), and `folder`/services.json, the settings to
/// play it with; prints the command that plays it. 1 when a level has no hint or a file cannot be
/// written.
int RunCampaign(const std::string& folder, std::ostream& out);
