// Registers the character's component kinds so data files can name them.
#pragma once

/// Call once at start-up, before any template is loaded. Repeating it is harmless.
void RegisterCharacterComponents();
