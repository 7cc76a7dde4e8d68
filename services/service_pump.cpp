/*
 * Delivers the services' due results when a frame ends; without installed services it does
 * nothing.
 */
#include "services/service_pump.h"

#include "engine/core/frame_phases.h"
#include "services/services.h"

namespace services {

void ServicePump::EndFrame() {
    ENGINE_PHASE("services");
    if (Services* s = Services::IfInstalled()) s->dispatcher().Pump();
}

}  // namespace services
