// One level of the level select grid.
#pragma once

#include <cstdint>

struct LevelData {
    /// The level number, from 1.
    int32_t level = 1;
};
