#include "character/ignore_collision.h"

void IgnoreCollision::Start() { IgnoreAll(); }
void IgnoreCollision::OnEnable() { IgnoreAll(); }
void IgnoreCollision::IgnoreAll() {}
