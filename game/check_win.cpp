#include "game/check_win.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/game_controller.h"
#include "game/level.h"

void CheckWin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag("Player")) return;
    const GameController* gc = GameController::Instance.Get();
    if (Level* level = gc ? gc->GetCurrentLevel() : nullptr) level->CheckWin();
}
