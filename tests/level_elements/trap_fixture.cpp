/*
 * Builds trap levels in two ways. StartWith edits the standard level's JSON, writes it as level 2
 * and starts it, while AddTrap puts a trap into a level that is already running, so it must come
 * after a start.
 */
#include "tests/level_elements/trap_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "game/level.h"
#include "level_elements/traps/trap_normal.h"

namespace trap_test {

void TrapFixture::StartWith(const std::string& extraChildren, const std::vector<std::string>& trapNames) {
    nlohmann::json level = nlohmann::json::parse(game_test::LevelJson(game_test::StandardLevel()));
    for (auto& child : nlohmann::json::parse(extraChildren)) level["children"].push_back(child);
    // Component 0 of the standard level's root is the one that takes the trap list.
    level["components"][0]["traps"] = trapNames;
    Write("Levels/Level2.json", level.dump(1));
    ASSERT_TRUE(StartGame(2));
}

template <class T>
T* TrapFixture::AddTrap(const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Object* o = level()->object().scene()->CreateObject(name, &level()->object());
    o->transform().SetPosition({at.x, at.y, 0});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    T* trap = o->AddComponent<T>();
    // Added by hand because the level is already loaded.
    level()->traps.emplace_back(trap);
    return trap;
}
// The template's body is visible only here, so each further trap type needs its own instantiation
// line or the tests fail to link.
template TrapNormal* TrapFixture::AddTrap<TrapNormal>(const char*, engine::Vec2, engine::Vec2);

int TrapFixture::CountChildren(const std::string& name) const {
    int n = 0;
    for (const auto& child : level()->object().children()) n += child->name() == name ? 1 : 0;
    return n;
}

engine::Object* TrapFixture::Named(const std::string& path) const { return level()->object().FindChild(path); }

}  // namespace trap_test
