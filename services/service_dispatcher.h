// Runs the stand-ins' asynchronous work on a worker thread and hands each result to the main thread
// at the frame its simulated latency ends.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace services {

/// The services' clock is the frame clock (`Time::realtimeSinceStartup`): it runs on at time scale 0
/// and while the app has lost its focus to a full-screen ad, as an outside SDK does. Headless it is
/// exactly frame / 60, so results land on the same frame in every run.
///
/// Work functions run on the worker thread, one after another in submission order; they must touch
/// only what they captured. Every `done` runs on the main thread inside Pump, in order of due time
/// (then submission), never before its work has finished.
class ServiceDispatcher {
public:
    /// `waitForWork` (headless): a due result whose work is still running makes Pump wait for it, so
    /// the frame a result lands on never depends on the worker's speed. Off (a window): Pump never
    /// waits; a late result lands on a later frame.
    explicit ServiceDispatcher(bool waitForWork);
    ~ServiceDispatcher();
    ServiceDispatcher(const ServiceDispatcher&) = delete;
    ServiceDispatcher& operator=(const ServiceDispatcher&) = delete;

    /// Runs `work` on the worker now; `done(result)` runs on the main thread at the first Pump at least
    /// `latency` seconds from now. Main thread only.
    template <class R>
    void Submit(double latency, std::function<R()> work, std::function<void(R)> done) {
        auto result = std::make_shared<R>();
        Enqueue(latency, [work = std::move(work), result] { *result = work(); },
                [done = std::move(done), result] { done(std::move(*result)); });
    }
    /// `done` on the main thread at the first Pump at least `latency` seconds from now; no worker part.
    void Post(double latency, std::function<void()> done);
    /// Work without a result, run on the worker in order with the rest (the event store's writes).
    void RunOnWorker(std::function<void()> work);

    /// Delivers every result that is due; main thread, once a frame.
    void Pump();
    /// Blocks until the worker has run everything queued so far (exit, tests).
    void Drain();
    /// Drops the results not yet delivered; work already queued still runs.
    void CancelPending();

    /// Seconds of the services' clock.
    static double Now();
    /// Results queued and not yet delivered.
    size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        double due;
        uint64_t seq;
        std::shared_ptr<bool> finished;  ///< read and written under mutex_
        std::function<void()> done;
    };
    void Enqueue(double latency, std::function<void()> work, std::function<void()> done);
    void WorkerLoop();
    bool IsFinished(const Pending& p);

    bool waitForWork_;
    std::vector<Pending> pending_;  ///< main thread only, sorted by (due, seq)
    uint64_t nextSeq_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;      ///< the worker: new work or stop
    std::condition_variable finished_;  ///< the main thread: a piece of work finished
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace services
