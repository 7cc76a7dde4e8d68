#include "character/game_link.h"

// Stand-in values until the game controller is wired in.
namespace game_link {

float HandVelocity() { return 8.0f; }
float LimitArmLength() { return 3.0f; }
float DelayAtNodeFinish() { return 1.5f; }
bool IsCurrentPlayerDropping() { return false; }
void CheckEnd() {}
void PlayDropHandSound() {}
void PlayHitTrapSound() {}
void PlayScreamSound() {}
void FixFoot() {}

}  // namespace game_link
