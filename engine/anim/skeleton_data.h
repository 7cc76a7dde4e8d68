// A skeleton as loaded from its data file: the bones by path and the named animations of keyed bone
// properties. Shared, read-only, by every SkeletonAnimation that uses the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframe_track.h"
#include "engine/core/math.h"

namespace engine {

/// The properties of a bone that animations may key; a bone's mask says which any animation keys.
enum BoneChannel : uint8_t {
    kBoneTranslate = 1,
    kBoneRotate = 2,
    kBoneScale = 4,
    kBoneColor = 8,
    kBoneSprite = 16,
    kBoneAttachment = 32,
};

struct BoneData {
    /// Path of the bone's object relative to the skeleton's object ("Head/Face"; "." the object itself).
    std::string path;
    /// BoneChannel bits keyed by at least one animation.
    uint8_t channels = 0;
    /// Names of the bone's child objects that attachment keys show, in first-use order.
    std::vector<std::string> attachments;
};

/// The keys of one bone in one animation. Transform keys are relative to the bone's setup pose (the
/// pose its object had when the skeleton bound to it); colour and sprite keys are absolute.
struct BoneTimeline {
    int bone = 0;                          ///< index into SkeletonData::bones
    KeyframeTrack<Vec2> translate;         ///< offset from the setup position, world units
    KeyframeTrack<float> rotate;           ///< degrees added to the setup rotation, counter-clockwise
    KeyframeTrack<Vec2> scale;             ///< factors on the setup scale
    KeyframeTrack<Color> color;            ///< the bone renderer's colour
    KeyframeTrack<int> sprite;             ///< index into SkeletonData::sprites; -1 no picture
    KeyframeTrack<int> attachment;         ///< index into BoneData::attachments; -1 none shown
};

struct SkeletonAnimationData {
    std::string name;
    /// Seconds; the time of the last key unless the file gives one.
    float duration = 0;
    std::vector<BoneTimeline> timelines;
};

struct SkeletonData {
    /// The file it came from, for error lines ("Skeletons/Head.json").
    std::string file;
    std::vector<BoneData> bones;
    /// Sprite names used by sprite keys, looked up in the render resources when a skeleton binds.
    std::vector<std::string> sprites;
    std::vector<SkeletonAnimationData> animations;

    /// The animation named `name`, or null.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const {
        for (const auto& a : animations) {
            if (a.name == name) return &a;
        }
        return nullptr;
    }
};

}  // namespace engine
