/*
 * Plays simple clips on one object, taken from its own fields and optionally from a JSON clip
 * file. The first use, whether Start, a query or a Play call, compiles both sources into one list
 * and logs their problems. Playing selects an index in that list and restarts the playhead;
 * LateUpdate then advances it, writes the sampled pose to the transform and picture, and ends
 * clips that play once. Properties without keys are left alone.
 */
#include "engine/anim/clip_animation.h"

#include "engine/assets/json_field_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// The fields of a clip file.
struct ClipFileFields {
    std::vector<AnimationClip> clips;
    void Fields(FieldVisitor& v) { Field(v, "clips", clips); }
};

/// Collects a clip file's problems; clips hold no references.
class ClipFileSink final : public FieldReadSink {
public:
    // Keeps a reference to the caller's list, so that list must outlive the sink.
    ClipFileSink(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}
    void Error(std::string_view field, std::string_view what) override {
        errors_.push_back(file_ + ": " + std::string(field) + ": " + std::string(what));
    }
    void Reference(HandleRef, std::string_view, std::string_view, std::string_view) override {}

private:
    std::string file_;
    std::vector<std::string>& errors_;
};

const std::string kNoClip;

}  // namespace

// Copies the declared fields only. Compiled clips, playback state and the completion callback are
// left out, so a copy compiles its own clips and binds its picture to its own object.
ClipAnimation::ClipAnimation(const ClipAnimation& other)
    : Component(other),
      clips(other.clips),
      clipFile(other.clipFile),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      speed(other.speed) {}

void ClipAnimation::Fields(FieldVisitor& v) {
    Field(v, "clips", clips);
    Field(v, "clipFile", clipFile);
    Field(v, "clip", clip);
    Field(v, "playAutomatically", playAutomatically);
    Field(v, "speed", speed);
}

void ClipAnimation::CompileFile(const std::string& owner, std::vector<std::string>& errors) {
    std::string why;
    const nlohmann::json* json = Resources::GetJson(clipFile, &why);
    if (!json) {
        errors.push_back(owner + ": clipFile: " + why);
        return;
    }
    const std::string file = Resources::JsonFileLabel(clipFile);
    ClipFileSink sink(file, errors);
    ClipFileFields fields;
    JsonFieldReader reader(*json, "", sink);
    fields.Fields(reader);
    // Has to follow the read above, which is what tells the reader the known fields.
    reader.ReportUnknownFields();
    for (size_t i = 0; i < fields.clips.size(); ++i) {
        std::vector<std::string> clipErrors;
        // File clips go after the component's own, but their labels count from 0 again, matching
        // positions in the file.
        compiled_.push_back(CompileClip(fields.clips[i], "clips[" + std::to_string(i) + "]", clipErrors));
        for (const std::string& e : clipErrors) errors.push_back(file + ": " + e);
    }
}

void ClipAnimation::EnsureCompiled() {
    if (compiledReady_) return;
    // Set before the work, so a failed compile is neither repeated nor logged again, and later
    // edits to the clip fields have no effect.
    compiledReady_ = true;
    const std::string owner = "ClipAnimation on " + object().Path();
    std::vector<std::string> errors;
    compiled_.reserve(clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        std::vector<std::string> clipErrors;
        compiled_.push_back(CompileClip(clips[i], "clips[" + std::to_string(i) + "]", clipErrors));
        for (const std::string& e : clipErrors) errors.push_back(owner + ": " + e);
    }
    if (!clipFile.empty()) CompileFile(owner, errors);
    for (size_t i = 1; i < compiled_.size(); ++i) {
        // FindClip returns the earliest match: for "walk", "run", "walk", index 2 finds 0 and is
        // reported. As file clips come last, the component's own clip wins over one of the same
        // name in the file.
        const int first = FindClip(compiled_[i].name);
        if (first >= 0 && static_cast<size_t>(first) < i && !compiled_[i].name.empty()) {
            errors.push_back(owner + ": clip \"" + compiled_[i].name + "\" is defined twice; the first is used");
        }
    }
    for (const std::string& e : errors) Log::Error(e);
    picture_.Bind(object());
}

int ClipAnimation::FindClip(std::string_view name) const {
    for (size_t i = 0; i < compiled_.size(); ++i) {
        if (compiled_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool ClipAnimation::HasClip(std::string_view name) {
    EnsureCompiled();
    return FindClip(name) >= 0;
}

void ClipAnimation::Start() {
    EnsureCompiled();
    // A clip started by other code before Start keeps playing.
    if (playAutomatically && !playing_) Play();
}

bool ClipAnimation::Play() {
    EnsureCompiled();
    if (clip.empty()) {
        if (compiled_.empty()) {
            Log::Warning("ClipAnimation on " + object().Path() + ": no clip to play");
            return false;
        }
        // With no clip chosen, the first compiled one is played.
        return Play(compiled_.front().name);
    }
    return Play(clip);
}

bool ClipAnimation::Play(std::string_view name) {
    EnsureCompiled();
    const int index = FindClip(name);
    // A failed request leaves the clip that was playing untouched.
    if (index < 0) {
        Log::Warning("Animation not found: " + std::string(name));
        return false;
    }
    current_ = index;
    // Matches neither a sprite index nor -1 for no picture, so the first sampled sprite key is
    // applied even if it equals the last one shown.
    shownSprite_ = -2;
    playing_ = true;
    playhead_.Restart();
    return true;
}

// Keeps the current index and the pose, so GetCurrentClipName still names the stopped clip.
void ClipAnimation::Stop() { playing_ = false; }

bool ClipAnimation::IsPlaying(std::string_view name) const {
    // The playing flag is tested first because the index may be negative until a clip has been
    // played.
    return playing_ && compiled_[current_].name == name;
}

const std::string& ClipAnimation::GetCurrentClipName() const {
    return current_ >= 0 ? compiled_[current_].name : kNoClip;
}

void ClipAnimation::ApplyPose(const CompiledClip& c, float time) {
    Transform& t = transform();
    if (!c.position.empty()) {
        Vec3 p = c.position.Sample(time);
        // Keys without z must not move the object in depth, so its present z is put back; scale
        // does the same below.
        if (!c.positionZ) p.z = t.localPosition().z;
        t.SetLocalPosition(p);
    }
    if (!c.rotation.empty()) t.SetLocalRotation(c.rotation.Sample(time));
    if (!c.scale.empty()) {
        Vec3 s = c.scale.Sample(time);
        if (!c.scaleZ) s.z = t.localScale().z;
        t.SetLocalScale(s);
    }
    if (!c.color.empty()) picture_.SetColor(c.color.Sample(time));
    if (!c.sprite.empty()) {
        const int s = c.sprite.Sample(time);
        // The picture is touched only when the key changes, not every frame.
        if (s != shownSprite_) {
            shownSprite_ = s;
            picture_.SetSprite(s >= 0 ? c.sprites[s] : nullptr);
        }
    }
}

void ClipAnimation::LateUpdate() {
    if (!playing_) return;
    const CompiledClip& c = compiled_[current_];
    playhead_.Advance(Time::deltaTime() * speed);
    // Settling after each advance lets a newly started clip show time 0 in this frame and move in
    // the next.
    playhead_.Settle();
    ApplyPose(c, playhead_.Wrapped(c.length, c.wrapMode));
    // Checked after the pose is applied, so a clip that plays once shows its end pose before it
    // stops.
    if (c.wrapMode != WrapMode::Once || !playhead_.ReachedEnd(c.length)) return;
    // Cleared before the callback, which may call Play; clearing it afterwards would stop the new
    // clip.
    playing_ = false;
    if (onComplete) onComplete(c.name);
}

}  // namespace engine
