// A simple clip as data fields: keys of one object's position, rotation, scale, colour and sprite,
// so a template or a clip file can define it (see docs/animation-format.md), and its compiled form.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframe_track.h"
#include "engine/anim/playhead.h"
#include "engine/core/fields.h"

namespace engine {

struct Sprite;

/// One sprite key of a clip: from `time` seconds the object shows the sprite named `sprite`
/// (empty: no picture) until the next key.
struct SpriteKey {
    float time = 0;
    std::string sprite;

    void Fields(FieldVisitor& v) {
        Field(v, "time", time);
        Field(v, "sprite", sprite);
    }
};

/// A clip as declared. Numeric keys are rows of numbers starting with the time in seconds; values
/// are absolute (the object's local position, rotation and scale, the renderer's colour).
struct AnimationClip {
    std::string name;
    /// Seconds; 0 means the time of the last key.
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    /// The curve between every pair of numeric keys: "Stepped" or an ease name ("InOutSine").
    std::string curve = "Linear";
    /// [t, x, y] (z kept) or [t, x, y, z].
    std::vector<std::vector<float>> position;
    /// [t, degrees].
    std::vector<std::vector<float>> rotation;
    /// [t, s] (x and y), [t, x, y] (z kept) or [t, x, y, z].
    std::vector<std::vector<float>> scale;
    /// [t, r, g, b] (opaque) or [t, r, g, b, a].
    std::vector<std::vector<float>> color;
    std::vector<SpriteKey> sprite;

    void Fields(FieldVisitor& v) {
        Field(v, "name", name);
        Field(v, "length", length);
        Field(v, "wrapMode", wrapMode);
        Field(v, "curve", curve);
        Field(v, "position", position);
        Field(v, "rotation", rotation);
        Field(v, "scale", scale);
        Field(v, "color", color);
        Field(v, "sprite", sprite);
    }
};

/// A clip ready to play: keys checked and sorted into tracks, sprites looked up.
struct CompiledClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    KeyframeTrack<Vec3> position;
    bool positionZ = false;  ///< the keys give z; else the object's z is kept
    KeyframeTrack<float> rotation;
    KeyframeTrack<Vec3> scale;
    bool scaleZ = false;
    KeyframeTrack<Color> color;
    KeyframeTrack<int> sprite;  ///< index into `sprites`
    std::vector<std::shared_ptr<Sprite>> sprites;
};

/// Checks and compiles `clip`. Each problem is appended to `errors` as "<field>: <what>" with
/// `field` starting at `label` ("clips[0]"); a bad key is left out.
CompiledClip CompileClip(const AnimationClip& clip, const std::string& label, std::vector<std::string>& errors);

}  // namespace engine
