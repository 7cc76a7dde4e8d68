// Registers the game's component kinds so level files and prefabs can name them.
#pragma once

/// Call once at start-up, after the engine's registration and before any template is loaded.
/// Repeating it is harmless. Includes the character's kinds.
void RegisterGameComponents();
