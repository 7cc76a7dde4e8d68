/*
 * Holds the size in one file-local variable, stored unchecked.
 */
#include "engine/ui/ui_screen.h"

namespace engine {
namespace {
Vec2 g_size{540, 960};
}

Vec2 UIScreenSize() { return g_size; }
void SetUIScreenSize(Vec2 size) { g_size = size; }

}  // namespace engine
