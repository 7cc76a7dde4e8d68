// Registers the screens' components by type name, for data files and level dumps.
#pragma once

void RegisterScreenComponents();
