// The first draw of a screen's labels: each shrinks to fit its box with an outline, the way the HUD,
// the win popup and the ad screens are laid out, with a font whose faces hold no glyphs yet (as when
// a screen first shows). Its cost lands in the frame that first shows the screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/render/font.h"
#include "engine/render/screen.h"
#include "engine/render/text_cache.h"
#include "engine/ui/ui.h"

namespace {

using namespace engine;

class NoPainter final : public UIPainter {
public:
    void DrawMesh(const UIMesh&, Texture*) override {}
    void SetClip(const UIRect*) override {}
};

void BM_LabelsFirstDraw(benchmark::State& state) {
    const auto path = Resources::Resolve("Fonts/DejaVuSans-Bold", ResourceKind::Font);
    if (!path) return state.SkipWithError("no font");
    Screen::SetSize(540, 960);
    Runtime runtime;
    auto* canvas = runtime.scene().CreateObject("Canvas")->AddComponent<Canvas>();
    struct Spec {
        const char* text;
        int size;
        float outline, boxW, boxH;
    };
    // Texts and boxes of the kind the game's screens use; most must shrink below their size.
    const Spec specs[] = {{"Level 12", 96, 8, 380, 120}, {"Hand Over Hand", 44, 3, 400, 60},
                          {"HINT", 40, 5, 110, 50},      {"BREAK TRAP", 40, 5, 200, 44},
                          {"SKIP", 40, 5, 110, 50},      {"LEVEL COMPLETE!", 80, 6, 600, 80},
                          {"AWESOME!", 130, 8, 580, 120}, {"Reward in 15 s", 50, 3, 430, 70}};
    std::vector<Text*> labels;
    for (const Spec& s : specs) {
        Object* o = runtime.scene().CreateObject(s.text, &canvas->object());
        o->AddComponent<RectTransform>()->Pin({0.5f, 0.5f}, {}, {s.boxW, s.boxH});
        auto* label = o->AddComponent<Text>();
        label->text = s.text;
        label->fontSize = s.size;
        label->outlineWidth = s.outline;
        label->wrap = false;  // one line shrunk to fit, as the screens lay their labels out
        label->bestFit = true;
        label->minFontSize = s.size / 2;
        labels.push_back(label);
    }
    NoPainter painter;
    const uint64_t misses = TextCache::Shared().misses();
    for (auto _ : state) {
        state.PauseTiming();
        TextCache::Shared().Clear();
        auto font = Font::Load(path->string());
        for (Text* label : labels) label->font = font;
        state.ResumeTiming();
        UI::Draw(painter);
    }
    state.counters["labels"] = double(labels.size());
    state.counters["rendersPerLabel"] =
        double(TextCache::Shared().misses() - misses) / double(state.iterations() * labels.size());
}
BENCHMARK(BM_LabelsFirstDraw)->Unit(benchmark::kMillisecond);

}  // namespace
