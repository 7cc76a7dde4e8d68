// A headless runtime with physics and tweens, the character's kinds and art, and helpers to load
// the character prefab, hang it from two nodes and step frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/character_art.h"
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
#include "tests/support/log_capture.h"

namespace character_test {

inline constexpr double kFrame = 1.0 / 60.0;

class CharacterFixture : public ::testing::Test {
protected:
    CharacterFixture() {
        engine::RegisterEngineComponents();
        RegisterCharacterComponents();
        BakeCharacterArt();
        runtime_.AddSystem(std::make_unique<engine::PhysicsWorld>());
        runtime_.AddSystem(std::make_unique<engine::TweenManager>());
        engine::Object* host = runtime_.scene().CreateObject("GameController");
        game_ = host->AddComponent<GameController>();
        game_->limitLengthTwoHands = kArmLimit;
        GameController::Instance = game_;
    }
    ~CharacterFixture() override { GameController::Instance.Reset(); }

    static constexpr float kArmLimit = 4.0f;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime_.Frame(kFrame);
    }

    /// The prefab at `path`; a test whose prefab does not load stops there, with the reason.
    static engine::TemplateResult LoadPrefab(const std::string& path) {
        auto tpl = engine::LoadTemplate(path);
        if (!tpl.ok()) throw std::runtime_error(path + " did not load");
        return tpl;
    }

    /// A node from the grab-node prefab at `pos`, of the given kind, held or free.
    Node* MakeNode(engine::Vec2 pos, NodeType type = NodeType::Normal, bool held = false) {
        const auto tpl = LoadPrefab("Prefabs/GrabNode");
        engine::Object* o = runtime_.scene().Instantiate(*tpl.root, engine::Vec3(pos.x, pos.y, 0), level_);
        Node* n = o->GetComponent<Node>();
        n->nodeType = type;
        n->SetHasHand(held);
        return n;
    }

    /// The character prefab hung from two held nodes at `left` and `right`, its hands put on them as
    /// the game controller does after a load.
    PlayerController* MakeCharacter(engine::Vec2 left = {-1, 0}, engine::Vec2 right = {1, 0},
                                    NodeType type = NodeType::Normal) {
        leftNode_ = MakeNode(left, type, true);
        rightNode_ = MakeNode(right, type, true);
        const auto tpl = LoadPrefab("Prefabs/Character");
        const engine::Vec2 mid = (left + right) * 0.5f;
        engine::Object* o = runtime_.scene().Instantiate(*tpl.root, engine::Vec3(mid.x, mid.y, 0), level_);
        PlayerController* pc = o->GetComponent<PlayerController>();
        pc->leftHand->SetCurrentNode(leftNode_);
        pc->rightHand->SetCurrentNode(rightNode_);
        pc->leftHand->SetHandToCurrentNodePos();
        pc->rightHand->SetHandToCurrentNodePos();
        game_->currentPlayerController = pc;
        return pc;
    }

    /// Whether `line` was logged, exactly; a warning reads "W " and its message.
    bool Logged(std::string_view line) const { return CountLogged(line) > 0; }
    int CountLogged(std::string_view line) const {
        int n = 0;
        for (const testsupport::LoggedLine& l : log_.lines()) {
            n += (l.level == engine::LogLevel::Warning ? "W " + l.message : l.message) == line;
        }
        return n;
    }

    engine::Runtime runtime_;
    GameController* game_ = nullptr;
    engine::Object* level_ = runtime_.scene().CreateObject("Level");
    Node* leftNode_ = nullptr;
    Node* rightNode_ = nullptr;
    testsupport::ScopedLogCapture log_;
};

}  // namespace character_test
