// The timed route search's clock: game time in steps from the level's load, the length of a move and
// of its sweeps, and the folding of time into one common cycle once everything that happens only once
// has happened, so that the search keeps few distinct moments.
#pragma once

struct RouteProblem;
struct RouteElements;

/// The timing of a move: the drag starts at a step, the hand lets go `kReleaseAfter` later and the next
/// move can start `kMoveTime` after the start, or `kSweepTime` later for each item the hand swept to on
/// the way (a finger's drag through one more point).
inline constexpr float kTimeStep = 0.25f;
inline constexpr float kReleaseAfter = 0.6f;
inline constexpr float kMoveTime = 1.0f;
inline constexpr float kSweepTime = 0.5f;
/// A drag as a finger plays it: each leg of its path takes `kLegTime`, with a hold of `kBendTime` at
/// each bend; the hand trails the finger by up to `kTrailTime`.
inline constexpr float kLegTime = 0.3f;
inline constexpr float kBendTime = 0.15f;
inline constexpr float kTrailTime = 0.25f;
/// Without a common cycle the search gives up on routes longer than this, seconds.
inline constexpr float kLongestRoute = 60.0f;

/// Distinct moments of the search. Ticks below `settle` are times since the load; from there on the
/// moving things repeat every `period` ticks, so a later time folds back to `settle` plus its place in
/// the cycle. `period` 0: no common cycle (or one too long), time runs on to `ticks` and stops there.
struct RouteClock {
    int settle = 0;
    int period = 1;
    int ticks = 1;
    /// Something moves: waiting can change what a move meets.
    bool Runs() const { return ticks > 1; }
    /// The tick `steps` after `tick`, or -1 past the end of an unfolded clock.
    int Advance(int tick, int steps) const;
};

/// The clock of a problem's moving traps and moving grab nodes.
RouteClock ClockFor(const RouteProblem& problem, const RouteElements& elements);

/// Whole steps for `seconds`, rounded up (a wait shorter than a step still takes one).
int StepsFor(float seconds);
