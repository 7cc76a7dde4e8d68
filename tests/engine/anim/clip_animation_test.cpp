/*
 * Checks how ClipAnimation plays keyed clips of position, scale, rotation and colour, and how it
 * reports clips it cannot read. MakeMover fills a component in code with one simple clip, while
 * Spawn goes through the JSON template loader, so parsing is tested along with playing. Time is
 * counted in frames of 1/60 s, and the first frame after a start shows the clip's beginning, so
 * the pose at k/60 s is seen after 1 + k frames. Loading faults are read from the log after a
 * frame has run.
 */
#include "engine/anim/clip_animation.h"

#include <gmock/gmock.h>

#include "engine/assets/template_loader.h"
#include "tests/engine/anim/anim_test_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ClipAnimationTest : public AnimTest {
protected:
    /// An object whose ClipAnimation has the one clip "Move": x from 0 to 10 over 1 s.
    ClipAnimation* MakeMover(WrapMode mode, bool autoPlay = false) {
        Object* o = Make("Mover");
        // The z of 0.5 lets a test see whether keys that hold only x and y leave the depth alone.
        o->transform().SetLocalPosition({0, 0, 0.5f});
        auto* a = o->AddComponent<ClipAnimation>();
        AnimationClip clip;
        clip.name = "Move";
        clip.wrapMode = mode;
        clip.position = {{0, 0, 0}, {1, 10, 0}};
        a->clips.push_back(clip);
        // Set before a frame has run, so the component finds it when it starts.
        a->playAutomatically = autoPlay;
        return a;
    }
    static float X(const ClipAnimation* a) { return a->transform().localPosition().x; }

    /// Builds `json` as a template and puts it in the scene.
    Object* Spawn(const char* json) {
        TemplateResult t = BuildTemplate(nlohmann::json::parse(json), "clip.json");
        EXPECT_TRUE(t.ok()) << (t.errors.empty() ? "" : t.errors[0]);
        // The tests work on the instance made from the template, not on the template's own root.
        return runtime().scene().Instantiate(*t.root);
    }
};

TEST_F(ClipAnimationTest, WrapModesOnceLoopAndPingPong) {
    // Frames after the frame that shows the first pose: k/60 s into the clip.
    const struct {
        WrapMode mode;
        int k;
        float x;
        bool playing;
    } cases[] = {
        {WrapMode::Once, 30, 5, true},      {WrapMode::Once, 59, 10 * 59 / 60.0f, true},
        {WrapMode::Once, 60, 10, false},    {WrapMode::Once, 90, 10, false},
        {WrapMode::Loop, 60, 0, true},      {WrapMode::Loop, 75, 2.5f, true},
        {WrapMode::Loop, 600, 0, true},     {WrapMode::PingPong, 60, 10, true},
        {WrapMode::PingPong, 75, 7.5f, true}, {WrapMode::PingPong, 120, 0, true},
        {WrapMode::PingPong, 135, 2.5f, true},
    };
    // The key runs x from 0 to 10 in 1 s, so x is ten times the folded clip time. At k = 75, 1.25
    // s have passed: Loop folds this to 0.25 s and x = 2.5, PingPong runs back to 0.75 s and x =
    // 7.5. Once is still playing at 59 and has stopped on 10 at 60. Loop at 600 checks that ten
    // rounds do not drift.
    for (const auto& c : cases) {
        ClipAnimation* a = MakeMover(c.mode);
        // Lets the component start before Play is called, so that the frames counted below belong
        // to the clip alone.
        RunFrames(1);
        ASSERT_TRUE(a->Play("Move"));
        RunFrames(1 + c.k);
        SCOPED_TRACE("mode " + std::to_string(int(c.mode)) + " +" + std::to_string(c.k));
        EXPECT_NEAR(X(a), c.x, 1e-3f);
        EXPECT_EQ(a->transform().localPosition().z, 0.5f);  // [t, x, y] keys keep z
        EXPECT_EQ(a->IsPlaying(), c.playing);
        // Each case uses a new mover, so no clip state carries over to the next one.
        runtime().scene().DestroyImmediate(&a->object());
    }
}

TEST_F(ClipAnimationTest, OnceCompletesOnceAndStopsOnItsLastFrame) {
    ClipAnimation* a = MakeMover(WrapMode::Once, true);
    std::vector<std::string> completed;
    a->onComplete = [&](const std::string& name) { completed.push_back(name); };
    // Frame 1 shows the start of the clip, so its full second is reached on frame 61 and not on
    // frame 60.
    RunToFrame(60);
    EXPECT_TRUE(completed.empty());
    RunToFrame(61);
    EXPECT_THAT(completed, ElementsAre("Move"));
    RunToFrame(120);
    // A finished clip must stay finished: another 59 frames may not report it again. Its name
    // stays readable even though nothing is playing.
    EXPECT_THAT(completed, ElementsAre("Move"));
    EXPECT_EQ(X(a), 10);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->GetCurrentClipName(), "Move");
}

TEST_F(ClipAnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
    ClipAnimation* manual = MakeMover(WrapMode::Loop, false);
    ClipAnimation* automatic = MakeMover(WrapMode::Loop, true);
    // Frame 31 is 0.5 s into an automatically started clip, halfway from 0 to 10.
    RunToFrame(31);
    EXPECT_FALSE(manual->IsPlaying());
    EXPECT_EQ(X(manual), 0);
    EXPECT_TRUE(automatic->IsPlaying("Move"));
    EXPECT_NEAR(X(automatic), 5, 1e-3f);
}

TEST_F(ClipAnimationTest, StopKeepsTheLastFrameAndUnknownNamesKeepWhatPlays) {
    ClipAnimation* a = MakeMover(WrapMode::Loop, true);
    RunToFrame(16);
    EXPECT_FALSE(a->Play("Jump"));
    EXPECT_THAT(warnings(), ElementsAre("Animation not found: Jump"));
    EXPECT_TRUE(a->IsPlaying("Move"));
    RunToFrame(31);
    // The failed request at frame 16 left the clock alone: x is 5 at frame 31, just as if Jump had
    // not been asked for.
    EXPECT_NEAR(X(a), 5, 1e-3f);
    a->Stop();
    RunFrames(10);
    EXPECT_FALSE(a->IsPlaying());
    // Stopping does not put the object back to where the clip began; the pose of the last frame
    // stays.
    EXPECT_NEAR(X(a), 5, 1e-3f);
    ASSERT_TRUE(a->Play());  // the default clip from its beginning
    RunFrames(1);
    EXPECT_EQ(X(a), 0);
}

TEST_F(ClipAnimationTest, ATemplateDefinesClipsOfScaleRotationAndColour) {
    // The clip field names the default, so Pulse starts although Idle comes first in the list.
    // Pulse has a length of 1 but its last keys are at 0.5 s, which leaves half a second in which
    // the last key holds. The first colour key has no alpha, the second has 0.5.
    Object* o = Spawn(R"({"name": "Icon", "scale": [1, 1, 3], "components": [
        {"type": "TintTarget"},
        {"type": "ClipAnimation", "clip": "Pulse", "clips": [
          {"name": "Idle", "rotation": [[0, 0]]},
          {"name": "Pulse", "wrapMode": "Loop", "length": 1, "curve": "InQuad",
           "scale": [[0, 1], [0.5, 2]], "rotation": [[0, 0], [0.5, 90]],
           "color": [[0, 1, 1, 1], [0.5, 1, 0, 0, 0.5]]}]}]})");
    RunToFrame(16);  // Pulse 0.25 s in: InQuad gives a quarter of the way
    // Halfway between the keys InQuad gives 0.5 × 0.5 = 0.25. So scale goes from 1 to 1.25,
    // rotation from 0 to 22.5, green and blue from 1 to 0.75, and alpha from 1 to 0.875. The
    // single scale value applies to x and y and leaves z at 3.
    EXPECT_EQ(o->transform().localScale(), Vec3(1.25f, 1.25f, 3));
    EXPECT_NEAR(o->transform().localRotation(), 22.5f, 1e-3f);
    EXPECT_EQ(o->GetComponent<TintTarget>()->color, Color(1, 0.75f, 0.75f, 0.875f));
    RunToFrame(46);  // past the last key, before the loop ends: the last key holds
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 3));
    // Frame 61 is exactly 1 s in, where the loop begins again with the first key.
    RunToFrame(61);
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 3));
    EXPECT_TRUE(loggedErrors().empty()) << loggedErrors()[0];
}

TEST_F(ClipAnimationTest, ClipsComeFromAClipFileAfterTheOwnOnes) {
    // Written before the object is spawned, because the template names this file, without its
    // extension, as a source of clips.
    Write("Clips/Hand.json", R"({"clips": [{"name": "Shake", "wrapMode": "PingPong",
                                           "rotation": [[0, -10], [0.5, 10]]}]})");
    Object* o = Spawn(R"({"name": "Hand", "components": [
        {"type": "ClipAnimation", "clipFile": "Clips/Hand", "playAutomatically": false,
         "clips": [{"name": "Hit", "position": [[0, 0, 0, 1]]}]}]})");
    auto* a = o->GetComponent<ClipAnimation>();
    RunFrames(1);
    ASSERT_TRUE(a->Play("Shake"));
    RunFrames(1 + 45);  // 0.75 s: on the way back
    // The clip is 0.5 s long, so at 0.75 s PingPong is 0.25 s from its beginning again, halfway
    // between -10 and 10 degrees.
    EXPECT_NEAR(o->transform().localRotation(), 0, 1e-3f);
    // Clips from the file are added behind the component's own, so the default is Hit and not
    // Shake.
    ASSERT_TRUE(a->Play());  // the first clip is the default
    RunFrames(1);
    // A position key with four values sets z as well. A single key at time 0 is enough to place
    // the object.
    EXPECT_EQ(o->transform().localPosition(), Vec3(0, 0, 1));
    EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(ClipAnimationTest, BadClipsAreReportedWithTheObjectAndTheField) {
    // Each message names the component and the object, then the path to the bad value with indexes
    // from 0, so the second position key is position[1]. The number of values in the first key
    // sets how many the later ones need.
    const struct {
        const char* clip;
        const char* error;
    } cases[] = {
        {R"({"name": "A", "position": [[0, 1]]})",
         "ClipAnimation on Obj: clips[0].position[0]: expected [t, x, y] or [t, x, y, z]"},
        {R"({"name": "A", "position": [[0, 1, 2], [1, 1, 2, 3]]})",
         "ClipAnimation on Obj: clips[0].position[1]: expected [t, x, y] or [t, x, y, z], with as many values as the first key"},
        {R"({"name": "A", "rotation": [[1, 0], [0.5, 1]]})",
         "ClipAnimation on Obj: clips[0].rotation[1]: key times must not decrease"},
        {R"({"name": "A", "color": [[0, 1, 1]]})",
         "ClipAnimation on Obj: clips[0].color[0]: expected [t, r, g, b] or [t, r, g, b, a]"},
        {R"({"name": "A", "curve": "Wobbly"})",
         R"(ClipAnimation on Obj: clips[0].curve: unknown curve "Wobbly" (expected one of Stepped, Linear, )"},
        {R"({"name": "A", "sprite": [{"time": 0, "sprite": "NoSuchSprite"}]})",
         R"(ClipAnimation on Obj: clips[0].sprite[0].sprite: no sprite named "NoSuchSprite")"},
        {R"({"name": "A", "length": -1})", "ClipAnimation on Obj: clips[0].length: expected seconds, at least 0"},
        {R"({"rotation": [[0, 1]]})", "ClipAnimation on Obj: clips[0].name: a clip needs a name"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of one below covers this clip alone and shows
        // that one fault gives one message.
        log_.Clear();
        const std::string json = std::string(R"({"name": "Obj", "components": [{"type": "ClipAnimation", "clips": [)") +
                                 c.clip + "]}]}";
        Object* o = Spawn(json.c_str());
        RunFrames(1);
        ASSERT_EQ(loggedErrors().size(), 1u) << c.clip;
        // Only the beginning is compared, because the message for an unknown curve goes on with
        // the list of valid names.
        EXPECT_THAT(loggedErrors()[0], ::testing::StartsWith(c.error));
        runtime().scene().DestroyImmediate(o);
    }

    log_.Clear();
    Spawn(R"({"name": "Twice", "components": [{"type": "ClipAnimation", "clips": [{"name": "A"}, {"name": "A"}]}]})");
    RunFrames(1);
    // A repeated name is reported once and the first clip wins, so the order of the clips matters.
    // Here the whole message has to match.
    EXPECT_THAT(loggedErrors(), ElementsAre(R"(ClipAnimation on Twice: clip "A" is defined twice; the first is used)"));
}

TEST_F(ClipAnimationTest, AClipFileWithProblemsNamesTheFile) {
    // The file has two faults, and both must be reported: reading goes on after the first one.
    Write("Clips/Bad.json", R"({"clips": [{"name": "A", "rotation": [[0]]}], "extra": 1})");
    Spawn(R"({"name": "Obj", "components": [{"type": "ClipAnimation", "clipFile": "Clips/Bad"}]})");
    RunFrames(1);
    // Faults inside a clip file carry the file's name in place of the component and object. The
    // order of the two messages is left open.
    EXPECT_THAT(loggedErrors(), ::testing::UnorderedElementsAre("Clips/Bad.json: extra: unknown field",
                                                               "Clips/Bad.json: clips[0].rotation[0]: expected [t, degrees]"));
}

}  // namespace
}  // namespace engine
