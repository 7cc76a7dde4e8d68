/*
 * Plays animations on a skeleton and poses its bones. Start, AnimationState and SetAnimationName
 * go through EnsureLoaded, which gives the data to the tracks and binds the pose. LateUpdate does
 * not load; it advances tracks that are already set up and applies them.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/anim/skeleton_data_loader.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      skeletonData(other.skeletonData),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale) {}

void SkeletonAnimation::Fields(FieldVisitor& v) {
    Field(v, "skeletonData", skeletonData);
    Field(v, "animationName", animationName);
    Field(v, "loop", loop);
    Field(v, "timeScale", timeScale);
}

void SkeletonAnimation::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading, so a failed load is reported once and not retried every call.
    loaded_ = true;
    data_ = skeletonData.empty() ? nullptr : LoadSkeletonData(skeletonData);
    if (!data_) {
        Log::Error("SkeletonAnimation on " + object().Path() + ": field \"skeletonData\": no skeleton at \"" +
                   skeletonData + "\"");
    }
    state_.SetData(data_);
    // Read after SetData, so only later track changes make LateUpdate reset the pose.
    appliedChanges_ = state_.changeCount();
    if (data_) pose_.Bind(object(), *data_, "SkeletonAnimation on " + object().Path());
}

void SkeletonAnimation::SetSkeletonData(std::string path) {
    // Must run before EnsureLoaded binds pose_ to the new data.
    pose_.ResetToSetup();
    skeletonData = std::move(path);
    loaded_ = false;
    EnsureLoaded();
}

engine::AnimationState& SkeletonAnimation::AnimationState() {
    EnsureLoaded();
    return state_;
}

void SkeletonAnimation::Start() {
    EnsureLoaded();
    // An animation requested on track 0 before Start is kept.
    if (!animationName.empty() && !state_.GetCurrent(0)) state_.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    EnsureLoaded();
    const TrackEntry* current = state_.GetCurrent(0);
    if (current && current->GetAnimationName() == name && current->loop() == loop) return;
    if (state_.SetAnimation(0, name, loop)) animationName = name;
}

const std::string& SkeletonAnimation::GetCurrentAnimationName() const {
    static const std::string kNone;
    const TrackEntry* current = state_.GetCurrent(0);
    return current ? current->GetAnimationName() : kNone;
}

void SkeletonAnimation::LateUpdate() {
    if (!loaded_ || !data_) return;
    state_.Update(Time::deltaTime() * timeScale);
    // Without this reset, properties the new animation does not key would keep the old one's last
    // values.
    if (state_.changeCount() != appliedChanges_) {
        appliedChanges_ = state_.changeCount();
        pose_.ResetToSetup();
    }
    // Higher tracks are applied after lower ones.
    for (int i = 0; i < engine::AnimationState::kTrackCount; ++i) {
        if (const TrackEntry* e = state_.GetCurrent(i)) pose_.Apply(*e->animation(), e->AnimationTime());
    }
}

}  // namespace engine
