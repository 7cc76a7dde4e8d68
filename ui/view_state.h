// Which full-screen view is up.
#pragma once

#include <array>
#include <utility>

#include "engine/core/fields.h"

// Numbers the full-screen views, -1 meaning none, and pairs each value with its name; keep both in
// step.
enum class ViewState { None = -1, GamePlay = 0, Main = 1, SelectLevel = 2 };

template <>
struct engine::EnumNames<ViewState> {
    static constexpr std::array<std::pair<int, const char*>, 4> kNames{
        {{-1, "None"}, {0, "GamePlay"}, {1, "Main"}, {2, "SelectLevel"}}};
};
