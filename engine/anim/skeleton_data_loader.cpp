/*
 * Turns skeleton JSON into SkeletonData and caches the result. The parser reads the bones first,
 * then works down through animations, timelines and key rows, replacing bone, sprite and
 * attachment names with indices. A problem is added to an error list with its file and field, the
 * faulty part is skipped and parsing goes on, so a file with mistakes still gives a skeleton.
 * LoadSkeletonData logs that list and shares one read-only result among its callers.
 */
#include "engine/anim/skeleton_data_loader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/json_values.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

/// Longer than any animation; keeps absurd times out of the float maths.
constexpr double kMaxSeconds = 1e6;

bool IsKnown(std::string_view key, std::initializer_list<std::string_view> known) {
    return std::find(known.begin(), known.end(), key) != known.end();
}

/// One key row split into its time, its values and its optional trailing curve name.
struct KeyRow {
    float time = 0;
    // Points into the JSON being parsed, so a KeyRow must not outlive that document.
    const json* row = nullptr;
    size_t count = 0;  ///< elements after the time, up to the curve
    KeyCurve curve{};

    // Element 0 is the time, so values start at 1: for [0.5, 10, 20], Value(1) is 20.
    const json& Value(size_t i) const { return (*row)[1 + i]; }
};

// Parses one file. Parse moves data_ out when it returns, so each parser is good for a single
// call.
class SkeletonParser {
public:
    SkeletonParser(std::string_view file, std::vector<std::string>& errors) : errors_(errors) {
        data_.file = std::string(file);
    }

    SkeletonData Parse(const json& root) {
        if (!root.is_object()) {
            // data_ is a member, so without std::move the return statements here would copy the
            // whole skeleton.
            Error("(file)", "expected an object, got " + DescribeJson(root));
            return std::move(data_);
        }
        for (const auto& [key, value] : root.items()) {
            if (!IsKnown(key, {"bones", "animations"})) Error(key, "unknown field");
        }
        // Has to come before the animations: timelines look up their bone by path, and reading
        // keys sets channel bits on the stored bones.
        ParseBones(root);
        auto animations = root.find("animations");
        // A file with bones but no animations is valid and reports nothing.
        if (animations == root.end()) return std::move(data_);
        if (!animations->is_object()) {
            Error("animations", "expected an object of animations by name, got " + DescribeJson(*animations));
            return std::move(data_);
        }
        for (const auto& [name, value] : animations->items()) ParseAnimation(name, value);
        return std::move(data_);
    }

private:
    void Error(std::string_view field, std::string_view what) {
        errors_.push_back(data_.file + ": " + std::string(field) + ": " + std::string(what));
    }

    void ParseBones(const json& root) {
        auto bones = root.find("bones");
        if (bones == root.end()) {
            Error("bones", "missing list of bones");
            return;
        }
        if (!bones->is_array()) {
            Error("bones", "expected an array of object paths, got " + DescribeJson(*bones));
            return;
        }
        for (size_t i = 0; i < bones->size(); ++i) {
            const json& b = (*bones)[i];
            const std::string field = "bones[" + std::to_string(i) + "]";
            if (!b.is_string() || b.get_ref<const std::string&>().empty()) {
                Error(field, "expected an object path, got " + DescribeJson(b));
            } else if (BoneIndex(b.get_ref<const std::string&>()) >= 0) {
                Error(field, "bone \"" + b.get<std::string>() + "\" is listed twice");
            } else {
                // Rejected entries leave no gap, so a bone's index can differ from its place in
                // the file: if bones[0] is bad, bones[1] is stored at index 0.
                data_.bones.push_back(BoneData{b.get<std::string>(), 0, {}});
            }
        }
    }

    // Exact match on the path, -1 when it is not listed. ParseBones uses it to refuse duplicates,
    // which keeps each path tied to one index.
    int BoneIndex(std::string_view path) const {
        for (size_t i = 0; i < data_.bones.size(); ++i) {
            if (data_.bones[i].path == path) return static_cast<int>(i);
        }
        return -1;
    }

    void ParseAnimation(const std::string& name, const json& a) {
        const std::string field = "animations." + name;
        if (!a.is_object()) {
            Error(field, "expected an object, got " + DescribeJson(a));
            return;
        }
        SkeletonAnimationData anim;
        anim.name = name;
        for (const auto& [key, value] : a.items()) {
            if (!IsKnown(key, {"duration", "timelines"})) Error(field + "." + key, "unknown field");
        }
        auto timelines = a.find("timelines");
        if (timelines != a.end()) {
            if (!timelines->is_array()) {
                Error(field + ".timelines", "expected an array, got " + DescribeJson(*timelines));
            } else {
                for (size_t i = 0; i < timelines->size(); ++i) {
                    ParseTimeline((*timelines)[i], field + ".timelines[" + std::to_string(i) + "]", anim);
                }
            }
        }
        // The default duration is the latest key time of all timelines: last keys at 0.8 and 1.2
        // give 1.2.
        for (const BoneTimeline& t : anim.timelines) anim.duration = std::max(anim.duration, EndTime(t));
        auto duration = a.find("duration");
        if (duration != a.end()) {
            if (!duration->is_number() || !(duration->get<double>() >= 0) || duration->get<double>() > kMaxSeconds) {
                // A bad duration is only reported, so the one worked out from the keys stays.
                Error(field + ".duration", "expected seconds, at least 0, got " + DescribeJson(*duration));
            } else {
                // Replaces the key-based value even when it is shorter than the last key's time.
                anim.duration = duration->get<float>();
            }
        }
        // Stored even after errors in its timelines or duration, so the name can still be found
        // and the good keys play.
        data_.animations.push_back(std::move(anim));
    }

    // An empty track ends at 0, so it never raises the maximum.
    static float EndTime(const BoneTimeline& t) {
        return std::max({t.translate.EndTime(), t.rotate.EndTime(), t.scale.EndTime(), t.color.EndTime(),
                         t.sprite.EndTime(), t.attachment.EndTime()});
    }

    void ParseTimeline(const json& t, const std::string& field, SkeletonAnimationData& anim) {
        if (!t.is_object()) {
            Error(field, "expected an object, got " + DescribeJson(t));
            return;
        }
        auto bone = t.find("bone");
        if (bone == t.end() || !bone->is_string()) {
            Error(field + ".bone",
                  bone == t.end() ? std::string("missing bone") : "expected a bone path, got " + DescribeJson(*bone));
            return;
        }
        // An unknown bone drops the whole timeline, since its keys would have no valid index to
        // refer to.
        const int b = BoneIndex(bone->get_ref<const std::string&>());
        if (b < 0) {
            Error(field + ".bone", "\"" + bone->get<std::string>() + "\" is not in bones");
            return;
        }
        BoneTimeline timeline;
        timeline.bone = b;
        for (const auto& [key, value] : t.items()) {
            const std::string keyField = field + "." + key;
            if (key == "bone") continue;
            if (key == "translate") {
                ReadNumbers<Vec2>(value, keyField, timeline.translate, "[t, x, y]", kBoneTranslate, b);
            } else if (key == "rotate") {
                ReadNumbers<float>(value, keyField, timeline.rotate, "[t, degrees]", kBoneRotate, b);
            } else if (key == "scale") {
                ReadNumbers<Vec2>(value, keyField, timeline.scale, "[t, x, y]", kBoneScale, b);
            } else if (key == "color") {
                ReadNumbers<Color>(value, keyField, timeline.color, "[t, r, g, b], [t, r, g, b, a] or [t, \"#RRGGBB\"]",
                                   kBoneColor, b);
            } else if (key == "sprite") {
                ReadNames(value, keyField, timeline.sprite, "[t, \"sprite name\"] or [t, null]", kBoneSprite, b);
            } else if (key == "attachment") {
                ReadNames(value, keyField, timeline.attachment, "[t, \"child name\"] or [t, null]", kBoneAttachment, b);
            } else {
                Error(keyField, "unknown field");
            }
        }
        anim.timelines.push_back(std::move(timeline));
    }

    /// Splits `row` into time, values and curve; false (reported) when it is no key row.
    bool SplitRow(const json& row, const std::string& field, const char* shape, bool allowCurve, KeyRow& out) {
        const std::string expected =
            std::string("expected ") + shape + (allowCurve ? " with an optional curve name" : "");
        // A row needs a time and at least one value; the size is checked before row[0] is read.
        if (!row.is_array() || row.size() < 2 || !row[0].is_number()) {
            Error(field, expected + ", got " + DescribeJson(row));
            return false;
        }
        const double time = row[0].get<double>();
        // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
        if (!(time >= 0 && time <= kMaxSeconds)) {
            Error(field, "key time must be seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
            return false;
        }
        out.time = static_cast<float>(time);
        out.count = row.size() - 1;
        out.curve = KeyCurve{};
        // Only a last string in a row of three or more elements is taken as a curve. [0.5, 10, 20,
        // "Stepped"] starts with a count of 3 and ends with 2, while [0.5, "#FF0000"] keeps its
        // string as the value.
        if (allowCurve && row.size() > 2 && row.back().is_string()) {
            const auto curve = ParseKeyCurve(row.back().get_ref<const std::string&>());
            if (!curve) {
                Error(field,
                      "unknown curve " + DescribeJson(row.back()) + " (expected one of " + KeyCurveNames() + ")");
                return false;
            }
            out.curve = *curve;
            --out.count;
        }
        out.row = &row;
        return true;
    }

    // Append refuses a key earlier than the last accepted one; the reason it gives is reported
    // here under the key's field.
    template <class T>
    bool AppendKey(KeyframeTrack<T>& track, const Keyframe<T>& key, const std::string& field) {
        std::string why;
        if (track.Append(key, why)) return true;
        Error(field, why);
        return false;
    }

    // Reads the blended tracks. T selects the ToValue overload, which decides how many values a
    // row must hold. A bad row is reported and skipped, and the rows after it are still read.
    template <class T>
    void ReadNumbers(const json& keys, const std::string& field, KeyframeTrack<T>& track, const char* shape,
                     BoneChannel channel, int bone) {
        if (!keys.is_array()) {
            Error(field, "expected an array of keys, got " + DescribeJson(keys));
            return;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string keyField = field + "[" + std::to_string(i) + "]";
            KeyRow row;
            if (!SplitRow(keys[i], keyField, shape, true, row)) continue;
            Keyframe<T> key{row.time, T{}, row.curve};
            if (!ToValue(row, key.value)) {
                Error(keyField,
                      std::string("expected ") + shape + " with an optional curve name, got " + DescribeJson(keys[i]));
                continue;
            }
            AppendKey(track, key, keyField);
        }
        // Set only when at least one key was accepted. Bits are or-ed in, so the mask gathers the
        // channels of all animations that key this bone.
        if (!track.empty()) data_.bones[bone].channels |= channel;
    }

    /// Sprite and attachment keys: a name (or null) per key, stored as an index into a name table.
    void ReadNames(const json& keys, const std::string& field, KeyframeTrack<int>& track, const char* shape,
                   BoneChannel channel, int bone) {
        if (!keys.is_array()) {
            Error(field, "expected an array of keys, got " + DescribeJson(keys));
            return;
        }
        // Sprite names share one table across the skeleton, but attachment names are kept per
        // bone, so an attachment index means nothing without its bone.
        std::vector<std::string>& table = channel == kBoneSprite ? data_.sprites : data_.bones[bone].attachments;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string keyField = field + "[" + std::to_string(i) + "]";
            KeyRow row;
            if (!SplitRow(keys[i], keyField, shape, false, row)) continue;
            const json& name = row.Value(0);
            // No curve is split off here, so a trailing curve name makes the count 2 and the row
            // is refused. An empty string is refused as well; null is the way to ask for nothing.
            if (row.count != 1 ||
                !(name.is_null() || (name.is_string() && !name.get_ref<const std::string&>().empty()))) {
                Error(keyField, std::string("expected ") + shape + ", got " + DescribeJson(keys[i]));
                continue;
            }
            // Stays -1 for a null name, the value for no picture or no attachment shown.
            int index = -1;
            if (name.is_string()) {
                const std::string& text = name.get_ref<const std::string&>();
                auto it = std::find(table.begin(), table.end(), text);
                // For a name not found, this is the table's size, the slot push_back fills next:
                // with two names stored, a third gets index 2. It must be worked out before
                // push_back, which may invalidate the iterator.
                index = static_cast<int>(it - table.begin());
                if (it == table.end()) table.push_back(text);
            }
            // Integer tracks hold their value whatever the curve, so a fixed stepped curve is
            // stored.
            AppendKey(track, Keyframe<int>{row.time, index, KeyCurve{Ease::Linear, true}}, keyField);
        }
        if (!track.empty()) data_.bones[bone].channels |= channel;
    }

    // Writes row.count floats to `out`, so callers must check the count against their buffer
    // first. On failure `out` may be partly filled.
    static bool Numbers(const KeyRow& row, float* out) {
        for (size_t i = 0; i < row.count; ++i) {
            const json& v = row.Value(i);
            if (!v.is_number()) return false;
            const double d = v.get<double>();
            // Keeps the value well inside float's range, about 3.4e38, so the cast below cannot
            // overflow.
            if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    // The count test comes first because `out` has room for one float only.
    static bool ToValue(const KeyRow& row, float& out) { return row.count == 1 && Numbers(row, &out); }
    static bool ToValue(const KeyRow& row, Vec2& out) {
        float v[2];
        if (row.count != 2 || !Numbers(row, v)) return false;
        out = {v[0], v[1]};
        return true;
    }
    static bool ToValue(const KeyRow& row, Color& out) {
        // A hex string must be the only value; once a curve name is split off, [0.5, "#FF0000",
        // "Stepped"] still has a count of 1.
        if (row.count == 1 && row.Value(0).is_string()) {
            return ParseHexColor(row.Value(0).get_ref<const std::string&>(), out);
        }
        // Alpha starts at 1 and is overwritten only by a fourth number, so [0, 1, 0.5, 0] gives an
        // opaque colour.
        float v[4] = {0, 0, 0, 1};
        if ((row.count != 3 && row.count != 4) || !Numbers(row, v)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }

    // The caller's list, held by reference, so it must outlive the parser.
    std::vector<std::string>& errors_;
    SkeletonData data_;
};

}  // namespace

// Errors are appended to the caller's list, and a result comes back even when there are some;
// check the list to tell whether the file was sound.
SkeletonData ParseSkeletonData(const json& json, std::string_view file, std::vector<std::string>& errors) {
    return SkeletonParser(file, errors).Parse(json);
}

namespace {
// A function-local static, so the map is built on first use and there is one for the whole
// program.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path) {
    // Keyed by the assets folder too, so a changed root never serves another folder's skeleton.
    std::string key = Resources::Root().string();
    // The separator keeps root and path apart; without it, root "a" with path "bc" and root "ab"
    // with path "c" would share a key.
    key += '\n';
    key += path;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const json* source = Resources::GetJson(path);
    // A failed read is not cached, so a later call tries again.
    if (!source) return nullptr;
    std::vector<std::string> errors;
    auto data =
        std::make_shared<const SkeletonData>(ParseSkeletonData(*source, Resources::JsonFileLabel(path), errors));
    // Logged only by the call that parses; later calls served from the cache repeat nothing.
    for (const std::string& e : errors) Log::Error(e);
    cache.emplace(std::move(key), data);
    return data;
}

// Drops only the cache's own references. Components that hold a skeleton keep it alive, and the
// next load of its path parses a new one.
void ClearSkeletonDataCache() { Cache().clear(); }

}  // namespace engine
