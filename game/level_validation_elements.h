// The loader's rules for a level's collectibles, features and moving platforms: data that could
// never work (a group without pieces, slots missing, a display or a point not set, a speed that is
// not positive) is refused with the object and the field.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Object;
}
class Level;

/// Called once per problem: the object it is on, "Kind.field", what is wrong.
using ReportProblem = std::function<void(const engine::Object&, std::string_view, std::string_view)>;

void CheckLevelElements(const engine::Object& root, const Level& level, const ReportProblem& report);
