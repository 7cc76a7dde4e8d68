/*
 * Hands out painted pictures from one of three sources: work done ahead on a background thread, a
 * copy on disk, or painting on the spot. Prefetch queues a paint job, Obtain collects its result
 * or does the work itself, and Keep queues a write. A single worker takes jobs in order. One mutex
 * guards the shared state and is released around painting, picture file access and logging.
 * Configure clears the state for a new setup; Reset also ends the worker.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/render/picture_file.h"

namespace engine {
namespace {

// A Paint job delivers its pixels through the `ahead` entry of the same name; a Save job has no
// entry and carries its own pixels.
struct Job {
    enum class Kind { Paint, Save };
    Kind kind = Kind::Paint;
    PictureRecipePtr recipe;
    Raster pixels;  ///< Save: what to write
};

/// A picture asked for ahead of time, by name.
struct Ahead {
    // Moves forward only: Prefetch creates Queued, the worker sets Running and then Done, and
    // Obtain erases the entry.
    enum class State { Queued, Running, Done };
    State state = State::Queued;
    Raster pixels;
};

struct CacheState {
    std::mutex mutex;
    std::condition_variable wake;     ///< the worker: work arrived, or stop
    std::condition_variable changed;  ///< the main thread: a job ended
    PictureCacheDef def;
    std::filesystem::path versionFolder;  ///< empty: no disk cache
    std::deque<Job> queue;
    std::unordered_map<std::string, Ahead> ahead;
    PictureCacheStats stats;
    std::vector<std::string> warnings;  ///< the worker's, logged on the main thread
    std::thread worker;
    bool stop = false;
    bool busy = false;
    bool pruned = false;  ///< other versions' folders removed
};

/// Never destroyed, so a worker still running at exit never meets a destroyed mutex.
CacheState& S() {
    static auto* state = new CacheState;
    return *state;
}

// Lets go of the lock while logging, so callers must read shared state after this call, not
// before. Swapping the list out first means each line is logged once.
void FlushWarnings(std::unique_lock<std::mutex>& lock) {
    CacheState& s = S();
    if (s.warnings.empty()) return;
    std::vector<std::string> lines;
    lines.swap(s.warnings);
    lock.unlock();
    for (const std::string& line : lines) Log::Warning("Picture cache: " + line);
    lock.lock();
}

/// The disk copy of `recipe`, or empty (a damaged copy is reported through `warning`).
Raster LoadFromDisk(const std::filesystem::path& versionFolder, const PictureRecipe& recipe, std::string& warning) {
    if (versionFolder.empty()) return {};
    std::string error;
    Raster pixels = LoadPictureFile(PictureFilePath(versionFolder, recipe.name), recipe.name, recipe.width,
                                    recipe.height, error);
    if (!error.empty()) warning = error + "; painting " + recipe.name + " again";
    return pixels;
}

/// Worker side: writes `pixels`, first removing the folders of other code versions. Unlocked.
void SaveToDisk(const std::filesystem::path& versionFolder, bool prune, const PictureRecipe& recipe,
                const Raster& pixels, std::string& warning) {
    std::error_code ec;
    if (prune) {
        for (const auto& entry : std::filesystem::directory_iterator(versionFolder.parent_path(), ec)) {
            if (entry.is_directory(ec) && entry.path() != versionFolder) std::filesystem::remove_all(entry.path(), ec);
        }
    }
    std::string error;
    if (!SavePictureFile(PictureFilePath(versionFolder, recipe.name), recipe.name, pixels, error)) warning = error;
}

void WorkerLoop() {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
        // Stop alone doesn't end the loop; saves still queued are written first.
        if (s.queue.empty()) return;  // stopping, and nothing left
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.busy = true;
        const std::filesystem::path folder = s.versionFolder;
        const bool prune = !folder.empty() && !s.pruned;
        if (prune) s.pruned = true;
        std::string warning;
        if (job.kind == Job::Kind::Paint) {
            // From here on Obtain waits for this job instead of painting the picture itself.
            s.ahead[job.recipe->name].state = Ahead::State::Running;
            lock.unlock();
            Raster pixels = LoadFromDisk(folder, *job.recipe, warning);
            const bool painted = pixels.empty();
            if (painted) pixels = job.recipe->paint();
            if (painted && !folder.empty()) SaveToDisk(folder, prune, *job.recipe, pixels, warning);
            lock.lock();
            Ahead& a = s.ahead[job.recipe->name];
            a.state = Ahead::State::Done;
            a.pixels = std::move(pixels);
            if (painted) {
                ++s.stats.painted;
                ++s.stats.paintedAhead;
                if (!folder.empty() && warning.empty()) ++s.stats.saved;
            } else {
                ++s.stats.loaded;
            }
        } else {
            lock.unlock();
            SaveToDisk(folder, prune, *job.recipe, job.pixels, warning);
            lock.lock();
            if (warning.empty()) ++s.stats.saved;
        }
        if (!warning.empty()) s.warnings.push_back(std::move(warning));
        s.busy = false;
        // Wakes both Obtain, waiting for one picture, and WaitIdleLocked, waiting for the whole
        // queue.
        s.changed.notify_all();
    }
}

// The unnamed lock parameter reminds callers to hold the mutex. The worker starts with the first
// job, and again with the first one after a Reset.
void Push(std::unique_lock<std::mutex>&, Job job) {
    CacheState& s = S();
    if (!s.worker.joinable()) {
        s.stop = false;
        s.worker = std::thread(WorkerLoop);
    }
    s.queue.push_back(std::move(job));
    s.wake.notify_one();
}

void WaitIdleLocked(std::unique_lock<std::mutex>& lock) {
    CacheState& s = S();
    // A running job has already left the queue, so an empty queue alone doesn't mean idle.
    s.changed.wait(lock, [&] { return s.queue.empty() && !s.busy; });
}

}  // namespace

void PictureCache::Configure(PictureCacheDef def) {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    // A job still running would otherwise put its result and counts into the cleared state.
    WaitIdleLocked(lock);
    FlushWarnings(lock);
    s.versionFolder = def.folder.empty() ? std::filesystem::path() : PictureVersionFolder(def.folder, def.codeVersion);
    s.def = std::move(def);
    s.ahead.clear();
    s.stats = {};
    s.pruned = false;
}

void PictureCache::Reset() {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    // Queued paints are dropped, but saves stay for the worker to write before it ends.
    std::erase_if(s.queue, [](const Job& j) { return j.kind == Job::Kind::Paint; });
    if (s.worker.joinable()) {
        s.stop = true;
        s.wake.notify_all();
        // The worker needs the mutex to finish, so joining while holding it would deadlock.
        lock.unlock();
        s.worker.join();
        lock.lock();
    }
    FlushWarnings(lock);
    s.queue.clear();
    s.ahead.clear();
    s.def = {};
    s.versionFolder.clear();
    s.stats = {};
    s.stop = false;
    s.busy = false;
    s.pruned = false;
}

bool PictureCache::ahead() {
    CacheState& s = S();
    std::lock_guard lock(s.mutex);
    return s.def.ahead;
}

void PictureCache::Prefetch(const PictureRecipePtr& recipe) {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    FlushWarnings(lock);
    // One entry per name: asking again for a picture that is queued, running or not yet collected
    // does nothing.
    if (!recipe || !s.def.ahead || s.ahead.contains(recipe->name)) return;
    s.ahead[recipe->name] = {};
    Push(lock, {Job::Kind::Paint, recipe, {}});
}

bool PictureCache::Ready(const PictureRecipePtr& recipe) {
    CacheState& s = S();
    std::lock_guard lock(s.mutex);
    // Also false for a picture never prefetched or already collected. `recipe` must not be null.
    const auto it = s.ahead.find(recipe->name);
    return it != s.ahead.end() && it->second.state == Ahead::State::Done;
}

PictureCache::Result PictureCache::Obtain(const PictureRecipePtr& recipe) {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    FlushWarnings(lock);
    if (auto it = s.ahead.find(recipe->name); it != s.ahead.end()) {
        if (it->second.state == Ahead::State::Queued) {
            // Not started: painting it here is no slower than waiting behind the others.
            std::erase_if(s.queue, [&](const Job& j) { return j.kind == Job::Kind::Paint && j.recipe->name == recipe->name; });
            // Job and entry go together; a job left behind would paint the picture again and
            // recreate the entry.
            s.ahead.erase(it);
        } else {
            ENGINE_PHASE("picture-wait");  // the worker is painting this very picture
            s.changed.wait(lock, [&] { return s.ahead[recipe->name].state == Ahead::State::Done; });
            Result done{std::move(s.ahead[recipe->name].pixels), false};
            // The pixels can be collected once; a later Obtain loads or paints unless the picture
            // is prefetched again.
            s.ahead.erase(recipe->name);
            return done;
        }
    }
    const std::filesystem::path folder = s.versionFolder;
    // Unlocked, so the worker can go on with its queue during the load.
    lock.unlock();
    std::string warning;
    Raster pixels = LoadFromDisk(folder, *recipe, warning);
    if (!warning.empty()) Log::Warning("Picture cache: " + warning);
    lock.lock();
    if (!pixels.empty()) {
        ++s.stats.loaded;
        return {std::move(pixels), false};
    }
    lock.unlock();
    pixels = recipe->paint();
    lock.lock();
    ++s.stats.painted;
    // True marks pixels painted by this call, which it hasn't written to disk; Keep can queue
    // them.
    return {std::move(pixels), true};
}

void PictureCache::Keep(const PictureRecipePtr& recipe, Raster pixels) {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    // Without a disk folder the pixels are simply dropped.
    if (s.versionFolder.empty() || !recipe) return;
    Push(lock, {Job::Kind::Save, recipe, std::move(pixels)});
}

PictureCacheStats PictureCache::Stats() {
    CacheState& s = S();
    std::lock_guard lock(s.mutex);
    return s.stats;
}

void PictureCache::WaitIdle() {
    CacheState& s = S();
    std::unique_lock lock(s.mutex);
    WaitIdleLocked(lock);
    // Flushed after the wait, so warnings from the jobs just finished are included.
    FlushWarnings(lock);
}

}  // namespace engine
