/*
 * Checks the painted scenery pictures and the mounts drawn for a level's grab nodes. Pictures are
 * looked up by name and come from the sprite library once painted; the mounts are tested on a
 * small level built in code, with one rope or plate for each listed node. The fixture clears the
 * sprite library around each test, so a picture painted in one is not found ready in the next. No
 * frame is run: the mounts are read as soon as the level root is switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/node.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "game/level.h"
#include "app/main_scene.h"
#include "game/node_mounts.h"
#include "game/scenery_art.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec2;

class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourceLibrary<engine::Sprite>::Reset();
    }
    void TearDown() override {
        engine::ResourceLibrary<engine::Sprite>::Reset();
    }

    /// A level root holding grab nodes at `nodes` and a NodeMounts child set up by `mounts`.
    NodeMounts* MountedLevel(const std::vector<Vec2>& nodes, MountStyle style, float anchorY) {
        engine::Object* root = runtime_.scene().CreateObject("Level");
        // Kept off while it is built, so that the node list, the style and the anchor are all in
        // place when the root is switched on below and the mounts are set up from them.
        root->SetActive(false);
        auto* level = root->AddComponent<Level>();
        for (size_t i = 0; i < nodes.size(); ++i) {
            engine::Object* n = runtime_.scene().CreateObject(std::string("N").append(std::to_string(i)), root);
            n->transform().SetPosition({nodes[i].x, nodes[i].y, 0});
            level->listNodes.emplace_back(n->AddComponent<Node>());
        }
        auto* mounts = runtime_.scene().CreateObject("Mounts", root)->AddComponent<NodeMounts>();
        mounts->style = style;
        mounts->anchorY = anchorY;
        root->SetActive(true);
        return mounts;
    }

    engine::Runtime runtime_;
    testsupport::ScopedLogCapture log_;
};

TEST_F(SceneryTest, EveryPicturePaintsOnceAndUnknownNamesGiveNone) {
    for (std::string_view name : SceneryArtNames()) {
        const auto sprite = FindSceneryArt(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->rect.w, 0) << name;
        EXPECT_GT(sprite->rect.h, 0) << name;
        // Comparing pointers shows that the second lookup returned the very same sprite, not an
        // equal copy.
        EXPECT_EQ(FindSceneryArt(name), sprite) << name << " is painted again";
        EXPECT_EQ(engine::ResourceLibrary<engine::Sprite>::Find("Scenery/" + std::string(name)), sprite) << name;
    }
    EXPECT_EQ(FindSceneryArt("Backdrop/Mars"), nullptr);
    EXPECT_EQ(FindSceneryArt(""), nullptr);
}

TEST_F(SceneryTest, BackdropsCoverTheCameraViewWithAMargin) {
    // The view of the main scene's camera on a 9:16 portrait screen; the win popup's camera glide
    // moves it by up to half a unit.
    const float halfHeight = MainSceneDef{}.cameraSize + 0.5f, halfWidth = MainSceneDef{}.cameraSize * 9 / 16 + 0.5f;
    for (std::string_view name : SceneryArtNames()) {
        // A search from position 0 can match only at the start, so this keeps just the names with
        // that prefix.
        if (name.rfind("Backdrop/", 0) != 0) continue;
        const auto sprite = FindSceneryArt(name);
        const Vec2 size = sprite->size();
        // The pivot is a fraction of the size. With it on the camera's centre, the left edge lies
        // at -pivot.x * width and the right at (1 - pivot.x) * width: a width of 8 and a pivot of
        // 0.5 give -4 and 4. Each edge is checked by itself, because a picture that is large
        // enough could still leave a gap if its pivot is off centre.
        EXPECT_LE(-sprite->pivot.x * size.x, -halfWidth) << name;
        EXPECT_GE((1 - sprite->pivot.x) * size.x, halfWidth) << name;
        EXPECT_LE(-sprite->pivot.y * size.y, -halfHeight) << name;
        EXPECT_GE((1 - sprite->pivot.y) * size.y, halfHeight) << name;
    }
}

TEST_F(SceneryTest, RopesRunFromEachNodeUpToTheAnchor) {
    const std::vector<Vec2> nodes{{-2, 1}, {1.5f, -0.5f}};
    const NodeMounts* mounts = MountedLevel(nodes, MountStyle::Rope, 5);
    ASSERT_EQ(mounts->mounts().size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NodeMounts::Mount& m = mounts->mounts()[i];
        EXPECT_FLOAT_EQ(m.foot.x, nodes[i].x);
        // For the node at y 1 the foot must lie between 1 and 1.5, while the top is the anchor's 5
        // for both nodes.
        EXPECT_GT(m.foot.y, nodes[i].y) << "tied above the node's centre, to its ring";
        EXPECT_LT(m.foot.y, nodes[i].y + 0.5f);
        EXPECT_FLOAT_EQ(m.top, 5.0f);
    }
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SceneryTest, PlatesSitUnderEachNodeAndAMisplacedMountsSaysWhy) {
    const NodeMounts* mounts = MountedLevel({{0.5f, 2}}, MountStyle::Plate, 0);
    ASSERT_EQ(mounts->mounts().size(), 1u);
    // A plate's foot is the node's own position, without the upward shift a rope has.
    EXPECT_EQ(mounts->mounts()[0].foot, (Vec2{0.5f, 2}));

    // Created without a parent, so there is no level to take nodes from. Exactly one error in the
    // whole log also shows that the mounted level above reported none.
    runtime_.scene().CreateObject("Loose")->AddComponent<NodeMounts>();
    const std::vector<std::string> errors = log_.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "NodeMounts on Loose: its parent carries no Level");
}

}  // namespace
