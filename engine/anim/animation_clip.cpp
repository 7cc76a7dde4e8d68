/*
 * Compiles a declared clip into typed keyframe tracks that playback can sample directly. The
 * numeric rows go through one shared routine, given a check on the value count and a builder for
 * each property, while sprite names become indices into a list without duplicates. Problems are
 * collected as text instead of stopping the work, so one pass reports them together and the good
 * keys still play.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/anim/sprite_binding.h"

namespace engine {
namespace {

/// Reads rows of [t, values...] into `track`. `fits` is given each row's value count and returns
/// whether it fits; `make` builds the value. Where the count decides what the keys set (z or not),
/// `sameCount` makes every row match the first. Returns the first good row's count (0 for none).
template <class T, class Fits, class Make>
size_t CompileRows(const std::vector<std::vector<float>>& rows, KeyCurve curve, const std::string& field,
                   const char* shape, bool sameCount, KeyframeTrack<T>& track, Fits fits, Make make,
                   std::vector<std::string>& errors) {
    // Value count of the first accepted row; 0 means none has been accepted yet, so no row can
    // mismatch.
    size_t first = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string keyField = field + "[" + std::to_string(i) + "]";
        const auto& row = rows[i];
        // The time is not counted: [0.5, 1, 2] has n = 2.
        const size_t n = row.empty() ? 0 : row.size() - 1;
        const bool mismatch = sameCount && first != 0 && n != first;
        // This test has to come before row[0] is read: the checks passed in all refuse n = 0,
        // which covers an empty row.
        if (!fits(n) || mismatch) {
            errors.push_back(keyField + ": expected " + shape +
                             (mismatch ? ", with as many values as the first key" : ""));
            continue;
        }
        std::string why;
        if (!track.Append(Keyframe<T>{row[0], make(row.data() + 1, n), curve}, why)) {
            errors.push_back(keyField + ": " + why);
            continue;
        }
        // Set only after the track took the key, so a refused row doesn't decide the count for
        // later ones.
        if (first == 0) first = n;
    }
    return first;
}

}  // namespace

CompiledClip CompileClip(const AnimationClip& clip, const std::string& label, std::vector<std::string>& errors) {
    CompiledClip c;
    c.name = clip.name;
    c.wrapMode = clip.wrapMode;
    if (clip.name.empty()) errors.push_back(label + ".name: a clip needs a name");
    KeyCurve curve{};
    if (auto parsed = ParseKeyCurve(clip.curve)) {
        curve = *parsed;
    } else {
        // Compilation goes on with the default curve, so mistakes in the keys are reported too.
        errors.push_back(label + ".curve: unknown curve \"" + clip.curve + "\" (expected one of " + KeyCurveNames() +
                         ")");
    }
    const auto xyOrXyz = [](size_t n) { return n == 2 || n == 3; };
    const auto one = [](size_t n) { return n == 1; };
    const auto oneToThree = [](size_t n) { return n >= 1 && n <= 3; };
    const auto rgbOrRgba = [](size_t n) { return n == 3 || n == 4; };
    const auto position = [](const float* v, size_t n) { return Vec3{v[0], v[1], n == 3 ? v[2] : 0}; };
    const auto degrees = [](const float* v, size_t) { return v[0]; };
    const auto scale = [](const float* v, size_t n) {
        // A single value scales x and y alike and leaves z at 1: [t, 2] becomes (2, 2, 1).
        return n == 1 ? Vec3{v[0], v[0], 1} : Vec3{v[0], v[1], n == 3 ? v[2] : 1};
    };
    const auto color = [](const float* v, size_t n) { return Color{v[0], v[1], v[2], n == 4 ? v[3] : 1.0f}; };

    // Rows must agree in length because this one flag tells playback, for the whole track, whether
    // to use the keys' z. With no accepted row the count is 0 and the flag stays false.
    c.positionZ = 3 == CompileRows(clip.position, curve, label + ".position", "[t, x, y] or [t, x, y, z]", true,
                                   c.position, xyOrXyz, position, errors);
    CompileRows(clip.rotation, curve, label + ".rotation", "[t, degrees]", false, c.rotation, one, degrees, errors);
    c.scaleZ = 3 == CompileRows(clip.scale, curve, label + ".scale", "[t, s], [t, x, y] or [t, x, y, z]", true,
                                c.scale, oneToThree, scale, errors);
    // Mixed lengths are fine here, since a missing alpha simply means 1.
    CompileRows(clip.color, curve, label + ".color", "[t, r, g, b] or [t, r, g, b, a]", false, c.color, rgbOrRgba,
                color, errors);

    for (size_t i = 0; i < clip.sprite.size(); ++i) {
        const SpriteKey& key = clip.sprite[i];
        const std::string keyField = label + ".sprite[" + std::to_string(i) + "]";
        // Stays -1 for an empty name, which playback shows as no picture.
        int index = -1;
        if (!key.sprite.empty()) {
            auto sprite = SpriteBinding::FindSprite(key.sprite);
            if (!sprite) {
                errors.push_back(keyField + ".sprite: no sprite named \"" + key.sprite + "\"");
                continue;
            }
            auto it = std::find(c.sprites.begin(), c.sprites.end(), sprite);
            // Taken before push_back, which may invalidate the iterator. For a new sprite, `it` is
            // the end, so the index equals the old size: with two sprites held, the third gets 2.
            index = static_cast<int>(it - c.sprites.begin());
            if (it == c.sprites.end()) c.sprites.push_back(std::move(sprite));
        }
        std::string why;
        // Indices must not be blended: halfway between 0 and 2 lies 1, an unrelated sprite.
        if (!c.sprite.Append(Keyframe<int>{key.time, index, KeyCurve{Ease::Linear, true}}, why)) {
            errors.push_back(keyField + ".time: " + why);
        }
    }

    c.length = std::max(
        {c.position.EndTime(), c.rotation.EndTime(), c.scale.EndTime(), c.color.EndTime(), c.sprite.EndTime()});
    if (clip.length > 0) {
        // A positive length replaces the last key's time even when it is shorter; a negative one
        // is reported and the last key's time kept.
        c.length = clip.length;
    } else if (clip.length < 0) {
        errors.push_back(label + ".length: expected seconds, at least 0");
    }
    return c;
}

}  // namespace engine
