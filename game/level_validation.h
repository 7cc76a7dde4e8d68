// The content every level asset must provide beyond well-formed fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

/// Checks a level template: a Level on the root with its character and grab nodes, two hands each
/// starting on a listed grab node stored as held, at least one win box, hint lines of two or more
/// points, no unset entries in the Level's lists and only known scenery picture names. One line per problem, in the loader's form
/// "<file>: <object path>: <field>: <what is wrong>"; empty when the level is complete.
std::vector<std::string> CheckLevelContent(const engine::Object& root, std::string_view file);
