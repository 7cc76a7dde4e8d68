// Simple clip animations on one object: named clips keying its local position, rotation, scale,
// colour and sprite, played once, looped or ping-ponged; played and stopped by code.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/playhead.h"
#include "engine/anim/sprite_binding.h"
#include "engine/core/component.h"

namespace engine {

/// Clips come from `clips` and then from the file at `clipFile`; they are checked and compiled when
/// the component starts (or is first played). The pose is written in LateUpdate: a clip played in
/// Update shows its first frame in the same frame and moves on by the scaled delta time after.
/// Colour keys go to the object's tween colour target or sprite renderer, sprite keys to its
/// sprite renderer.
class ClipAnimation : public Component {
    ENGINE_COMPONENT(ClipAnimation)

    std::vector<AnimationClip> clips;
    /// Resource path of a clip file, {"clips": [...]} with entries as in `clips`; empty for none.
    std::string clipFile;
    /// The default clip's name; empty means the first clip.
    std::string clip;
    /// Plays the default clip when the component starts.
    bool playAutomatically = true;
    /// Multiplies the playing speed; 0 holds the frame.
    float speed = 1;

    /// Called once when a Once clip reaches its end (after its last frame is shown), with its name.
    /// The clip has stopped by then, so the callback may play another.
    std::function<void(const std::string& clipName)> onComplete;

    ClipAnimation() = default;
    /// Copies the fields, not the playback or the callback.
    ClipAnimation(const ClipAnimation& other);

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    /// Plays the default clip from its beginning; false (with a warning) when there is none.
    bool Play();
    /// Plays `name` from its beginning, even when it is playing already. An unknown name logs
    /// "Animation not found: <name>", keeps what is playing and returns false.
    bool Play(std::string_view name);
    /// Stops where it is: the object keeps the last frame shown.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const;
    /// The playing clip, or the last one played; empty before any.
    const std::string& GetCurrentClipName() const;
    bool HasClip(std::string_view name);

private:
    void EnsureCompiled();
    void CompileFile(const std::string& owner, std::vector<std::string>& errors);
    int FindClip(std::string_view name) const;
    void ApplyPose(const CompiledClip& c, float time);

    std::vector<CompiledClip> compiled_;
    SpriteBinding picture_;
    Playhead playhead_;
    int current_ = -1;
    int shownSprite_ = -2;
    bool playing_ = false;
    bool compiledReady_ = false;
};

}  // namespace engine
