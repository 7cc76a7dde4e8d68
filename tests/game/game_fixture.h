// A headless game for behaviour tests: the main scene over a throw-away assets folder holding the
// shipped prefabs and the test's own level files, a pointer driven in world coordinates, and the log
// lines stamped with their frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "app/game_session.h"
#include "engine/core/runtime.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

class GameController;
class GameManager;
class Level;
class HandController;
class Node;

namespace game_test {

/// A grab node of a test level.
struct NodeDef {
    std::string name;
    engine::Vec2 position;
    bool held = false;
    bool finish = false;
};

/// A test level: the character's hands start on `leftStart` and `rightStart`; one win box.
struct LevelDef {
    int number = 2;
    std::vector<NodeDef> nodes;
    std::string leftStart = "N0", rightStart = "N1";
    /// Far to the side by default, so that a fall ends in the fall timeout.
    engine::Vec2 winBox{30, -30};
    /// Points of each hint line, in order.
    std::vector<std::vector<engine::Vec2>> hintLines;
    bool playEndingWhenDropLose = false;
    /// More objects under the level's root, as the text of a JSON array of objects.
    std::string extraChildren = "[]";
    /// More Level fields, as the text of a JSON object merged into the Level component.
    std::string levelFields = "{}";
    /// Paths of grab nodes among the extra objects, listed after `nodes` in listNodes.
    std::vector<std::string> extraNodes;
};

/// Two held start nodes 2 units apart around the origin and one free node above the left one.
LevelDef StandardLevel(int number = 2);
/// The JSON text of `spec`.
std::string LevelJson(const LevelDef& spec);

class GameFixture : public ::testing::Test {
protected:
    /// The arm limit of the test scene.
    static constexpr float kLimit = 3.0f;

    void SetUp() override;
    void TearDown() override;

    /// Writes `text` under the assets folder at `relative`, creating folders.
    void Write(const std::string& relative, const std::string& text);
    void WriteLevel(const LevelDef& spec) { Write("Levels/Level" + std::to_string(spec.number) + ".json", LevelJson(spec)); }
    /// Runs the first frame, then opens the gameplay view on `level` (skipping the loading screen).
    /// False, with the logged errors added to the test's failure, when no level got loaded.
    [[nodiscard]] bool StartGame(int level);
    /// True when a level is loaded; otherwise a failure naming `level` and the logged errors.
    bool ExpectLevelLoaded(int level);
    /// As StartGame, for a level that may not load.
    void OpenGameplay(int level);
    void Frames(int n) { session_->Frames(n); }

    /// The pointer, at world coordinates through the game camera; each takes effect next frame.
    void Down(engine::Vec2 world) { session_->Down(world); }
    void Move(engine::Vec2 world) { session_->Move(world); }
    void Up() { session_->Up(); }

    GameController& controller() const;
    GameManager& manager() const;
    Level* level() const;
    HandController* LeftHand() const;
    HandController* RightHand() const;
    Node* NodeNamed(const std::string& name) const;

    /// Frame of the first logged message containing `text`, or -1.
    int64_t FrameOf(const std::string& text) const { return log_.FrameOf(text); }
    /// Frames of every logged message containing `text`, in order.
    std::vector<int64_t> FramesOf(const std::string& text) const { return log_.FramesOf(text); }
    int Count(const std::string& text) const { return log_.Count(text); }
    std::vector<std::string> Errors() const { return log_.Errors(); }

    /// Whether the session draws (offscreen, with the UI pass); the screens fixture says yes.
    virtual bool Draws() const { return false; }
    /// A derived fixture's changes to the session before it is made (the ads, the services).
    virtual void Configure(app::GameSessionDef&) {}
    /// Ends the running session and starts a fresh one over the same assets folder, as a new launch.
    void Launch();
    engine::Runtime& runtime() { return session_->runtime(); }

    std::unique_ptr<app::GameSession> session_;
    std::filesystem::path root_;
    testsupport::ScopedLogCapture log_;
    std::unique_ptr<testsupport::TempDir> tempDir_;
};

}  // namespace game_test
