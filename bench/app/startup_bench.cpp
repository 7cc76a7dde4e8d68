// What a start costs: the game binary's own path from the command line to the first frame of the
// loading screen, headless, on a data folder of its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "app/script/script_driver.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "startup-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// `range(0)` 0: every start on a fresh data folder; 1: every start on the folder the previous
/// start left behind.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const bool reuseData = state.range(0) != 0;
    TempFolder temp;
    const fs::path script = temp.path() / "first_frame.txt";
    std::ofstream(script) << "wait 0.0167\n";  // one frame
    app::Options options;
    options.headless = true;
    options.scriptFile = script.string();
    int start = 0;
    engine::Log::SetStdout(false);
    for (auto _ : state) {
        options.dataDir = (temp.path() / (reuseData ? "data" : "data" + std::to_string(start++))).string();
        if (app::RunApp(options) != app::kExitOk) state.SkipWithError("the run failed");
    }
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_StartupToFirstFrame)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
