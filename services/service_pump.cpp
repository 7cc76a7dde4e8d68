#include "services/service_pump.h"

#include "services/services.h"

namespace services {

void ServicePump::EndFrame() {
    if (Services* s = Services::IfInstalled()) s->dispatcher().Pump();
}

}  // namespace services
