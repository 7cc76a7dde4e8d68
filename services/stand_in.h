// What every ad stand-in shares: results delivered later through the services' dispatcher, and
// dropped once the stand-in has been reset (a test's fresh launch) so they never reach new state.
#pragma once

#include <functional>
#include <memory>

namespace services {

class StandIn {
protected:
    StandIn() = default;
    ~StandIn() = default;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    /// `fn` on the main thread at the first pump `latency` seconds (services' clock) from now.
    void Later(double latency, std::function<void()> fn);
    /// Drops every result still on its way.
    void ForgetPending() { alive_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace services
