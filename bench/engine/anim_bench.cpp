// Costs of posing skeletons and clip animations every frame, of restarting an animation every
// frame (the trap-hit head), and of parsing a skeleton file; each frame benchmark reports its
// heap allocations per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/anim/anim.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace engine;

// A head of six bones: a bobbing head, two eyes that blink by attachment, a mouth that changes
// expression, two tinted cheeks.
constexpr const char* kHead = R"({
  "bones": ["Head", "Head/EyeL", "Head/EyeR", "Head/Mouth", "Head/CheekL", "Head/CheekR"],
  "animations": {
    "Idle_1": {"duration": 1.2, "timelines": [
      {"bone": "Head", "rotate": [[0, 0, "InOutSine"], [0.6, 6, "InOutSine"], [1.2, 0]],
                       "translate": [[0, 0, 0], [0.6, 0, 0.05], [1.2, 0, 0]],
                       "scale": [[0, 1, 1], [0.6, 1.03, 0.97], [1.2, 1, 1]]},
      {"bone": "Head/EyeL", "attachment": [[0, "Open"], [1.0, "Shut"], [1.1, "Open"]]},
      {"bone": "Head/EyeR", "attachment": [[0, "Open"], [1.0, "Shut"], [1.1, "Open"]]},
      {"bone": "Head/Mouth", "attachment": [[0, "Smile"]], "rotate": [[0, 0], [0.6, -3], [1.2, 0]]},
      {"bone": "Head/CheekL", "color": [[0, 1, 0.8, 0.8], [0.6, 1, 0.6, 0.6], [1.2, 1, 0.8, 0.8]]},
      {"bone": "Head/CheekR", "color": [[0, 1, 0.8, 0.8], [0.6, 1, 0.6, 0.6], [1.2, 1, 0.8, 0.8]]}]},
    "Hit_Trap_2": {"duration": 0.5, "timelines": [
      {"bone": "Head", "rotate": [[0, -10], [0.25, 10], [0.5, -10]]},
      {"bone": "Head/Mouth", "attachment": [[0, "Scream"]]}]}}})";

/// A throw-away assets folder holding the head skeleton.
struct HeadAssets {
    testsupport::TempDir dir;
    // Initialised from dir, so it has to stay declared after it.
    std::filesystem::path root = dir.path();
    HeadAssets() {
        // The folder is made first because an ofstream does not create missing directories.
        std::filesystem::create_directories(root / "Skeletons");
        std::ofstream(root / "Skeletons/Head.json") << kHead;
        Resources::SetRoot(root);
        // The cache is static state, so a skeleton left by an earlier benchmark could otherwise be
        // used in place of the file just written.
        ClearSkeletonDataCache();
    }
    // Undoes the global state before the dir member is destroyed, so the root does not go on
    // pointing into the temporary folder.
    ~HeadAssets() {
        ClearSkeletonDataCache();
        Resources::SetRoot({});
    }
};

/// Requests two animations in turn every frame, as the head does while a trap hit is marked.
class Alternator : public Component {
    ENGINE_COMPONENT(Alternator)
    SkeletonAnimation* skeleton = nullptr;
    // Each frame ends on Hit_Trap_2, so the first call of the next frame is a change as well: two
    // switches a frame, and neither animation gets to play on undisturbed.
    void Update() override {
        skeleton->SetAnimationName("Idle_1");
        skeleton->SetAnimationName("Hit_Trap_2");
    }
};

// Builds the object tree that the bone paths in kHead name, such as Head/EyeL below Character. The
// attachment names are child objects, with the one keyed at time 0 active and its alternative
// inactive.
SkeletonAnimation* MakeHead(Runtime& rt) {
    Object* character = rt.scene().CreateObject("Character");
    Object* head = rt.scene().CreateObject("Head", character);
    for (const char* part : {"EyeL", "EyeR"}) {
        Object* eye = rt.scene().CreateObject(part, head);
        rt.scene().CreateObject("Open", eye);
        rt.scene().CreateObject("Shut", eye)->SetActive(false);
    }
    Object* mouth = rt.scene().CreateObject("Mouth", head);
    rt.scene().CreateObject("Smile", mouth);
    rt.scene().CreateObject("Scream", mouth)->SetActive(false);
    // The cheeks carry a renderer because their timelines key a colour, which needs something to
    // tint.
    for (const char* part : {"CheekL", "CheekR"}) rt.scene().CreateObject(part, head)->AddComponent<SpriteRenderer>();
    // The component sits on Character, the parent of Head, because the bone paths start at Head.
    auto* s = character->AddComponent<SkeletonAnimation>();
    s->skeletonData = "Skeletons/Head";
    s->animationName = "Idle_1";
    return s;
}

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

// The 90 frames are 1.5 s, past the blink at 1.0 to 1.1 s and the end of the 1.2 s idle animation.
// Work done once on first use of a pose is thus over before the count is taken.
void RunFrames(benchmark::State& state, Runtime& rt) {
    for (int i = 0; i < 90; ++i) rt.Frame(1.0 / 60.0);  // warm up past a blink and a loop
    const size_t before = bench::AllocationCount();
    for (auto _ : state) rt.Frame(1.0 / 60.0);
    ReportAllocations(state, before);
}

// The allocation counter covers the whole frame, not one head. Comparing 1 head with 50 separates
// the fixed cost of a frame from the cost of each head.
void BM_SkeletonHeadsFrame(benchmark::State& state) {
    HeadAssets assets;
    Runtime rt;
    for (int i = 0; i < state.range(0); ++i) MakeHead(rt);
    RunFrames(state, rt);
}
BENCHMARK(BM_SkeletonHeadsFrame)->Arg(1)->Arg(50);

void BM_SkeletonHeadsRestartEveryFrame(benchmark::State& state) {
    // Declared before the runtime, so that the runtime and its skeletons are destroyed first,
    // while the root and cache are still in place.
    HeadAssets assets;
    Runtime rt;
    for (int i = 0; i < state.range(0); ++i) {
        SkeletonAnimation* s = MakeHead(rt);
        s->object().AddComponent<Alternator>()->skeleton = s;
    }
    RunFrames(state, rt);
}
BENCHMARK(BM_SkeletonHeadsRestartEveryFrame)->Arg(50);

void BM_ClipAnimationsFrame(benchmark::State& state) {
    Runtime rt;
    AnimationClip pulse;
    pulse.name = "Pulse";
    pulse.wrapMode = WrapMode::PingPong;
    pulse.curve = "InOutSine";
    // The last key is at 0.4 s in all three tracks, so a pass lasts 24 frames and PingPong needs
    // 48 to come back to the start.
    pulse.scale = {{0, 1}, {0.4f, 1.2f}};
    pulse.rotation = {{0, -5}, {0.2f, 5}, {0.4f, -5}};
    pulse.position = {{0, 0, 0}, {0.4f, 0, 0.1f}};
    for (int i = 0; i < state.range(0); ++i) {
        auto* a = rt.scene().CreateObject("Icon")->AddComponent<ClipAnimation>();
        // Stores a copy, so each icon has a clip of its own and none depends on the local one.
        a->clips.push_back(pulse);
    }
    RunFrames(state, rt);
}
BENCHMARK(BM_ClipAnimationsFrame)->Arg(50);

void BM_ParseHeadSkeleton(benchmark::State& state) {
    // The text is parsed once outside the loop; the time covers only turning the JSON tree into
    // skeleton data, without file access.
    const nlohmann::json json = nlohmann::json::parse(kHead);
    for (auto _ : state) {
        // Made anew on each pass, so messages cannot pile up from one iteration to the next.
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(ParseSkeletonData(json, "Skeletons/Head.json", errors));
    }
}
BENCHMARK(BM_ParseHeadSkeleton);

}  // namespace
