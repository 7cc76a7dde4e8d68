// Registers the UI's component kinds so data files can create them by type name.
#pragma once

namespace engine {

void RegisterUIComponents();

}  // namespace engine
