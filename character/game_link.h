// What the character reads from and tells the game around it: the game controller's tuning, the
// current level's fall check and the sound manager's effects.
#pragma once

/// Thin calls into the game layer, kept in one place so the character's files stay free of it.
namespace game_link {

/// The game controller's hand follow rate, 1/s.
float HandVelocity();
/// The arm limit L in world units (base limit × revive scale).
float LimitArmLength();
/// Seconds the character keeps hanging on two finish nodes.
float DelayAtNodeFinish();
/// Whether the level's current character has let go.
bool IsCurrentPlayerDropping();
/// Starts the current level's lose check of a falling character.
void CheckEnd();
void PlayDropHandSound();
void PlayHitTrapSound();
void PlayScreamSound();
/// Straightens the feet of the level's current character (only while it falls).
void FixFoot();

}  // namespace game_link
