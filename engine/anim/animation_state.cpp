/*
 * Keeps a fixed set of tracks, each with a playhead and a pointer to an animation in the shared
 * skeleton data. Starting an animation resets its track's entry in place, and Update advances the
 * playheads, then reports completions, then settles the playheads. A null animation pointer marks
 * an idle track, and a change counter tells the user of the state that some entry was set or
 * cleared.
 */
#include "engine/anim/animation_state.h"

#include "engine/core/log.h"

namespace engine {
namespace {
// Gives GetAnimationName something lasting to return a reference to when the track is idle.
const std::string kNoName;
}  // namespace

const std::string& TrackEntry::GetAnimationName() const { return animation_ ? animation_->name : kNoName; }

float TrackEntry::AnimationTime() const {
    if (!animation_) return 0;
    return playhead_.Wrapped(animation_->duration, loop_ ? WrapMode::Loop : WrapMode::Once);
}

AnimationState::AnimationState() {
    // Set once and kept when an entry is reused; Update relies on it to index its completion
    // flags.
    for (int i = 0; i < kTrackCount; ++i) tracks_[i].track_ = i;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : AnimationState() {
    data_ = std::move(data);
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The entries still point into the old skeleton, which may be gone by now; ClearTrack only
    // tests those pointers for null before dropping them.
    ClearTracks();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!ValidTrack(track)) {
        Log::Warning("Animation track out of range: " + std::to_string(track));
        return nullptr;
    }
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Warning("Animation not found: " + std::string(name));
        return nullptr;
    }
    TrackEntry& e = tracks_[track];
    e.animation_ = animation;
    e.loop_ = loop;
    e.completed_ = false;
    e.timeScale = 1;
    e.onComplete = nullptr;
    e.playhead_.Restart();
    // Counts restarts of the same animation too.
    ++changes_;
    return &e;
}

TrackEntry* AnimationState::GetCurrent(int track) {
    return ValidTrack(track) && tracks_[track].animation_ ? &tracks_[track] : nullptr;
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    return ValidTrack(track) && tracks_[track].animation_ ? &tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (!ValidTrack(track) || !tracks_[track].animation_) return;
    TrackEntry& e = tracks_[track];
    e.animation_ = nullptr;
    e.onComplete = nullptr;
    ++changes_;
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < kTrackCount; ++i) ClearTrack(i);
}

void AnimationState::Update(float deltaSeconds) {
    // Completions are only noted in the first loop, so each track has advanced before a callback
    // runs, and an animation started by a callback isn't moved by this delta.
    std::array<bool, kTrackCount> completedNow{};
    for (TrackEntry& e : tracks_) {
        if (!e.animation_) continue;
        e.playhead_.Advance(deltaSeconds * timeScale * e.timeScale);
        // The completed flag makes this fire once, though the playhead stays at its end in later
        // updates.
        if (!e.loop_ && !e.completed_ && e.playhead_.ReachedEnd(e.animation_->duration)) {
            e.completed_ = true;
            completedNow[e.track_] = true;
        }
    }
    for (TrackEntry& e : tracks_) {
        if (!completedNow[e.track_]) continue;
        // Moved out first: the callback may start another animation, which resets the slot it lives in.
        if (auto callback = std::move(e.onComplete)) {
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            // Doing so after the call would erase a callback set for an animation just started.
            e.onComplete = nullptr;
            callback(e);
        }
        // Unless the entry's own callback restarted or cleared this track.
        if (e.animation_ && e.completed_ && onComplete) onComplete(e);
    }
    // After the callbacks, so an animation they start shows its first frame now and moves next time.
    for (TrackEntry& e : tracks_) e.playhead_.Settle();
}

}  // namespace engine
