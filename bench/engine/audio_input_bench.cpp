// Per-frame cost of the audio clocks and of turning queued pointer events into input state.
#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "tests/engine/audio/sound_files.h"

namespace {

// The folder object is gone when this returns; only the loaded clip is handed on, and the speakers
// share it.
std::shared_ptr<engine::AudioClip> BenchClip() {
    engine::test::TempFolder dir;
    const auto path = dir.path() / "bench.wav";
    engine::test::WriteFile(path, engine::test::MakeWav({.frames = 44100}));
    return engine::AudioClip::Load(path.string(), "bench");
}

void BM_AudioClocks(benchmark::State& state) {
    engine::Runtime runtime;
    // No sound device is opened, so the result does not depend on the machine's audio hardware.
    auto& audio =
        runtime.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSystemDef{.openDevice = false}));
    const auto clip = BenchClip();
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = runtime.scene().CreateObject("Speaker")->AddComponent<engine::AudioSource>();
        s->SetClip(clip);
        // Looping keeps the sources playing however many iterations run; otherwise they would
        // reach the end of the clip.
        s->SetLoop(true);
        s->Play();
    }
    // No runtime frame is run here to set the time step, so it is set by hand.
    engine::Time::Mutable().unscaledDeltaTime = 1.0f / 60.0f;
    for (auto _ : state) audio.BeginFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioClocks)->Arg(8)->Arg(64);

void BM_InputFrame(benchmark::State& state) {
    engine::Input input;
    float x = 0;
    for (auto _ : state) {
        engine::Input::QueueEvent({engine::PointerEventType::Down, {x, 1}});
        engine::Input::QueueEvent({engine::PointerEventType::Move, {x + 1, 2}});
        engine::Input::QueueEvent({engine::PointerEventType::Up, {x + 2, 3}});
        // One pass queues three events and begins two frames, so the reported time is for a whole
        // press and release, not a single frame.
        input.BeginFrame();
        input.BeginFrame();
        benchmark::DoNotOptimize(engine::Input::mousePosition());
        x += 1;
    }
}
BENCHMARK(BM_InputFrame);

}  // namespace
