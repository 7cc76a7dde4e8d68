// Final level and edge treatment of every clip, and the measurements printed in the run report.
#pragma once

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// Levels of a finished clip: peak and RMS in dBFS, mean (DC) as a fraction of full scale.
struct Levels {
    double seconds = 0;
    double peakDb = -200;
    double rmsDb = -200;
    double dc = 0;
};

Levels Measure(const Signal& signal);

/// Scales so the RMS is `rmsDb` dBFS; used to balance layers before they are mixed.
void ScaleToRms(Signal& signal, double rmsDb);
/// Scales so the peak is `peakDb` dBFS.
void ScaleToPeak(Signal& signal, double peakDb);

/// One-shot effect: removes DC and rumble, cuts the silent tail, fades both edges so the clip
/// starts and ends at zero, and scales the peak to `peakDb` dBFS.
void MasterOneShot(Signal& sound, double peakDb);

/// Loop: removes DC circularly, scales to `rmsDb` dBFS RMS and limits peaks to `ceilingDb` with a
/// smooth look-ahead gain that wraps across the seam. Edges are not touched, so a loop that was
/// seamless stays seamless.
void MasterLoop(Signal& loop, double rmsDb, double ceilingDb);

}  // namespace sound_gen
