// Every clip the game plays: where it is written, which sound manager field names it, how it is
// rendered and the level it is mastered to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

enum class ClipKind {
    OneShot,  ///< mastered to a peak level, edges faded to zero
    Loop,     ///< mastered to an RMS level, seam left continuous
};

struct ClipRecipe {
    std::string path;   ///< under the Sounds folder, no extension, e.g. "Sfx/ui_click"
    std::string field;  ///< the manifest field that names this clip
    bool listField;     ///< true: one entry of a list field (screams, ambiences)
    ClipKind kind;
    double targetDb;  ///< peak dBFS for one-shots, RMS dBFS for loops
    std::function<Signal()> render;
};

/// All clips in manifest order.
const std::vector<ClipRecipe>& Catalog();

/// Loudest sample a loop may reach after limiting, dBFS.
constexpr double kLoopCeilingDb = -1.0;

}  // namespace sound_gen
