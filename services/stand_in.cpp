/*
 * Posts delayed results, each with a weak pointer that expires once pending results are forgotten.
 */
#include "services/stand_in.h"

#include <utility>

#include "services/services.h"

namespace services {

void StandIn::Later(double latency, std::function<void()> fn) {
    std::weak_ptr<char> alive = alive_;
    Services::Get().dispatcher().Post(latency, [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

}  // namespace services
