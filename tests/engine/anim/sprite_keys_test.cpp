// Colour and sprite keys written through a sprite renderer, by both kinds of animation.
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/anim/anim_test_fixture.h"

namespace engine {
namespace {

// Provides three different sprites under the names the keys use, so tests can compare pointers. No
// key names FaceRest, so seeing it means the renderer shows what it had before the animation.
class SpriteKeysTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        a_ = AddSprite("FaceA");
        b_ = AddSprite("FaceB");
        rest_ = AddSprite("FaceRest");
    }
    std::shared_ptr<Sprite> a_, b_, rest_;
};

TEST_F(SpriteKeysTest, SkeletonSwapsSpritesAndTintsTheBoneRenderer) {
    Write("Skeletons/Face.json", R"({"bones": ["Face"], "animations": {
        "Talk": {"duration": 1, "timelines": [{"bone": "Face",
          "sprite": [[0, "FaceA"], [0.5, "FaceB"], [0.75, null]],
          "color": [[0, 1, 1, 1, 1], [1, 0, 0, 1, 0]]}]},
        "Still": {"timelines": []}}})");
    Object* o = Make("Character");
    auto* face = Make("Face", o)->AddComponent<SpriteRenderer>();
    // This sprite and colour are the setup values. They are set before the first frame, so Still
    // can bring them back later.
    face->sprite = rest_;
    face->color = Color(0.2f, 0.3f, 0.4f, 1);
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->skeletonData = "Skeletons/Face";
    s->animationName = "Talk";

    RunToFrame(30);  // 29/60 s
    EXPECT_EQ(face->sprite, a_);
    // At 29/60 s of a 1 s fade, red, green and alpha have gone 29/60 of the way from 1 to 0; blue
    // is keyed 1 at both ends.
    EXPECT_EQ(face->color, Color(1 - 29 / 60.0f, 1 - 29 / 60.0f, 1, 1 - 29 / 60.0f));
    RunToFrame(31);
    EXPECT_EQ(face->sprite, b_);
    RunToFrame(46);
    EXPECT_EQ(face->sprite, nullptr);
    // Still has no timelines at all, so both the cleared sprite and the tint have to return to the
    // setup values.
    s->AnimationState().SetAnimation(0, "Still", true);
    RunFrames(1);
    EXPECT_EQ(face->sprite, rest_);
    EXPECT_EQ(face->color, Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(SpriteKeysTest, ClipSwapsFramesInALoopAndTintsTheRenderer) {
    Object* hand = Make("Hand");
    auto* r = hand->AddComponent<SpriteRenderer>();
    r->sprite = rest_;
    auto* a = hand->AddComponent<ClipAnimation>();
    AnimationClip hit;
    hit.name = "Hit";
    hit.wrapMode = WrapMode::Loop;
    // 0.2 s is 12 frames, so frame 13 starts the second round at time 0.
    hit.length = 0.2f;
    hit.sprite = {{0, "FaceA"}, {0.1f, "FaceB"}};
    hit.color = {{0, 1, 1, 1}, {0.2f, 1, 0, 0}};
    a->clips.push_back(hit);

    const struct {
        int64_t frame;
        const std::shared_ptr<Sprite>& sprite;
        float green;
    } cases[] = {{1, a_, 1}, {6, a_, 7 / 12.0f}, {7, b_, 0.5f}, {12, b_, 1 / 12.0f}, {13, a_, 1}};  // frame f: (f-1)/60 s
    for (const auto& c : cases) {
        RunToFrame(c.frame);
        EXPECT_EQ(r->sprite, c.sprite) << "frame " << c.frame;
        // Green falls from 1 to 0 over the clip: frame 6 is 5/60 s in, which leaves 1 - 5/12 =
        // 7/12.
        EXPECT_NEAR(r->color.g, c.green, 1e-4f) << "frame " << c.frame;
    }
    a->Stop();
    RunFrames(5);
    // FaceA is from the loop that was running; a return to the setup picture would show rest_.
    EXPECT_EQ(r->sprite, a_);  // stopping leaves the picture as it was
}

}  // namespace
}  // namespace engine
