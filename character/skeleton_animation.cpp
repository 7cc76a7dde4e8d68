#include "character/skeleton_animation.h"

#include "engine/core/log.h"

void SkeletonAnimation::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "clipNames", clipNames);
    engine::Field(v, "clipFrames", clipFrames);
    engine::Field(v, "frameRate", frameRate);
    engine::Field(v, "clipSway", clipSway);
    engine::Field(v, "swayRate", swayRate);
    engine::Field(v, "startingAnimation", startingAnimation);
    engine::Field(v, "loop", loop);
}

void SkeletonAnimation::Start() {
    BuildClips();
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation);
}

void SkeletonAnimation::Update() {}

void SkeletonAnimation::SetAnimation(int, std::string_view name) {
    if (name == current_ && currentLoop_ == loop) return;
    const Clip* clip = FindClip(name);
    if (!clip) {
        engine::Log::Warning("Head animation not found: " + std::string(name));
        return;
    }
    currentClip_ = clip;
    current_ = clip->name;
    currentLoop_ = loop;
    time_ = 0;
}

bool SkeletonAnimation::IsComplete() const { return false; }

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return FindClip(name) != nullptr; }

const SkeletonAnimation::Clip* SkeletonAnimation::FindClip(std::string_view name) const {
    for (const Clip& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void SkeletonAnimation::BuildClips() {
    clips_.clear();
    for (const std::string& n : clipNames) clips_.push_back(Clip{n, {}});
}

void SkeletonAnimation::ShowFrame() {}
