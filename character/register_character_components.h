// Registers the character's component kinds so data files can name them, and bakes the pictures
// its prefabs name.
#pragma once

/// Call once at start-up, before any template is loaded; repeating it is harmless. Registers
/// HandController, Node, NodeLook, PlayerController, PulseGlow, Balance, FootCheck, LineUpdate,
/// LineOutline and IgnoreCollision, then runs BakeCharacterArt().
void RegisterCharacterComponents();
