/*
 * Plays named face-picture loops with a head sway. The parallel name, frame and sway lists are
 * compiled into clips, either at Start or by an earlier animation request. A request picks a clip
 * and resets the clock; each Update then advances that clock, from which both the picture and the
 * sway angle are derived. The current clip is a pointer into the clip list, so rebuilding the list
 * has to look it up again by name.
 */
#include "character/skeleton_animation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite_renderer.h"

void SkeletonAnimation::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "clipNames", clipNames);
    engine::Field(v, "clipFrames", clipFrames);
    engine::Field(v, "clipSway", clipSway);
    engine::Field(v, "frameRate", frameRate);
    engine::Field(v, "swayRate", swayRate);
    engine::Field(v, "face", face);
    engine::Field(v, "startingAnimation", startingAnimation);
    engine::Field(v, "loop", loop);
}

void SkeletonAnimation::Start() {
    BuildClips();
    baseRotation_ = transform().localRotation();
    // An animation requested before Start wins over the starting one.
    if (!startingAnimation.empty() && current_.empty()) SetAnimation(0, startingAnimation);
}

void SkeletonAnimation::Update() {
    if (!currentClip_) return;
    time_ += engine::Time::deltaTime();
    ShowFrame();
}

void SkeletonAnimation::SetAnimation(int, std::string_view name) {
    if (clips_.empty() && !clipNames.empty()) BuildClips();
    // Repeating a request each frame therefore doesn't restart the clip; changing `loop` in
    // between does.
    if (currentClip_ && name == current_ && currentLoop_ == loop) return;
    const Clip* clip = FindClip(name);
    if (!clip) {
        engine::Log::Warning("SkeletonAnimation on " + object().Path() + ": no animation named \"" +
                             std::string(name) + "\"");
        return;
    }
    currentClip_ = clip;
    current_ = clip->name;
    currentLoop_ = loop;
    time_ = 0;
    ShowFrame();
}

float SkeletonAnimation::ClipDuration(const Clip& clip) const {
    // A rate of zero or less counts as 1 frame per second, which avoids dividing by zero; 6 frames
    // at rate 8 last 0.75 s.
    const float rate = frameRate > 0 ? frameRate : 1;
    return clip.frames.empty() ? 0 : static_cast<float>(clip.frames.size()) / rate;
}

bool SkeletonAnimation::IsComplete() const {
    return currentClip_ && !currentLoop_ && time_ >= ClipDuration(*currentClip_);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return FindClip(name) != nullptr; }

const SkeletonAnimation::Clip* SkeletonAnimation::FindClip(std::string_view name) const {
    for (const Clip& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void SkeletonAnimation::BuildClips() {
    clips_.clear();
    // Clearing the list leaves this pointer dangling, so it is dropped here and found again by
    // name at the end.
    currentClip_ = nullptr;
    clips_.reserve(clipNames.size());
    for (size_t i = 0; i < clipNames.size(); ++i) {
        Clip clip{clipNames[i], {}, i < clipSway.size() ? clipSway[i] : 0.0f};
        const std::string frames = i < clipFrames.size() ? clipFrames[i] : std::string();
        size_t start = 0;
        // "a, b" gives "a", then " b" trimmed to "b"; start then becomes 5, past the size of 4,
        // and the loop ends. Empty entries are skipped.
        while (start <= frames.size()) {
            size_t end = frames.find(',', start);
            if (end == std::string::npos) end = frames.size();
            std::string name = frames.substr(start, end - start);
            while (!name.empty() && name.front() == ' ') name.erase(name.begin());
            while (!name.empty() && name.back() == ' ') name.pop_back();
            if (!name.empty()) {
                // A name that resolves to no sprite is left out, which also shortens the clip.
                if (auto sprite = engine::ResolveResourceField<engine::Sprite>(*this, "clipFrames", name)) {
                    clip.frames.push_back(std::move(sprite));
                }
            }
            start = end + 1;
        }
        clips_.push_back(std::move(clip));
    }
    if (!current_.empty()) currentClip_ = FindClip(current_);
}

void SkeletonAnimation::ShowFrame() {
    const Clip& clip = *currentClip_;
    if (engine::SpriteRenderer* f = face.Get(); f && !clip.frames.empty()) {
        const size_t n = clip.frames.size();
        size_t index = static_cast<size_t>(time_ * (frameRate > 0 ? frameRate : 1));
        // With 2 frames at rate 8, time 0.3 gives index 2: a loop wraps to frame 0, a single play
        // stays on frame 1.
        index = currentLoop_ ? index % n : std::min(index, n - 1);
        if (f->sprite != clip.frames[index]) f->SetSprite(clip.frames[index]);
    }
    const float sway = clip.sway * std::sin(time_ * swayRate * 2 * engine::kPi);
    transform().SetLocalRotation(baseRotation_ + sway);
}
