/*
 * Plays skeleton animations on a small character in a running scene and checks the pose that each
 * frame leaves on its objects. The fixture writes a skeleton and a prefab to the assets folder,
 * Spawn instantiates the prefab, and tests then request animations and run frames of 1/60 s. A
 * request shows its first pose, at time 0, in the next frame and moves on from the one after, so
 * frame counts in the tests are one higher than the animation time suggests. Rotate and translate
 * keys add to the pose the object was set up with, scale keys multiply it, and colour and
 * attachment keys replace it.
 */
#include "engine/anim/skeleton_animation.h"

#include <gmock/gmock.h>

#include "engine/assets/template_loader.h"
#include "tests/engine/anim/anim_test_fixture.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

// Head: rotation, translation, stepped and eased keys; Face: which expression child is shown.
constexpr const char* kHeadSkeleton = R"({
  "bones": ["Head", "Head/Face"],
  "animations": {
    "Idle_1": {"duration": 1, "timelines": [
      {"bone": "Head", "rotate": [[0, 0], [0.5, 10], [1, 0]], "translate": [[0, 0, 0], [1, 2, -4]]},
      {"bone": "Head/Face", "attachment": [[0, "Idle"]]}]},
    "Warning_1": {"duration": 1, "timelines": [
      {"bone": "Head", "scale": [[0, 1, 1, "Stepped"], [0.5, 2, 3], [1, 1, 1]]},
      {"bone": "Head/Face", "attachment": [[0, "Warn"]]}]},
    "Warning_2": {"duration": 1, "timelines": [
      {"bone": "Head", "rotate": [[0, 0, "InQuad"], [1, 20]]},
      {"bone": "Head/Face", "attachment": [[0, "Warn"], [0.5, "Scream"]]}]},
    "Hit_Trap_2": {"duration": 0.5, "timelines": [
      {"bone": "Head", "color": [[0, 1, 0, 0], [0.5, 1, 1, 1]]},
      {"bone": "Head/Face", "attachment": [[0, "Hit"], [0.25, null]]}]},
    "Nod": {"duration": 1, "timelines": [{"bone": "Head", "rotate": [[0, 0], [1, -10]]}]}}})";

// The pose of Head is deliberately neither zero nor one where it matters, so a key that replaced
// the setup value instead of combining with it would give a different number. Only Idle starts
// active among the face's children, which makes it the setup attachment.
constexpr const char* kCharacter = R"({
  "name": "Character",
  "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Head", "animationName": "Idle_1"}],
  "children": [{"name": "Head", "position": [1, 2, 0.5], "rotation": 5, "scale": [2, 2, 1],
                "components": [{"type": "TintTarget"}],
                "children": [{"name": "Face", "children": [
                  {"name": "Idle"}, {"name": "Warn", "active": false},
                  {"name": "Scream", "active": false}, {"name": "Hit", "active": false}]}]}]})";

class SkeletonAnimationTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        Write("Skeletons/Head.json", kHeadSkeleton);
        Write("Prefabs/Character.json", kCharacter);
    }

    /// A character in the scene; its Idle_1 starts in the next frame.
    SkeletonAnimation* Spawn() {
        TemplateResult t = LoadTemplate("Prefabs/Character");
        EXPECT_TRUE(t.ok()) << (t.errors.empty() ? "" : t.errors[0]);
        Object* o = runtime().scene().Instantiate(*t.root);
        // Each spawn overwrites both pointers, so Rotation(), Scale(), Shown() and the others read
        // the character spawned last.
        head_ = o->FindChild("Head");
        face_ = o->FindChild("Head/Face");
        return o->GetComponent<SkeletonAnimation>();
    }
    /// Requests between frames, then runs the frame that shows its first pose and `k` more.
    void PlayAndRun(SkeletonAnimation* s, const char* name, bool loop, int k) {
        // A failed ASSERT leaves only this helper; the calling test carries on with whatever was
        // playing.
        ASSERT_NE(s->AnimationState().SetAnimation(0, name, loop), nullptr);
        RunFrames(1 + k);
    }
    float Rotation() const { return head_->transform().localRotation(); }
    Vec3 Position() const { return head_->transform().localPosition(); }
    Vec3 Scale() const { return head_->transform().localScale(); }
    Color Tint() const { return head_->GetComponent<TintTarget>()->color; }
    /// The names of the face's shown children.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& c : face_->children()) {
            // Looks at each child's own flag, in child order, so the result does not depend on
            // whether a parent is active.
            if (c->activeSelf()) names.push_back(c->name());
        }
        return names;
    }

    Object* head_ = nullptr;
    Object* face_ = nullptr;
};

TEST_F(SkeletonAnimationTest, KeysInterpolateAtChosenFrames) {
    // Setup pose: position (1, 2, 0.5), rotation 5, scale (2, 2, 1). k frames after the first pose
    // the animation is k/60 s in.
    const struct {
        const char* animation;
        int k;
        float rotation;
        Vec2 position, scale;
    } cases[] = {
        {"Idle_1", 0, 5, {1, 2}, {2, 2}},
        {"Idle_1", 15, 10, {1.5f, 1}, {2, 2}},
        {"Idle_1", 30, 15, {2, 0}, {2, 2}},
        {"Idle_1", 45, 10, {2.5f, -1}, {2, 2}},
        {"Warning_1", 29, 5, {1, 2}, {2, 2}},   // stepped: the first key holds up to 0.5 s
        {"Warning_1", 30, 5, {1, 2}, {4, 6}},
        {"Warning_1", 45, 5, {1, 2}, {3, 4}},   // halfway back from (2, 3) to (1, 1), times the setup
        {"Warning_2", 30, 10, {1, 2}, {2, 2}},  // InQuad at half time: a quarter of 20 degrees
    };
    // Idle_1 at k = 15 is 0.25 s in: rotation is halfway to 10, so 5 + 5 = 10, and translation is
    // a quarter of (2, -4), so (1, 2) + (0.5, -1) = (1.5, 1).
    for (const auto& c : cases) {
        SkeletonAnimation* s = Spawn();
        PlayAndRun(s, c.animation, true, c.k);
        SCOPED_TRACE(std::string(c.animation) + " +" + std::to_string(c.k));
        EXPECT_NEAR(Rotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(Position().x, c.position.x, 1e-4f);
        EXPECT_NEAR(Position().y, c.position.y, 1e-4f);
        // Keys carry only x and y, so z must stay exactly at its setup value, here and for the
        // scale below.
        EXPECT_EQ(Position().z, 0.5f);
        EXPECT_NEAR(Scale().x, c.scale.x, 1e-4f);
        EXPECT_NEAR(Scale().y, c.scale.y, 1e-4f);
        EXPECT_EQ(Scale().z, 1);
        // Removes the character before the next case spawns its own, so every case starts from the
        // untouched prefab pose.
        runtime().scene().DestroyImmediate(&s->object());
    }
}

TEST_F(SkeletonAnimationTest, StartsItsAnimationInTheFirstFrameAndMovesFromTheNext) {
    SkeletonAnimation* s = Spawn();
    RunToFrame(1);
    EXPECT_EQ(s->GetCurrentAnimationName(), "Idle_1");
    EXPECT_EQ(Rotation(), 5);
    // Frame f shows (f - 1)/60 s, so frame 31 is at 0.5 s, where the rotate key adds 10 to the
    // setup 5.
    RunToFrame(31);
    EXPECT_NEAR(Rotation(), 15, 1e-3f);
}

TEST_F(SkeletonAnimationTest, LoopWrapsAndANonLoopingAnimationHoldsItsLastPose) {
    SkeletonAnimation* s = Spawn();
    // 60 steps are exactly the 1 s duration, which wraps to time 0 and so to the setup x of 1
    // rather than showing the end pose at x = 3.
    PlayAndRun(s, "Idle_1", true, 60);
    EXPECT_NEAR(Position().x, 1, 1e-4f);
    RunFrames(15);
    EXPECT_NEAR(Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(Position().y, 1, 1e-4f);

    // 1.25 s is past the end, so the last keys hold: (1, 2) + (2, -4) = (3, -2), and rotation 5 +
    // 0.
    PlayAndRun(s, "Idle_1", false, 75);
    EXPECT_EQ(Position(), Vec3(3, -2, 0.5f));
    EXPECT_NEAR(Rotation(), 5, 1e-4f);
}

TEST_F(SkeletonAnimationTest, UnknownNameWarnsAndKeepsTheCurrentAnimationRunning) {
    SkeletonAnimation* s = Spawn();
    RunToFrame(16);  // Idle_1 at 0.25 s
    // Both ways of asking, by track and by name, log one warning and leave the running entry
    // alone. SetAnimationName must not store the unknown name in animationName either.
    EXPECT_EQ(s->AnimationState().SetAnimation(0, "Idle_9", true), nullptr);
    s->SetAnimationName("Idle_10");
    EXPECT_THAT(warnings(), ::testing::ElementsAre("Animation not found: Idle_9", "Animation not found: Idle_10"));
    EXPECT_EQ(s->GetCurrentAnimationName(), "Idle_1");
    EXPECT_EQ(s->animationName, "Idle_1");
    // 15 more frames take Idle_1 from 0.25 s to 0.5 s; a restart would show 10 here instead of 15.
    RunToFrame(31);
    EXPECT_NEAR(Rotation(), 15, 1e-3f);  // not restarted
}

TEST_F(SkeletonAnimationTest, AttachmentKeysShowExactlyOneChildOfTheSlot) {
    SkeletonAnimation* s = Spawn();
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    PlayAndRun(s, "Warning_1", true, 0);
    EXPECT_THAT(Shown(), ElementsAre("Warn"));
    // 29/60 s is the last frame before the Scream key at 0.5 s; the next frame lands on it.
    PlayAndRun(s, "Warning_2", true, 29);
    EXPECT_THAT(Shown(), ElementsAre("Warn"));
    RunFrames(1);
    EXPECT_THAT(Shown(), ElementsAre("Scream"));
    PlayAndRun(s, "Hit_Trap_2", true, 0);
    EXPECT_THAT(Shown(), ElementsAre("Hit"));
    // 15/60 s reaches the null key at 0.25 s.
    RunFrames(15);
    EXPECT_THAT(Shown(), IsEmpty());  // a null key shows none
    PlayAndRun(s, "Nod", true, 0);
    EXPECT_THAT(Shown(), ElementsAre("Idle"));  // Nod keys no attachment: back to the setup pose
    PlayAndRun(s, "Idle_1", true, 0);
    EXPECT_THAT(Shown(), ElementsAre("Idle"));
}

TEST_F(SkeletonAnimationTest, ANewAnimationStartsFromTheSetupPose) {
    SkeletonAnimation* s = Spawn();
    PlayAndRun(s, "Warning_1", true, 30);
    // The keyed (2, 3) times the setup (2, 2) gives (4, 6). Nod has no scale keys, so without a
    // reset to the setup pose this scale would stay on the bone.
    EXPECT_EQ(Scale(), Vec3(4, 6, 1));
    PlayAndRun(s, "Nod", true, 0);
    EXPECT_EQ(Scale(), Vec3(2, 2, 1));

    PlayAndRun(s, "Hit_Trap_2", true, 15);
    // Halfway from (1, 0, 0) to (1, 1, 1). Colour keys replace the tint: multiplied with the setup
    // grey, red would be 0.5.
    EXPECT_EQ(Tint(), Color(1, 0.5f, 0.5f, 1));
    PlayAndRun(s, "Idle_1", true, 0);
    // The tint the component had before any animation, since the prefab gives it no colour.
    EXPECT_EQ(Tint(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SkeletonAnimationTest, CompleteFiresOnceForANonLoopingAnimation) {
    SkeletonAnimation* s = Spawn();
    int entryCalls = 0, stateCalls = 0;
    // This callback belongs to the state and outlives single entries, while the one set on the
    // entry below hears of that entry alone. Both must fire.
    s->AnimationState().onComplete = [&](TrackEntry& e) {
        ++stateCalls;
        EXPECT_EQ(e.GetAnimationName(), "Hit_Trap_2");
    };
    TrackEntry* e = s->AnimationState().SetAnimation(0, "Hit_Trap_2", false);
    e->onComplete = [&](TrackEntry&) { ++entryCalls; };
    // The first of these frames shows time 0, so 30 frames end one step short of the 0.5 s
    // duration.
    RunFrames(30);  // 29/60 s
    EXPECT_EQ(stateCalls, 0);
    EXPECT_FALSE(e->IsComplete());
    RunFrames(1);  // 0.5 s: the end
    EXPECT_EQ(entryCalls, 1);
    EXPECT_EQ(stateCalls, 1);
    EXPECT_TRUE(e->IsComplete());
    // The finished entry stays current and holds its last pose for another second without
    // reporting its end again.
    RunFrames(60);
    EXPECT_EQ(entryCalls, 1);
    EXPECT_EQ(stateCalls, 1);
    EXPECT_EQ(s->GetCurrentAnimationName(), "Hit_Trap_2");
    EXPECT_EQ(Tint(), Color(1, 1, 1, 1));

    // 200 steps wrap the 1 s loop three times, with the state's callback still set.
    PlayAndRun(s, "Idle_1", true, 200);
    EXPECT_EQ(stateCalls, 1);  // looping animations never complete
}

TEST_F(SkeletonAnimationTest, ACompleteCallbackMayStartTheNextAnimation) {
    SkeletonAnimation* s = Spawn();
    RunFrames(1);
    // The callback makes its request while the frame is still updating, so the current entry is
    // replaced in the middle of that update.
    s->AnimationState().onComplete = [&](TrackEntry&) { s->AnimationState().SetAnimation(0, "Idle_1", true); };
    PlayAndRun(s, "Hit_Trap_2", false, 30);
    EXPECT_EQ(s->GetCurrentAnimationName(), "Idle_1");
    // The pose must already be that of Idle_1 at time 0, with no frame left showing the end of
    // Hit_Trap_2.
    EXPECT_EQ(Rotation(), 5);  // its first pose in the frame the other one ended
    EXPECT_THAT(Shown(), ::testing::ElementsAre("Idle"));
    RunFrames(1);
    // Idle_1 turns 10 degrees in its first 30 frames, so one frame adds a third of a degree.
    EXPECT_NEAR(Rotation(), 5 + 10.0f / 30, 1e-3f);
}

TEST_F(SkeletonAnimationTest, ANameRequestedAgainKeepsRunningOnlyWhileItsLoopSettingMatches) {
    SkeletonAnimation* s = Spawn();
    RunToFrame(16);  // Idle_1, looping, 0.25 s in
    // Unlike SetAnimation, which starts anew, asking by name leaves a matching entry running.
    s->SetAnimationName("Idle_1");
    RunToFrame(31);
    EXPECT_NEAR(Rotation(), 15, 1e-3f);  // kept running

    s->loop = false;
    s->SetAnimationName("Idle_1");  // the running one loops, the flag now says not: restart
    RunFrames(1);
    EXPECT_EQ(Rotation(), 5);
    EXPECT_FALSE(s->AnimationState().GetCurrent(0)->loop());

    // Two names requested in turn every frame: the second starts anew each time, never moving on.
    s->loop = true;
    for (int i = 0; i < 10; ++i) {
        // Each call names something other than the current entry, so neither can count as a
        // repeated request. The last one made before the frame decides the pose, which is the
        // first key of Hit_Trap_2.
        s->SetAnimationName("Idle_1");
        s->SetAnimationName("Hit_Trap_2");
        RunFrames(1);
        ASSERT_EQ(s->AnimationState().GetCurrent(0)->TrackTime(), 0);
    }
    EXPECT_THAT(Shown(), ::testing::ElementsAre("Hit"));
    EXPECT_EQ(Tint(), Color(1, 0, 0, 1));
}

TEST_F(SkeletonAnimationTest, TimeScalesMultiply) {
    SkeletonAnimation* s = Spawn();
    s->timeScale = 2;
    // 15 frames at double speed move 30/60 = 0.5 s, to the 10 degree peak on top of the setup 5.
    PlayAndRun(s, "Idle_1", true, 15);
    EXPECT_NEAR(Rotation(), 15, 1e-3f);  // 0.5 s in after 0.25 s
    // The component's 2 times the entry's 0.5 is normal speed, so 15 frames lead to 0.75 s: 5 + 5
    // = 10.
    s->AnimationState().GetCurrent(0)->timeScale = 0.5f;
    RunFrames(15);  // another 0.25 s of animation
    EXPECT_NEAR(Rotation(), 10, 1e-3f);
    // A zero factor anywhere in the product freezes the pose without ending the animation.
    s->AnimationState().timeScale = 0;
    RunFrames(10);
    EXPECT_NEAR(Rotation(), 10, 1e-3f);
}

TEST_F(SkeletonAnimationTest, CopiesPoseTheirOwnBones) {
    SkeletonAnimation* a = Spawn();
    Object* headA = head_;
    RunFrames(1);
    // Copies a character that is already playing. The copy must find its bones below itself; if it
    // kept the source's, Warning_1 would scale the source's Head.
    Object* copy = runtime().scene().Instantiate(a->object());
    auto* b = copy->GetComponent<SkeletonAnimation>();
    PlayAndRun(b, "Warning_1", true, 30);
    EXPECT_EQ(copy->FindChild("Head")->transform().localScale(), Vec3(4, 6, 1));
    EXPECT_EQ(headA->transform().localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(a->GetCurrentAnimationName(), "Idle_1");
}

TEST_F(SkeletonAnimationTest, WarmedUpFramesAllocateNothing) {
    SkeletonAnimation* steady = Spawn();
    SkeletonAnimation* restarted = Spawn();
    // Longer than one 60 frame loop, so Idle_1 has wrapped before counting starts. Warning_2 and
    // Hit_Trap_2 have not played yet, so their first use must not allocate either.
    RunFrames(70);
    const uint64_t before = testsupport::AllocationCount();
    for (int i = 0; i < 60; ++i) {
        restarted->SetAnimationName(i % 2 ? "Hit_Trap_2" : "Warning_2");  // restarts, attachments and tints
        // Repeating the current name every frame is the case that keeps running, and it has to be
        // free of allocations as well.
        steady->SetAnimationName("Idle_1");
        RunFrames(1);
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST_F(SkeletonAnimationTest, MissingPartsAreReportedAndTheRestPlays) {
    // Tail has no object and Blink no child, while the Head timeline is sound and must still play.
    Write("Skeletons/Partial.json", R"({"bones": ["Head", "Tail", "Head/Face"], "animations": {
        "Idle_1": {"timelines": [{"bone": "Tail", "rotate": [[0, 30]]}, {"bone": "Head", "rotate": [[0, 30]]},
                                 {"bone": "Head/Face", "attachment": [[0, "Blink"]]}]}}})");
    Object* o = Make("Character");
    Object* head = Make("Head", o);
    Object* face = Make("Face", head);
    Make("Idle", face);
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->skeletonData = "Skeletons/Partial";
    s->animationName = "Idle_1";
    RunFrames(1);
    EXPECT_THAT(loggedErrors(),
                ::testing::ElementsAre(
                    R"(SkeletonAnimation on Character: Skeletons/Partial.json: bone "Tail" is not an object under Character)",
                    R"(SkeletonAnimation on Character: Skeletons/Partial.json: attachment "Blink" is not a child of bone "Head/Face")"));
    // Make gives Head no rotation of its own, so the key's 30 degrees show unchanged.
    EXPECT_EQ(head->transform().localRotation(), 30);
    EXPECT_FALSE(face->child(0)->activeSelf());  // a missing attachment shows none

    auto* none = Make("Other")->AddComponent<SkeletonAnimation>();
    none->skeletonData = "Skeletons/Nothing";
    // No frame has run yet, so the request itself has to try the skeleton, report the failure and
    // return null.
    EXPECT_EQ(none->AnimationState().SetAnimation(0, "Idle_1", true), nullptr);
    EXPECT_THAT(loggedErrors(), ::testing::Contains(R"(SkeletonAnimation on Other: field "skeletonData": no skeleton at "Skeletons/Nothing")"));
    EXPECT_THAT(warnings(), ::testing::Contains("Animation not found: Idle_1"));
    // A component without a skeleton must also get through an ordinary frame.
    RunFrames(1);
}

}  // namespace
}  // namespace engine
