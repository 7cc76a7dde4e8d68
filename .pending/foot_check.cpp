/*
 * Passes the start of a 2D contact on to FixFoot, whatever was hit.
 */
#include "character/foot_check.h"

#include "character/game_link.h"

void FootCheck::OnCollisionEnter2D(const engine::Collision2D&) { game_link::FixFoot(); }
