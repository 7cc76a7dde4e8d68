#include "character/foot_check.h"

void FootCheck::OnCollisionEnter2D(const engine::Collision2D&) {}
