// Hands the services' due results to the game once a frame, focused or not.
#pragma once

#include "engine/core/system.h"

namespace services {

/// Pumps the installed services' dispatcher at the end of every frame.
class ServicePump final : public engine::System {
public:
    void EndFrame() override;
};

}  // namespace services
