// Where painted pictures come from: pixels painted ahead of time on a worker thread, else the disk
// cache in the data folder, else the painter run there and then. The worker only makes pixel buffers
// (and writes them to disk); textures are made from them on the main thread.
//
//   PictureCache::Configure({dataDir / "pictures", codeVersion, /*ahead=*/!headless});
//   PictureCache::Prefetch(recipe);           // the next level's backdrop, painted meanwhile
//   Raster pixels = PictureCache::Obtain(recipe).pixels;  // at first draw
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/picture_recipe.h"
#include "engine/render/raster.h"

namespace engine {

struct PictureCacheDef {
    /// Folder of the disk cache; empty keeps nothing on disk.
    std::filesystem::path folder;
    /// What the pictures were painted by (a hash of the painting code and its build): a picture on
    /// disk from another version is never read. Each version has a subfolder; the others are removed.
    std::string codeVersion;
    /// Prefetch paints on a worker thread; off, it does nothing (headless runs that never draw).
    bool ahead = false;
};

/// Counts since the last Configure or Reset.
struct PictureCacheStats {
    int painted = 0;        ///< painter runs, on either thread
    int paintedAhead = 0;   ///< of those, on the worker
    int loaded = 0;         ///< pictures read back from disk
    int saved = 0;          ///< pictures written to disk
};

/// Main thread only, apart from the worker it owns.
class PictureCache {
public:
    /// Replaces the settings; finishes the worker's queued work first.
    static void Configure(PictureCacheDef def);
    /// Drops the paintings not yet started, finishes the worker's other work (so every picture painted
    /// is on disk) and stops it, forgets unclaimed pixels and the settings; the game calls it at exit.
    static void Reset();

    /// Whether Prefetch paints ahead (windowed runs); callers may skip working out what to prefetch.
    static bool ahead();
    /// Queues `recipe` for the worker (when ahead is on and it is not queued or done already).
    static void Prefetch(const PictureRecipePtr& recipe);
    /// Whether the worker has finished `recipe`'s pixels, so Obtain would not wait.
    static bool Ready(const PictureRecipePtr& recipe);

    struct Result {
        Raster pixels;
        bool painted = false;  ///< painted just now on this thread (not on disk yet)
    };
    /// The pixels of `recipe` now: what the worker made (waiting for it if it is painting this very
    /// picture), else the disk cache, else painted here.
    static Result Obtain(const PictureRecipePtr& recipe);
    /// Hands pixels painted by Obtain to the worker to write to disk (nothing without a folder).
    static void Keep(const PictureRecipePtr& recipe, Raster pixels);

    static PictureCacheStats Stats();
    /// Waits until the worker has nothing left to do (tests and benchmarks).
    static void WaitIdle();
};

}  // namespace engine
