// A test level with traps: the standard hanging character, plus traps built in code or placed from
// the shipped prefabs, and counters of what the strikes left in the log and the level.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "tests/game/game_fixture.h"

class Trap;
namespace engine {
class Object;
}

namespace trap_test {

class TrapFixture : public game_test::GameFixture {
protected:
    /// Starts the standard level with `extraChildren` (a JSON array of objects) under its root and
    /// the named objects' traps listed in `Level.traps`.
    void StartWith(const std::string& extraChildren, const std::vector<std::string>& trapNames);
    /// A small trigger box with `T` on a fresh object under the level, at `at`, listed in the level.
    template <class T>
    T* AddTrap(const char* name, engine::Vec2 at, engine::Vec2 size = {0.2f, 0.2f});
    /// Copies of the strike effect under the level's root.
    int HitEffects() const { return CountChildren("TrapHitVfx"); }
    int BreakEffects() const { return CountChildren("BrokenTrapVfx"); }
    int CountChildren(const std::string& name) const;
    engine::Object* Named(const std::string& path) const;
};

}  // namespace trap_test
