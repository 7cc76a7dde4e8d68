// Replays a scripted fall on a shipped level and compares a hash of every body's final pose with a
// value kept here, so any change that moves the physics shows up, not only a run that differs from
// its twin. A deliberate change of the physics or of the level updates kPinnedHash in the same commit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "app/app_script_host.h"
#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/data_manager.h"

namespace {

constexpr uint64_t kPinnedHash = 0x0fea474c0be03cdb;

/// Level 4: the left hand stretched across the gap and let go; the pose is taken one second into the
/// fall, while every body is still moving and before the loss reloads the level.
constexpr const char* kScript = R"(wait-log Level 4 loaded 20
down -3.7 2
move 1.7 2.1 0.6
wait 0.5
up
wait-log Nhan vat drop 1
wait 1
quit
)";

/// FNV-1a over the bit patterns of each body's x, y and rotation, in scene order.
uint64_t HashBodies(engine::Scene& scene, int& bodies) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](float f) {
        const uint32_t bits = std::bit_cast<uint32_t>(f);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 0x100000001b3ull;
        }
    };
    bodies = 0;
    for (const engine::Rigidbody2D* body : scene.FindObjectsOfType<engine::Rigidbody2D>(true)) {
        mix(body->position().x);
        mix(body->position().y);
        mix(body->rotation());
        ++bodies;
    }
    return h;
}

TEST(PinnedPhysicsTest, AScriptedFallEndsWithThePinnedBodyPoses) {
    app::GameSessionDef def;
    def.scene.loadSounds = false;
    app::GameSession session(def);
    DataManager::SetHighestLevel(4);  // the game opens on the highest unlocked level

    app::ScriptParse script = app::ParseScript(kScript);
    ASSERT_FALSE(script.error) << *script.error;
    app::AppScriptHost host(session.runtime(), nullptr, session.hooks());
    app::ScriptDriver driver(std::move(script.commands), host);
    std::optional<int> code;
    for (int frame = 0; frame < 60 * 60 && !(code = driver.BeforeFrame()); ++frame) session.Frames(1);
    ASSERT_EQ(code, app::kExitOk);

    int bodies = 0;
    const uint64_t hash = HashBodies(session.runtime().scene(), bodies);
    EXPECT_GT(bodies, 10);
    EXPECT_EQ(hash, kPinnedHash) << "the bodies' final poses changed; if the change is meant, pin 0x" << std::hex
                                 << hash << " as kPinnedHash";
}

}  // namespace
