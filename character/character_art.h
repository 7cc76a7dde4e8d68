// The character's and the grab nodes' pictures, registered at load and painted when first drawn: the
// stick figure's head, faces, body and limbs, the hand looks, the arm materials, the node looks and
// the landing spark.
#pragma once

/// Registers every picture once, unpainted, by name ("Character/Head", "Node/Free", ...) in the
/// render resource libraries, where the prefabs' sprite and material fields find them. Call at
/// start-up, before the character's prefab is instantiated; a second call does nothing.
void BakeCharacterArt();

/// Sprites are painted at this many pixels per world unit.
inline constexpr float kCharacterPixelsPerUnit = 200.0f;
