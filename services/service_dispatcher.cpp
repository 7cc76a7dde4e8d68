#include "services/service_dispatcher.h"

#include <algorithm>

#include "engine/core/time.h"

namespace services {
namespace {
// The frame clock adds 1/60 each frame; a result due "now" must not miss its frame by rounding.
constexpr double kEpsilon = 1e-9;
}  // namespace

ServiceDispatcher::ServiceDispatcher(bool waitForWork) : waitForWork_(waitForWork) {
    worker_ = std::thread([this] { WorkerLoop(); });
}

ServiceDispatcher::~ServiceDispatcher() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

double ServiceDispatcher::Now() { return engine::Time::realtimeSinceStartup(); }

void ServiceDispatcher::Enqueue(double latency, std::function<void()> work, std::function<void()> done) {
    Pending p{Now() + std::max(0.0, latency), nextSeq_++, std::make_shared<bool>(work == nullptr), std::move(done)};
    if (work) {
        std::lock_guard lock(mutex_);
        queue_.push_back([work = std::move(work), flag = p.finished, this] {
            work();
            std::lock_guard inner(mutex_);
            *flag = true;
        });
    }
    wake_.notify_one();
    auto at = std::upper_bound(pending_.begin(), pending_.end(), p, [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    pending_.insert(at, std::move(p));
}

void ServiceDispatcher::Post(double latency, std::function<void()> done) { Enqueue(latency, nullptr, std::move(done)); }

void ServiceDispatcher::RunOnWorker(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

bool ServiceDispatcher::IsFinished(const Pending& p) {
    std::unique_lock lock(mutex_);
    if (*p.finished) return true;
    if (!waitForWork_) return false;
    finished_.wait(lock, [&] { return *p.finished; });
    return true;
}

void ServiceDispatcher::Pump() {
    const double now = Now() + kEpsilon;
    // A result delivered now may queue more with no latency; those wait for the next frame's pump, so
    // a chain of callbacks never runs away inside one frame.
    const uint64_t lastSeq = nextSeq_;
    size_t i = 0;
    while (i < pending_.size() && pending_[i].due <= now) {
        if (pending_[i].seq >= lastSeq) {
            ++i;
            continue;
        }
        if (!IsFinished(pending_[i])) break;  // a window never waits; keep the order for the next frame
        std::function<void()> done = std::move(pending_[i].done);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (done) done();
        i = 0;  // done() may have queued or cancelled results
    }
}

void ServiceDispatcher::Drain() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void ServiceDispatcher::CancelPending() { pending_.clear(); }

void ServiceDispatcher::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left to run
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        finished_.notify_all();
    }
}

}  // namespace services
