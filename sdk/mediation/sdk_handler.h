// What the ad modules share in handling the mediation SDK's events: binding an event to a member
// function through a weak handle (an event raised after the component is gone reaches nobody), and
// the trace line each event writes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "sdk/common/qx_utils.h"
#include "services/mediation_sdk.h"

namespace QuillorySDK {

template <class C, class Method>
auto Bind(C* component, Method method) {
    engine::Handle<C> self(component);
    return [self, method](const auto&... args) {
        if (C* c = self.Get()) (c->*method)(args...);
    };
}

/// "<module> <event> network: <serving network>", an info line of the SDK's log.
inline void LogAdEvent(std::string_view module, std::string_view event, const services::AdInfo& adInfo) {
    QX_Utils::Log(std::string(module) + " " + std::string(event) + " network: " + adInfo.adNetwork);
}

}  // namespace QuillorySDK
