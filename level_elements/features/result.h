// How a game ended, as the ending displays show it.
#pragma once

#include <array>
#include <utility>

#include "engine/core/fields.h"

enum class Result { NORMAL = 0, LOSE = -1, WIN = 1 };

template <>
struct engine::EnumNames<Result> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{{{0, "NORMAL"}, {-1, "LOSE"}, {1, "WIN"}}};
};
