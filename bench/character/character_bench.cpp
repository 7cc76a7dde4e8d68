// Frame cost of the hanging character (arms redrawn and graded, hands pinned, ragdoll stepped) and
// of a character being dragged across its reach, with heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/alloc_counter.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "character/register_character_components.h"
#include "engine/assets/template_loader.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/register_engine_components.h"
#include "engine/tween/tween_manager.h"
#include "game/game_controller.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// A runtime holding one character hung from two held nodes, as a level holds it.
struct HangingCharacter {
    // Owns the scene objects that the pointers below refer to, so they are valid only as long as
    // this runtime.
    engine::Runtime rt;
    Node* left = nullptr;
    Node* right = nullptr;
    PlayerController* player = nullptr;

    HangingCharacter() {
        // Component types are registered before the templates load, since a template names its
        // components by type.
        engine::RegisterEngineComponents();
        RegisterCharacterComponents();
        rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
        rt.AddSystem(std::make_unique<engine::TweenManager>());
        GameController* game = rt.scene().CreateObject("GameController")->AddComponent<GameController>();
        game->limitLengthTwoHands = 4;
        auto node = engine::LoadTemplate("Prefabs/GrabNode");
        auto character = engine::LoadTemplate("Prefabs/Character");
        // Both nodes come from one template and stand 2.4 apart, inside the two-hand limit of 4
        // set above.
        left = rt.scene().Instantiate(*node.root, engine::Vec3(-1.2f, 0, 0))->GetComponent<Node>();
        right = rt.scene().Instantiate(*node.root, engine::Vec3(1.2f, 0, 0))->GetComponent<Node>();
        left->SetHasHand(true);
        right->SetHasHand(true);
        player = rt.scene().Instantiate(*character.root)->GetComponent<PlayerController>();
        player->GetLeftHandController()->SetCurrentNode(left);
        player->GetRightHandController()->SetCurrentNode(right);
        game->currentPlayerController = player;
        // 120 frames are two simulated seconds, which keeps start-up work and the first swing of
        // the ragdoll out of the measured frames.
        for (int i = 0; i < 120; ++i) rt.Frame(kFrame);
    }
    // Instance is static and would outlive this fixture. The destructor body runs before rt is
    // destroyed, so the reference is dropped while the controller still exists.
    ~HangingCharacter() { GameController::Instance.Reset(); }
};

// Needs the count taken just before the timed loop. The result is an average, so one allocation in
// 1000 frames shows as 0.001 rather than 0.
void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_CharacterHangingFrame(benchmark::State& state) {
    HangingCharacter c;
    const size_t before = bench::AllocationCount();
    for (auto _ : state) c.rt.Frame(kFrame);
    ReportAllocations(state, before);
}
BENCHMARK(BM_CharacterHangingFrame);

void BM_CharacterDraggedFrame(benchmark::State& state) {
    HangingCharacter c;
    HandController* hand = c.player->GetRightHandController();
    // Only the right hand is dragged; the left one keeps the node it was given in the fixture.
    hand->SetActiveHand(true);
    float t = 0;
    const size_t before = bench::AllocationCount();
    for (auto _ : state) {
        // The finger sweeps the hand through the whole grading range, warnings included.
        t += static_cast<float>(kFrame);
        // The sine factor runs from 0.2 to 1.0, so x goes from -0.42 to 2.7, which is 0.78 to 3.9
        // from the left node at -1.2. With the height of up to 0.5 the distance peaks near 3.93,
        // just under the limit of 4.
        hand->MouseDrag({-1.2f + 3.9f * (0.6f + 0.4f * std::sin(t * 2.0f)), 0.5f * std::cos(t)});
        c.rt.Frame(kFrame);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CharacterDraggedFrame);

}  // namespace
