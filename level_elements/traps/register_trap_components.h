#pragma once

/// The trap kinds and their picture component, for level files.
void RegisterTrapComponents();
