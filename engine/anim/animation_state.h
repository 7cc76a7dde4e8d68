// Which animation of a skeleton plays on each track, how far it has played, and when a non-looping
// one completes. Knows nothing of scene objects: SkeletonAnimation applies the result to its bones.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/playhead.h"
#include "engine/anim/skeleton_data.h"

namespace engine {

/// The animation playing on one track. The state owns it and reuses it: a pointer kept across a
/// SetAnimation on the same track sees the new animation.
class TrackEntry {
public:
    /// Multiplies the state's time scale for this entry; 1 when the entry starts.
    float timeScale = 1;
    /// Called once when a non-looping animation reaches its end, before the state's onComplete, then
    /// cleared. Cleared by every SetAnimation on the track.
    std::function<void(TrackEntry&)> onComplete;

    const SkeletonAnimationData* animation() const { return animation_; }
    const std::string& GetAnimationName() const;
    int track() const { return track_; }
    bool loop() const { return loop_; }
    /// Seconds played since the animation (re)started, scaled, not wrapped.
    double TrackTime() const { return playhead_.time(); }
    /// Seconds into the animation: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    /// A non-looping animation that has reached its end; looping ones never complete.
    bool IsComplete() const { return completed_; }

private:
    friend class AnimationState;
    const SkeletonAnimationData* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    bool completed_ = false;
    Playhead playhead_;
};

class AnimationState {
public:
    /// Tracks are applied in order, so a higher track's keys win over a lower one's.
    static constexpr int kTrackCount = 4;

    AnimationState();
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Replaces the skeleton whose animations are played; clears every track.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    /// Starts `name` from its beginning on `track` (0 .. kTrackCount-1), showing its first frame until
    /// the next Update that follows a settled frame (see Playhead). An unknown name logs the warning
    /// "Animation not found: <name>", keeps the track as it was and returns null; a track out of
    /// range logs a warning and returns null.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// The track's entry, or null when it plays nothing (or is out of range).
    TrackEntry* GetCurrent(int track);
    const TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    /// Moves every playing track on by `deltaSeconds` × timeScale × the entry's timeScale (tracks
    /// started since the last Update stay at 0), then calls the completion callbacks of the
    /// non-looping ones that reached their end. A callback may set or clear animations; don't
    /// replace `onComplete` from inside it.
    void Update(float deltaSeconds);

    /// Goes up whenever any track's entry is set or cleared: a pose applied from the tracks must
    /// return to its setup pose first, as the new animations may key other properties.
    uint32_t changeCount() const { return changes_; }

    /// Multiplies the speed of every track; 0 pauses them.
    float timeScale = 1;
    /// Called once for every completed non-looping entry, after the entry's own callback.
    std::function<void(TrackEntry&)> onComplete;

private:
    bool ValidTrack(int track) const { return track >= 0 && track < kTrackCount; }

    std::shared_ptr<const SkeletonData> data_;
    std::array<TrackEntry, kTrackCount> tracks_;
    uint32_t changes_ = 0;
};

}  // namespace engine
