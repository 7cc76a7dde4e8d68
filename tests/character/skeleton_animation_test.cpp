// The head's named animations: repeated requests keep an animation running, a changed loop flag or
// name restarts it, an unknown name keeps the current one with a warning; each shows its own face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/raster.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The head's clips refer to sprites by name, so each test sprite has to be in the library before
// the head looks it up. The returned pointer lets a test compare the exact sprite shown.
std::shared_ptr<engine::Sprite> TestSprite(const std::string& name) {
    auto s = engine::Sprite::Create(engine::Texture::FromRaster(engine::Raster(4, 4), name));
    engine::ResourceLibrary<engine::Sprite>::Register(name, s);
    return s;
}

class SkeletonAnimationTest : public testing::Test {
protected:
    SkeletonAnimationTest() {
        smile = TestSprite("Test/Smile");
        blink = TestSprite("Test/Blink");
        fear = TestSprite("Test/Fear");
        engine::Object* o = rt.scene().CreateObject("Head");
        face = rt.scene().CreateObject("Face", o)->AddComponent<engine::SpriteRenderer>();
        head = o->AddComponent<SkeletonAnimation>();
        // The three lists run in parallel. Entry 0 is Idle_1 with two faces, separated by a comma,
        // and no sway; entry 1 is Warning_2 with one face and a sway of 10.
        head->clipNames = {"Idle_1", "Warning_2"};
        head->clipFrames = {"Test/Smile, Test/Blink", "Test/Fear"};
        head->clipSway = {0, 10};
        head->frameRate = 10;
        head->face = face;
        // The listener captures this fixture, so the destructor has to remove it; otherwise a
        // later warning would call into a destroyed object. It is added before the first frame so
        // that warnings from the start are caught too.
        warnings = engine::Log::AddListener([this](engine::LogLevel level, std::string_view m, std::string_view) {
            if (level == engine::LogLevel::Warning) warned.emplace_back(m);
        });
        rt.Frame(kFrame);
    }
    ~SkeletonAnimationTest() override { engine::Log::RemoveListener(warnings); }

    engine::Runtime rt;
    std::shared_ptr<engine::Sprite> smile, blink, fear;
    engine::SpriteRenderer* face = nullptr;
    SkeletonAnimation* head = nullptr;
    std::vector<std::string> warned;
    int warnings = 0;
};

TEST_F(SkeletonAnimationTest, StartsIdleAndCyclesItsFaces) {
    EXPECT_EQ(head->AnimationName(), "Idle_1");
    EXPECT_EQ(face->sprite, smile);
    for (int i = 0; i < 6; ++i) rt.Frame(kFrame);  // 0.1 s per face at 10 frames a second
    EXPECT_EQ(face->sprite, blink);
}

TEST_F(SkeletonAnimationTest, SameRequestKeepsRunningOtherRequestsRestart) {
    // The clock has to be away from zero first, or keeping and restarting would look the same.
    for (int i = 0; i < 10; ++i) rt.Frame(kFrame);
    const float before = head->CurrentTime();
    head->SetAnimation(0, "Idle_1");
    EXPECT_FLOAT_EQ(head->CurrentTime(), before) << "same name, same loop flag: keeps running";

    // The flag alone does not touch the running animation; it is compared when the next request
    // arrives.
    head->loop = false;
    head->SetAnimation(0, "Idle_1");
    EXPECT_FLOAT_EQ(head->CurrentTime(), 0.0f) << "a changed loop flag restarts it";
    EXPECT_FALSE(head->CurrentLoops());

    head->loop = true;
    head->SetAnimation(0, "Warning_2");
    EXPECT_EQ(head->AnimationName(), "Warning_2");
    // The new face is there right after the request, before another frame runs. The sway needs
    // that frame.
    EXPECT_EQ(face->sprite, fear);
    rt.Frame(kFrame);
    EXPECT_NE(head->transform().localRotation(), 0.0f) << "the frightened head trembles";
}

TEST_F(SkeletonAnimationTest, UnknownNameWarnsAndKeepsTheCurrentAnimation) {
    head->SetAnimation(0, "Dance");
    EXPECT_EQ(head->AnimationName(), "Idle_1");
    // Exactly one warning also means that the setup itself logged none.
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_NE(warned[0].find("Dance"), std::string::npos);
}

TEST_F(SkeletonAnimationTest, NonLoopingAnimationHoldsItsLastFace) {
    head->loop = false;
    head->SetAnimation(0, "Idle_1");
    // Two faces of 0.1 s each are over after 12 frames, so 30 frames run well past the end.
    for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
    EXPECT_TRUE(head->IsComplete());
    EXPECT_EQ(face->sprite, blink);
}

}  // namespace
