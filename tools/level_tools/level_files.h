// Which level files the assets folder holds, and how error lines name them.
#pragma once

#include <string>
#include <vector>

/// The numbers of every Levels/Level<N>.json under the current assets folder (N in plain decimal,
/// no leading zero), ascending.
std::vector<int> AllLevelNumbers();

/// The name error lines give level `number`'s file: "Levels/Level7.json".
std::string LevelFileLabel(int number);
