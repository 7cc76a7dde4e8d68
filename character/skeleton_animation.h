// The head's named animations: each one a short loop of face pictures and a head bob, played on
// track 0 with a loop flag.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class SkeletonAnimation : public engine::Component {
    ENGINE_COMPONENT(SkeletonAnimation)

    /// Animation names; `clipFrames[i]` lists the face sprites of `clipNames[i]` separated by commas.
    std::vector<std::string> clipNames;
    std::vector<std::string> clipFrames;
    /// Degrees the head sways to either side during `clipNames[i]` (missing entries: none).
    std::vector<float> clipSway;
    /// Face frames per second.
    float frameRate = 8;
    /// Sways per second.
    float swayRate = 1.5f;
    /// The picture that shows the face; the first sprite renderer named "Face" below this object.
    engine::Handle<engine::SpriteRenderer> face;
    /// The animation played from the first frame.
    std::string startingAnimation = "Idle_1";
    /// The skeleton's loop flag: used when an animation is (re)started.
    bool loop = true;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    /// Requests `name` on track 0 (the only track). The same name whose loop setting equals `loop`
    /// keeps running; anything else starts from its beginning with `loop`. An unknown name logs a
    /// warning and keeps the current animation.
    void SetAnimation(int track, std::string_view name);
    /// The animation on track 0, or empty.
    const std::string& AnimationName() const { return current_; }
    bool CurrentLoops() const { return currentLoop_; }
    /// Seconds since the current animation (re)started.
    float CurrentTime() const { return time_; }
    /// Whether a non-looping animation has played to its end.
    bool IsComplete() const;
    bool HasAnimation(std::string_view name) const;

private:
    struct Clip {
        std::string name;
        std::vector<std::shared_ptr<engine::Sprite>> frames;
        float sway = 0;
    };
    float ClipDuration(const Clip& clip) const;
    const Clip* FindClip(std::string_view name) const;
    void BuildClips();
    void ShowFrame();

    std::vector<Clip> clips_;
    std::string current_;
    const Clip* currentClip_ = nullptr;
    bool currentLoop_ = true;
    float time_ = 0;
    float baseRotation_ = 0;
};
