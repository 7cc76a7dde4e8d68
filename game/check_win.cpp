/*
 * Passes a player's trigger contact to the current level, if there is one.
 */
#include "game/check_win.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/level.h"

void CheckWin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag("Player")) return;
    if (Level* level = Level::Current()) level->CheckWin();
}
