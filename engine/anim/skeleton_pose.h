// A skeleton bound to one object tree: its bones' objects, their setup pose, and the writing of an
// animation's keys onto them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/sprite_binding.h"
#include "engine/core/handle.h"

namespace engine {

class Object;

class SkeletonPose {
public:
    /// Finds every bone of `data` below `root` and records its setup pose (transform, colour,
    /// sprite, which children are shown). A missing bone, attachment child or sprite is logged as
    /// an error naming `owner` and the data file, and what it would animate is skipped.
    void Bind(Object& root, const SkeletonData& data, std::string_view owner);
    /// Forgets the bones.
    void Unbind();

    /// Returns every property an animation of the skeleton keys to its setup value.
    void ResetToSetup();
    /// Writes `animation`'s keys at `time` seconds onto the bones. Properties it does not key keep
    /// their values.
    void Apply(const SkeletonAnimationData& animation, float time);

private:
    static constexpr int kUnknown = -2;  ///< nothing shown by an attachment key yet

    struct Bone {
        Handle<Object> object;
        uint8_t channels = 0;
        Vec3 setupPosition{};
        float setupRotation = 0;
        Vec3 setupScale{1, 1, 1};
        SpriteBinding picture;
        Color setupColor{};
        std::shared_ptr<Sprite> setupSprite;
        /// The bone's direct children and whether each was shown in the setup pose.
        std::vector<Handle<Object>> children;
        std::vector<uint8_t> setupShown;
        /// For each of the data's attachment names, the index in `children`; -1 when missing.
        std::vector<int> attachmentChild;
        int shownAttachment = kUnknown;
        int shownSprite = kUnknown;
    };

    void ShowAttachment(Bone& bone, int attachment);

    std::vector<Bone> bones_;
    /// Parallel to SkeletonData::sprites.
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
