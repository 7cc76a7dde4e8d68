// A skeleton of sprite parts on a scene object: bones are named child objects, animations key their
// transforms, colours, sprites and shown attachments (see docs/animation-format.md).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/component.h"

namespace engine {

/// Loads its skeleton from the resource path in `skeletonData` when it starts (or when first
/// asked for its state), starts `animationName` on track 0, and every LateUpdate moves the tracks
/// on by the frame's scaled delta time and poses the bones. So game code that picks an animation
/// in Update sees it take effect in the same frame.
class SkeletonAnimation : public Component {
    ENGINE_COMPONENT(SkeletonAnimation)

    /// Resource path of the skeleton file ("Skeletons/Head").
    std::string skeletonData;
    /// The animation started on track 0 when the component starts; empty starts none.
    std::string animationName;
    /// The skeleton's loop flag: the loop setting of animations started through the component
    /// (the starting one and SetAnimationName).
    bool loop = true;
    /// Multiplies the speed of every track; 0 holds the pose.
    float timeScale = 1;

    SkeletonAnimation() = default;
    /// Copies the fields, not the playback: the copy binds to its own object when it starts, taking
    /// the pose its bones have then as its setup pose (templates are never posed, so level copies
    /// get the authored one).
    SkeletonAnimation(const SkeletonAnimation& other);

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    /// The tracks; loads and binds the skeleton first if that has not happened yet.
    engine::AnimationState& AnimationState();

    /// Requests `name` on track 0 with the current `loop` flag. When `name` is already playing there
    /// and its loop setting equals `loop`, it keeps running; otherwise it starts from its beginning.
    /// An unknown name logs "Animation not found: <name>" and changes nothing.
    void SetAnimationName(std::string_view name);
    /// The animation on track 0, or empty.
    const std::string& GetCurrentAnimationName() const;
    /// Null until loaded, or when the file could not be read.
    const SkeletonData* GetSkeletonData() const { return data_.get(); }

    /// Loads `path` (replacing the skeleton) and binds it to this object now; every track is cleared.
    void SetSkeletonData(std::string path);

private:
    void EnsureLoaded();

    std::shared_ptr<const SkeletonData> data_;
    engine::AnimationState state_;
    SkeletonPose pose_;
    uint32_t appliedChanges_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
