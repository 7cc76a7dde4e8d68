/*
 * Builds app::GameSession inside the test process and checks what its lifetime controls. The
 * session installs the log listener from its definition and makes GameController::Instance
 * available; both must be gone once it is destroyed. A renderer exists only when the definition
 * asks for one, and a captured frame then shows that an opened level can be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/game_controller.h"

namespace {

TEST(GameSessionTest, ListensOnlyWhileItLivesAndLeavesNoClassWideReferenceBehind) {
    // Declared outside the block because the listener holds a reference to it and the counts are
    // taken after the session has ended.
    std::vector<std::string> heard;
    {
        app::GameSessionDef def;
        def.scene.loadSounds = false;
        def.logListener = [&heard](engine::LogLevel, std::string_view message, std::string_view) {
            heard.emplace_back(message);
        };
        app::GameSession session(def);
        ASSERT_TRUE(session.ok());
        EXPECT_EQ(session.renderer(), nullptr);
        ASSERT_TRUE(GameController::Instance);
        engine::Log::Info("during the session");
    }
    // Keeps this line out of the test's output; it is switched back on for the tests that follow
    // in the same process.
    engine::Log::SetStdout(false);
    engine::Log::Info("after the session");
    engine::Log::SetStdout(true);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "during the session"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "after the session"), 0);
    EXPECT_FALSE(GameController::Instance);
}

TEST(GameSessionTest, OpensALevelAndDrawsItWhenAsked) {
    app::GameSessionDef def;
    def.scene.loadSounds = false;
    def.renderer = true;
    app::GameSession session(def);
    session.OpenGameplay(1);
    ASSERT_NE(GameController::Instance->GetCurrentLevel(), nullptr);
    ASSERT_NE(session.renderer(), nullptr);
    EXPECT_FALSE(session.renderer()->CaptureFrame().empty());
}

}  // namespace
