#include "app/game_app.h"

#include <cstdio>
#include <memory>

#include "app/script/script_driver.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/register_engine_components.h"
#include "engine/tween/tween_manager.h"
#include "engine/core/runtime.h"
#include "engine/platform/headless/headless_clock.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs.h"

namespace app {
namespace {

int PrintPrefs(const std::string& dataDir) {
    engine::Log::SetStdout(false);  // only key=value lines on standard output
    auto store = engine::PrefsStore::Open(dataDir);
    engine::Log::SetStdout(true);
    for (const auto& [key, value] : store->AllSorted()) std::printf("%s=%s\n", key.c_str(), value.c_str());
    return kExitOk;
}

class GameScriptHost final : public ScriptHost {
public:
    explicit GameScriptHost(engine::Runtime& runtime) : runtime_(runtime) {}
    void SetFocus(bool focused) override { runtime_.SetFocus(focused); }

private:
    engine::Runtime& runtime_;
};

int RunHeadless(const Options& options, engine::Runtime& runtime) {
    GameScriptHost host(runtime);
    std::unique_ptr<ScriptDriver> driver;
    if (!options.scriptFile.empty()) {
        ScriptParse parse = LoadScript(options.scriptFile);
        if (parse.error) {
            engine::Log::Error("Bad script " + options.scriptFile + ": " + *parse.error);
            return kExitBadInput;
        }
        driver = std::make_unique<ScriptDriver>(std::move(parse.commands), host);
    }
    while (engine::Time::frameCount() < engine::headless::kMaxFrames) {
        if (driver) {
            if (auto code = driver->BeforeFrame()) return *code;
        }
        runtime.Frame(engine::headless::kFrameSeconds);
    }
    return kExitOk;
}

}  // namespace

int RunGame(const Options& options) {
    if (!options.traceList.empty() && !engine::Log::EnableTrace(options.traceList)) {
        std::fprintf(stderr, "unknown --trace channel in '%s' (audio, ads, analytics, prefs)\n%s\n",
                     options.traceList.c_str(), Usage());
        return kExitBadInput;
    }
    const std::string dataDir = options.dataDir.empty() ? engine::DefaultDataDir() : options.dataDir;
    if (options.printPrefs) return PrintPrefs(dataDir);

    engine::RuntimeDef def;
    def.headless = options.headless;
    engine::Runtime runtime(def);
    engine::Platform::Configure({options.headless, options.seed});
    engine::RegisterEngineComponents();
    engine::Prefs::Install(engine::PrefsStore::Open(dataDir));

    // Systems run in this order within each frame hook.
    runtime.AddSystem(std::make_unique<engine::Input>());
    runtime.AddSystem(std::make_unique<engine::TweenManager>());
    engine::AudioSystemDef audio;
    audio.openDevice = !options.headless;
    runtime.AddSystem(std::make_unique<engine::AudioSystem>(audio));

    int code = kExitOk;
    if (options.headless) {
        code = RunHeadless(options, runtime);
    } else {
        engine::Log::Error("The windowed game is not available yet; run with --headless");
        code = kExitBadInput;
    }
    engine::Prefs::Reset();
    return code;
}

}  // namespace app
