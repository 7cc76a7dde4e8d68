// Reads skeleton data files (docs/animation-format.md) into SkeletonData, reporting every problem
// with the file and the field, and keeps one parsed copy per file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_data.h"

namespace engine {

/// Parses skeleton JSON. Each problem is appended to `errors` as "<file>: <field>: <what>"
/// ("Skeletons/Head.json: animations.Idle_1.timelines[0].rotate[2]: ..."); the bad key, timeline or
/// animation is left out and the rest is kept.
SkeletonData ParseSkeletonData(const nlohmann::json& json, std::string_view file, std::vector<std::string>& errors);

/// The skeleton at resource path `path` ("Skeletons/Head"), parsed once per assets folder and shared.
/// Problems are logged as errors; null when the file cannot be read.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path);

/// Forgets the parsed skeletons (those in use stay alive with their users).
void ClearSkeletonDataCache();

}  // namespace engine
