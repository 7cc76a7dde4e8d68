// Load-time cost of a level-sized template: building it from cached JSON (prefab instances with
// overrides and references), instantiating it, and dumping it back to JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/assets/template_dump.h"
#include "engine/assets/template_loader.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

class BenchNode : public Component {
    ENGINE_COMPONENT(BenchNode)
    int nodeType = 0;
    float radius = 0.5f;
    Color color{1, 1, 1, 1};
    Handle<Object> icon;
    // The strings are the keys used in JSON: "radius" in a component entry, and "BenchNode.radius"
    // in the overrides of a prefab instance. A renamed key has to change in BenchAssets too.
    void Fields(FieldVisitor& v) override {
        Field(v, "nodeType", nodeType);
        Field(v, "radius", radius);
        Field(v, "color", color);
        Field(v, "icon", icon);
    }
};

class BenchLevel : public Component {
    ENGINE_COMPONENT(BenchLevel)
    std::vector<Handle<BenchNode>> listNodes;
    void Fields(FieldVisitor& v) override { Field(v, "listNodes", listNodes); }
};

/// A level of `nodes` grab-node prefab instances, each overriding two fields, listed by the root.
struct BenchAssets {
    explicit BenchAssets(int nodes) {
        // Both types must be known to the registry before a load, because the JSON below refers to
        // them only by name.
        ComponentRegistry::Register<BenchNode>();
        ComponentRegistry::Register<BenchLevel>();
        std::filesystem::create_directories(root / "Prefabs");
        std::filesystem::create_directories(root / "Levels");
        // The icon handle is written as the name of a child, so each node also has a reference to
        // resolve. The temporary stream closes at the end of the statement, which leaves the file
        // complete before it is read.
        std::ofstream(root / "Prefabs/Node.json") << R"({"name": "Node", "tag": "Node",
            "components": [{"type": "BenchNode", "icon": "Icon", "color": "#FFCC00"}],
            "children": [{"name": "Icon", "position": [0, 0.2]}, {"name": "Glow", "scale": [1.5, 1.5]}]})";
        nlohmann::json level = {{"name", "Level"}};
        nlohmann::json list = nlohmann::json::array(), children = nlohmann::json::array();
        for (int i = 0; i < nodes; ++i) {
            const std::string name = "Node" + std::to_string(i);
            // Node 10, for example, lands at x = 5.0 and y = (10 % 7) * 0.3 = 0.9, with nodeType
            // 0. The overridden radius of 0.75 differs from the default of 0.5.
            children.push_back({{"prefab", "Prefabs/Node"},
                                {"name", name},
                                {"position", {i * 0.5, (i % 7) * 0.3}},
                                {"overrides", {{"BenchNode.nodeType", i % 2}, {"BenchNode.radius", 0.75}}}});
            // The root lists its nodes by name, so the running number in each name keeps the
            // references distinct.
            list.push_back(name);
        }
        level["components"] = {{{"type", "BenchLevel"}, {"listNodes", list}}};
        level["children"] = children;
        std::ofstream(root / "Levels/Bench.json") << level.dump();
        Resources::SetRoot(root);
        // Log output would otherwise be part of the measured time; the destructor turns it on
        // again.
        Log::SetStdout(false);
    }
    ~BenchAssets() {
        Log::SetStdout(true);
        Resources::SetRoot({});
    }
    // Both members are initialised before the constructor body above uses root, and dir has to
    // come first because root is taken from it.
    testsupport::TempDir dir;
    std::filesystem::path root = dir.path();
};

void BM_LoadTemplate(benchmark::State& state) {
    BenchAssets assets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The result lives for one pass only, so freeing the built tree is timed along with
        // building it.
        TemplateResult result = LoadTemplate("Levels/Bench");
        if (!result.ok()) state.SkipWithError("template has errors");
        benchmark::DoNotOptimize(result.root.get());
    }
    // Counts nodes rather than loads, which makes the rates for 50 and 200 nodes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTemplate)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    BenchAssets assets(static_cast<int>(state.range(0)));
    // Loaded once outside the loop; the iterations copy from this template and leave it in place.
    const TemplateResult result = LoadTemplate("Levels/Bench");
    Scene scene;
    for (auto _ : state) {
        Object* copy = scene.Instantiate(*result.root);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // As a frame would: start the new components, then drop the copy at the end of the frame.
        scene.RunStartAndUpdate();
        scene.Destroy(copy);
        // Empties the scene before the next pass, so the cost of a copy does not depend on how
        // many came before.
        scene.FlushDestroyed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InstantiateTemplate)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DumpObject(benchmark::State& state) {
    BenchAssets assets(static_cast<int>(state.range(0)));
    const TemplateResult result = LoadTemplate("Levels/Bench");
    // The template itself is dumped, without a scene, so neither loading nor instantiating is in
    // the time.
    for (auto _ : state) benchmark::DoNotOptimize(DumpObject(*result.root));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DumpObject)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
