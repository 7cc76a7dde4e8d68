// The command line of `handhold_levels`:
//
//   handhold_levels [--assets DIR] check [N...]
//   handhold_levels [--assets DIR] solve [N...]
//   handhold_levels [--assets DIR] preview N OUT.png [--indices] [--route]
//
// Without level numbers, check and solve take every Levels/Level<N>.json of the assets folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

/// Exit status of a bad command line.
inline constexpr int kLevelToolsBadUsage = 2;

/// The usage text.
const char* LevelToolsUsage();

/// Runs one command (`args` without the program name); reports go to `out`, usage errors to `err`.
/// 0 fine, 1 a level has a problem, 2 a bad command line. `--assets` holds for this call only.
int RunLevelTools(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
