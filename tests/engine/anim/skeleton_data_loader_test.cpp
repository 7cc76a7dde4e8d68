/*
 * Checks how skeleton JSON becomes SkeletonData and how mistakes in it are reported.
 * ParseSkeletonData works on parsed JSON and appends one line per problem, made of the file name,
 * the path to the field and what was wrong, while keeping whatever else could be read.
 * LoadSkeletonData finds the file below the assets root, logs those lines and hands out the same
 * cached object for repeated requests. That cache outlives a test, so the load test clears it
 * before and after.
 */
#include "engine/anim/skeleton_data_loader.h"

#include <gmock/gmock.h>

#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

using nlohmann::json;

TEST(SkeletonDataParse, ReadsBonesAnimationsAndKeyTables) {
    const json source = json::parse(R"({
      "bones": ["Head", "Head/Face"],
      "animations": {
        "Idle_1": {"timelines": [
          {"bone": "Head", "rotate": [[0, 0, "InOutSine"], [0.6, 5], [1.2, 0]], "translate": [[0, 0, 0], [0.4, 1, 2]]},
          {"bone": "Head/Face", "attachment": [[0, "Idle"], [1, "Blink"], [1.1, "Idle"]],
           "sprite": [[0, "FaceA"], [0.5, null]], "color": [[0, "#FF000080", "Stepped"], [0.5, 0, 1, 0]]}]},
        "Hit_Trap_2": {"duration": 0.5, "timelines": [{"bone": "Head/Face", "attachment": [[0, "Hit"], [0.2, null]]}]}}})");
    std::vector<std::string> errors;
    const SkeletonData d = ParseSkeletonData(source, "Skeletons/Head.json", errors);
    EXPECT_THAT(errors, ::testing::IsEmpty());
    ASSERT_EQ(d.bones.size(), 2u);
    // The channels are bit flags telling which kinds of key the bone's timelines hold.
    EXPECT_EQ(d.bones[0].channels, kBoneRotate | kBoneTranslate);
    EXPECT_EQ(d.bones[1].channels, kBoneAttachment | kBoneSprite | kBoneColor);
    // Names are collected over all animations, each listed once: Idle is keyed twice, Hit comes
    // from Hit_Trap_2, and a null key adds no name.
    EXPECT_THAT(d.bones[1].attachments, ::testing::UnorderedElementsAre("Idle", "Blink", "Hit"));
    // Sprite names sit in one list for the whole skeleton, unlike attachments, which are listed
    // per bone.
    EXPECT_THAT(d.sprites, ::testing::ElementsAre("FaceA"));

    const SkeletonAnimationData* idle = d.FindAnimation("Idle_1");
    ASSERT_NE(idle, nullptr);
    // The latest key over all timelines counts: the rotate key at 1.2 s, not the attachment key at
    // 1.1 s.
    EXPECT_FLOAT_EQ(idle->duration, 1.2f);  // the last key's time when none is given
    const BoneTimeline& face = idle->timelines[1];
    // Attachment keys store an index into the bone's own list. 1.05 s lies between the keys at 1 s
    // and 1.1 s, so the earlier one holds.
    EXPECT_EQ(d.bones[1].attachments[face.attachment.Sample(1.05f)], "Blink");
    // A null key is stored as -1, so a sampled index has to be checked before it is used on the
    // list.
    EXPECT_EQ(face.sprite.Sample(0.6f), -1);
    // The last two hex digits are alpha: 80 is 128 of 255. Without Stepped the colour would be
    // halfway to green at this time.
    EXPECT_EQ(face.color.Sample(0.25f), Color(1, 0, 0, 128 / 255.0f));  // held by its Stepped curve
    // A given duration wins over the last key, which is at 0.2 s.
    EXPECT_FLOAT_EQ(d.FindAnimation("Hit_Trap_2")->duration, 0.5f);
    EXPECT_EQ(d.FindAnimation("Idle_2"), nullptr);
}

/// One problem per row: the file text and the one error line it must give.
struct ErrorCase {
    const char* json;
    // Compared as a prefix, so a row can stop early, as the one for the unknown curve does before
    // the rest of the curve names.
    const char* error;
};

// Apart from its one mistake a row must be valid, because a second error line fails it. Leaving
// out animations, or an animation's timelines, is therefore no error, while leaving out bones is.
// The row with 1e300 holds a number too large for a float, which must be reported as out of range
// and not turn into an infinite key time.
const ErrorCase kErrorCases[] = {
    {R"([1])", "S.json: (file): expected an object, got [1]"},
    {R"({"bones": ["A"], "bonez": []})", "S.json: bonez: unknown field"},
    {R"({"animations": {}})", "S.json: bones: missing list of bones"},
    {R"({"bones": "A"})", R"(S.json: bones: expected an array of object paths, got "A")"},
    {R"({"bones": ["A", ""]})", R"(S.json: bones[1]: expected an object path, got "")"},
    {R"({"bones": ["A", "A"]})", R"(S.json: bones[1]: bone "A" is listed twice)"},
    {R"({"bones": ["A"], "animations": []})", "S.json: animations: expected an object of animations by name, got []"},
    {R"({"bones": ["A"], "animations": {"Run": 3}})", "S.json: animations.Run: expected an object, got 3"},
    {R"({"bones": ["A"], "animations": {"Run": {"loop": true}}})", "S.json: animations.Run.loop: unknown field"},
    {R"({"bones": ["A"], "animations": {"Run": {"duration": -1}}})",
     "S.json: animations.Run.duration: expected seconds, at least 0, got -1"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": {}}}})",
     "S.json: animations.Run.timelines: expected an array, got {}"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"rotate": []}]}}})",
     "S.json: animations.Run.timelines[0].bone: missing bone"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "B"}]}}})",
     R"(S.json: animations.Run.timelines[0].bone: "B" is not in bones)"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "spin": []}]}}})",
     "S.json: animations.Run.timelines[0].spin: unknown field"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "rotate": 5}]}}})",
     "S.json: animations.Run.timelines[0].rotate: expected an array of keys, got 5"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "rotate": [[0, 1, 2]]}]}}})",
     "S.json: animations.Run.timelines[0].rotate[0]: expected [t, degrees] with an optional curve name, got [0,1,2]"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "translate": [["0", 1, 2]]}]}}})",
     R"(S.json: animations.Run.timelines[0].translate[0]: expected [t, x, y] with an optional curve name, got ["0",1,2])"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "scale": [[0, 1, 1, "Wobble"]]}]}}})",
     R"(S.json: animations.Run.timelines[0].scale[0]: unknown curve "Wobble" (expected one of Stepped, Linear, InQuad, )"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "rotate": [[1e300, 0]]}]}}})",
     "S.json: animations.Run.timelines[0].rotate[0]: key time must be seconds from 0 to 1000000"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "rotate": [[1, 0], [0.5, 1]]}]}}})",
     "S.json: animations.Run.timelines[0].rotate[1]: key times must not decrease"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "color": [[0, "#GG0000"]]}]}}})",
     R"(S.json: animations.Run.timelines[0].color[0]: expected [t, r, g, b], [t, r, g, b, a] or [t, "#RRGGBB"] with an optional curve name, got [0,"#GG0000"])"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "attachment": [[0, 3]]}]}}})",
     R"(S.json: animations.Run.timelines[0].attachment[0]: expected [t, "child name"] or [t, null], got [0,3])"},
    {R"({"bones": ["A"], "animations": {"Run": {"timelines": [{"bone": "A", "sprite": [[0, "F", "Linear"]]}]}}})",
     R"(S.json: animations.Run.timelines[0].sprite[0]: expected [t, "sprite name"] or [t, null], got [0,"F","Linear"])"},
};

TEST(SkeletonDataParse, EachProblemGivesOneLineNamingFileAndField) {
    for (const ErrorCase& c : kErrorCases) {
        std::vector<std::string> errors;
        ParseSkeletonData(json::parse(c.json), "S.json", errors);
        // Has to be an ASSERT, since the next line reads errors[0]. It also ends the loop, so rows
        // after the first wrong count are not tried.
        ASSERT_EQ(errors.size(), 1u) << c.json << (errors.empty() ? "" : "\n" + errors[0]);
        EXPECT_THAT(errors[0], ::testing::StartsWith(c.error)) << c.json;
    }
}

TEST(SkeletonDataParse, BadKeysAreLeftOutAndTheRestKept) {
    std::vector<std::string> errors;
    const SkeletonData d = ParseSkeletonData(json::parse(R"({"bones": ["A", "A", "B"], "animations": {
        "Run": {"timelines": [{"bone": "C"}, {"bone": "B", "rotate": [[0, 0], [0.5], [1, 90]]}]}, "Bad": 1}})"),
                                             "S.json", errors);
    // The second A, the timeline for the unlisted C, the key [0.5] without a value, and Bad, which
    // is not an object.
    EXPECT_EQ(errors.size(), 4u);
    ASSERT_EQ(d.bones.size(), 2u);
    const SkeletonAnimationData* run = d.FindAnimation("Run");
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->timelines.size(), 1u);
    // Indices refer to the bones that were kept: with the repeated A dropped, B is bone 1 and not
    // 2.
    EXPECT_EQ(run->timelines[0].bone, 1);
    // The incomplete key goes and its neighbours at 0 s and 1 s stay, so the duration below still
    // comes from the last one.
    EXPECT_EQ(run->timelines[0].rotate.size(), 2u);
    EXPECT_FLOAT_EQ(run->duration, 1);
    EXPECT_EQ(d.FindAnimation("Bad"), nullptr);
}

using SkeletonDataLoad = AssetTest;

TEST_F(SkeletonDataLoad, ParsesOnceAndLogsProblemsWithTheFileName) {
    // Other tests may use the same path in their own assets folder, and a cached skeleton from
    // there would be returned without reading this file.
    ClearSkeletonDataCache();
    Write("Skeletons/Head.json", R"({"bones": ["Head"], "animations": {"Idle_1": {"duration": "long"}}})");
    const auto first = LoadSkeletonData("Skeletons/Head");
    // A wrong duration is reported but does not make the load fail.
    ASSERT_NE(first, nullptr);
    // Compares pointers, so the second call must return the very same object. The single log line
    // expected below also shows that the file was not parsed again.
    EXPECT_EQ(first, LoadSkeletonData("Skeletons/Head"));
    EXPECT_THAT(loggedErrors(), ::testing::ElementsAre(
                                   R"(Skeletons/Head.json: animations.Idle_1.duration: expected seconds, at least 0, got "long")"));
    // Requested after the log check, so whatever this logs does not count there.
    EXPECT_EQ(LoadSkeletonData("Skeletons/Missing"), nullptr);
    ClearSkeletonDataCache();
}

}  // namespace
}  // namespace engine
