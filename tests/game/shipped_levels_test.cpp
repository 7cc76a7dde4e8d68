#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider2d.h"
#include "engine/register_engine_components.h"
#include "engine/render/line_renderer.h"
#include "game/check_win.h"
#include "game/focus_rule.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "app/main_scene.h"
#include "game/register_game_components.h"
#include "level_elements/features/moving_platform.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec2;

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterGameComponents();
        loader_ = runtime_.scene().CreateObject("Loader")->AddComponent<LoadLevel>();
    }
    /// The numbers of every level file in the assets folder.
    static std::vector<int> Shipped() {
        std::vector<int> found;
        for (int n = 1; n <= 50; ++n) {
            if (std::filesystem::exists(engine::Resources::Root() / (LoadLevel::LevelResourcePath(n) + ".json"))) {
                found.push_back(n);
            }
        }
        return found;
    }

    engine::Runtime runtime_;
    LoadLevel* loader_ = nullptr;
    testsupport::ScopedLogCapture log_;
};

/// Every level file in the assets folder loads without a single error line.
TEST_F(ShippedLevels, EveryLevelFileLoadsCleanly) {
    const std::vector<int> levels = Shipped();
    for (int n : levels) {
        log_.Clear();
        Level* level = loader_->Load(n);
        EXPECT_NE(level, nullptr) << n;
        EXPECT_THAT(log_.Errors(), ::testing::IsEmpty()) << "level " << n;
        if (level) runtime_.scene().DestroyImmediate(&level->object());
    }
    EXPECT_GE(levels.size(), 5u);
}

Vec2 At(const engine::Component& c) { return c.transform().position().xy(); }

/// Index in listNodes of the node at `p`, or -1.
int NodeAt(const Level& level, Vec2 p) {
    for (size_t i = 0; i < level.listNodes.size(); ++i) {
        if (Vec2::Distance(At(*level.listNodes[i].Get()), p) < 1e-3f) return static_cast<int>(i);
    }
    return -1;
}

/// The hint lines, replayed as moves from the starting hands, are a solution under the game's own
/// drop-target rule: each line starts on a held node and ends on a free one that the rule offers
/// with the dragged hand on it, and the last move leaves both hands on the two finish nodes.
void ExpectHintsSolve(const Level& level, const GameController& tuning, int n) {
    const PlayerController* pc = level.GetPlayerController();
    int hands[2] = {NodeAt(level, At(*pc->GetLeftHandController()->GetCurrentNode())),
                    NodeAt(level, At(*pc->GetRightHandController()->GetCurrentNode()))};
    std::vector<FocusCandidate> nodes;
    for (const auto& h : level.listNodes) nodes.push_back({At(*h.Get()), false});
    const FocusLimits limits{tuning.focusDistance, tuning.limitLengthTwoHands + tuning.deltaFocusLimit};
    ASSERT_FALSE(level.listLineHint.empty()) << "level " << n << " has no hint";
    for (size_t i = 0; i < level.listLineHint.size(); ++i) {
        const engine::LineRenderer& line = *level.listLineHint[i].Get();
        const int from = NodeAt(level, line.GetPosition(0).xy());
        const int to = NodeAt(level, line.GetPosition(line.positionCount() - 1).xy());
        const int moving = from == hands[0] ? 0 : from == hands[1] ? 1 : -1;
        ASSERT_GE(moving, 0) << "level " << n << " hint " << i << " does not start on a held node";
        ASSERT_GE(to, 0) << "level " << n << " hint " << i << " does not end on a node";
        for (FocusCandidate& c : nodes) c.held = false;
        nodes[size_t(hands[1 - moving])].held = true;
        EXPECT_EQ(ChooseFocusNode(nodes, nodes[size_t(to)].position, nodes[size_t(hands[1 - moving])].position, limits), to)
            << "level " << n << " hint " << i << ": its end is not offered as the drop target";
        hands[moving] = to;
    }
    for (int h : hands) {
        EXPECT_EQ(level.listNodes[size_t(h)]->GetNodeType(), NodeType::Finish) << "level " << n << ": hints end off a finish";
    }
}

/// Everything the player needs is on screen (clear of the HUD band at the top), and the win box
/// lies under the finish pair, below the feet of the character hanging there (a body part already
/// inside the box when it lets go would never enter it).
void ExpectFraming(const Level& level, float halfWidth, float halfHeight, int n) {
    constexpr float kHudBand = 2.2f;   // the level number, title and Back button
    constexpr float kHangDepth = 2.9f; // from the hands to the feet of the hanging character
    std::vector<Vec2> finish;
    for (const auto& h : level.listNodes) {
        const Vec2 p = At(*h.Get());
        EXPECT_LE(std::abs(p.x), halfWidth - 0.4f) << "level " << n << " node " << h->object().name();
        EXPECT_LE(p.y, halfHeight - kHudBand) << "level " << n << " node " << h->object().name();
        EXPECT_GE(p.y - kHangDepth, -halfHeight) << "level " << n << " node " << h->object().name();
        if (h->GetNodeType() == NodeType::Finish) finish.push_back(p);
    }
    ASSERT_EQ(finish.size(), 2u) << "level " << n;
    const CheckWin* box = level.object().GetComponentInChildren<CheckWin>();
    const auto* trigger = box->object().GetComponent<engine::BoxCollider2D>();
    const Vec2 centre = box->transform().TransformPoint(trigger->offset());
    const Vec2 half = trigger->size() * 0.5f;
    const float midX = (finish[0].x + finish[1].x) * 0.5f;
    EXPECT_LE(std::abs(midX - centre.x), half.x - 0.5f) << "level " << n << ": the finish pair is not over the box";
    EXPECT_LT(centre.y + half.y, std::min(finish[0].y, finish[1].y) - kHangDepth) << "level " << n;
    EXPECT_LE(std::abs(centre.x) + half.x, halfWidth) << "level " << n << ": the box leaves the screen";
}

TEST_F(ShippedLevels, FitTheViewAndTheirHintsAreASolution) {
    const MainSceneDef scene;
    GameController tuning;
    tuning.limitLengthTwoHands = scene.limitLengthTwoHands;
    const float halfHeight = scene.cameraSize, halfWidth = halfHeight * 9.0f / 16.0f;
    for (int n : Shipped()) {
        Level* level = loader_->Load(n);
        ASSERT_NE(level, nullptr) << n;
        EXPECT_FALSE(level->GetTitle().empty()) << "level " << n << " has no title";
        ExpectFraming(*level, halfWidth, halfHeight, n);
        // Grab nodes on a moving platform are elsewhere by the time a step reaches them; those levels'
        // hints are proved by the replay in the real game alone.
        if (!level->object().GetComponentInChildren<MovingPlatform>(true)) ExpectHintsSolve(*level, tuning, n);
        runtime_.scene().DestroyImmediate(&level->object());
    }
}

}  // namespace
