#include "app/game_app.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/app_script_host.h"
#include "app/frame_trace.h"
#include "app/game_session.h"
#include "app/main_scene.h"
#include "app/script/script_driver.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/headless/headless_clock.h"
#include "engine/platform/services.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs.h"
#include "services/service_store.h"
#include "services/services_settings.h"

namespace app {
namespace {

// A look at the store that changes nothing: no folder, file or rename is made.
int PrintPrefs(const std::string& dataDir) {
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view message, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    engine::Log::SetStdout(false);  // only key=value lines on standard output, unless something fails
    std::string error;
    auto store = engine::PrefsStore::OpenForReading(dataDir, error);
    std::vector<std::pair<std::string, std::string>> all;
    if (store) all = store->AllSorted();
    engine::Log::SetStdout(true);
    engine::Log::RemoveListener(listener);
    if (!store) errors.push_back(error);
    if (!errors.empty()) {
        for (const std::string& line : errors) engine::Log::Error(line);
        return kExitFailure;
    }
    for (const auto& [key, value] : all) std::printf("%s=%s\n", key.c_str(), value.c_str());
    return kExitOk;
}

int LoopHeadless(engine::Runtime& runtime, ScriptDriver* driver, const Options& options) {
    FrameTrace trace(options.slowFrameMs);
    const long long maxFrames = SecondsToFrames(options.maxSeconds);
    while (engine::Time::frameCount() < maxFrames) {
        trace.Begin();
        if (driver) {
            ENGINE_PHASE("script");
            if (auto code = driver->BeforeFrame()) return *code;
        }
        runtime.Frame(engine::headless::kFrameSeconds);
        trace.End();
    }
    return kExitOk;
}

int LoopWindowed(engine::Runtime& runtime, engine::SdlWindow& window, ScriptDriver* driver, const Options& options) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameTrace trace(options.slowFrameMs);
    for (;;) {
        // The whole pass counts, the events and the script included: its wall time is what shows.
        trace.Begin();
        {
            ENGINE_PHASE("events");
            if (!window.PumpEvents()) break;
        }
        if (driver) {
            ENGINE_PHASE("script");
            if (auto code = driver->BeforeFrame()) return *code;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // vsync paces the loop; a stall (dragging the window, a breakpoint) is not replayed.
        const double dt = std::min(static_cast<double>(now - last) / ticks, 0.1);
        last = now;
        runtime.Frame(dt);  // presents, so with vsync this includes the wait for the display
        trace.End();
    }
    return kExitOk;
}

}  // namespace

int RunApp(const Options& options, const SceneBuilder& buildScene) {
    if (!options.traceList.empty() && !engine::Log::EnableTrace(options.traceList)) {
        std::fprintf(stderr, "unknown --trace channel in '%s' (audio, ads, analytics, prefs, frames)\n%s\n",
                     options.traceList.c_str(), Usage());
        return kExitBadInput;
    }
    const std::string dataDir = options.dataDir.empty() ? engine::DefaultDataDir() : options.dataDir;
    if (options.printPrefs) return PrintPrefs(dataDir);
    if (options.printEvents) return services::ServiceStore::Print(dataDir, stdout) ? kExitOk : 1;

    // A bad settings file, like a bad script, ends the run before anything is built or opened.
    const std::string servicesFile =
        options.servicesFile.empty() ? services::ShippedServicesSettingsPath() : options.servicesFile;
    services::ServicesSettingsResult settings = services::LoadServicesSettings(servicesFile);
    if (!settings.ok()) {
        engine::Log::Error("Bad services settings " + settings.error);
        return kExitBadInput;
    }

    if (options.startLevel > 0) {
        const int shipped = CountShippedLevels();
        if (options.startLevel > shipped) {
            engine::Log::Error("--level " + std::to_string(options.startLevel) + ": this build ships levels 1 to " +
                               std::to_string(shipped));
            return kExitBadInput;
        }
    }

    // A script that does not parse ends the run before anything is built or opened.
    ScriptParse script;
    if (!options.scriptFile.empty()) {
        script = LoadScript(options.scriptFile);
        if (script.error) {
            engine::Log::Error("Bad script " + options.scriptFile + ": " + *script.error);
            return kExitBadInput;
        }
    }

    // Declared before the session so it outlives the renderer, whose SDL renderer draws into it.
    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless) {
        window = std::make_unique<engine::SdlWindow>();
        if (!window->Open({})) return 1;
    }

    if (options.headless) {
        // The device clock runs with game time from the launch's real start, so waits measured on it
        // within a run (ten minutes between rating prompts) repeat exactly as the frames do.
        const double launch = engine::Platform::UnixTime();
        engine::Platform::SetClock([launch] { return launch + engine::Time::realtimeSinceStartup(); });
    }

    GameSessionDef def;
    def.headless = options.headless;
    def.renderer = true;  // headless runs draw only for screenshots
    def.window = window ? window->window() : nullptr;
    def.logToStdout = true;
    def.dataDir = dataDir;
    def.seed = options.seed;
    def.services = std::move(settings.settings);
    def.buildScene = buildScene;
    def.scene.ads = true;
    def.scene.startLevel = options.startLevel;
    def.scene.watch = options.watch;
    GameSession session(std::move(def));
    if (!session.ok()) return 1;

    AppScriptHost host(session.runtime(), session.renderer(), session.hooks());
    std::unique_ptr<ScriptDriver> driver;
    if (!options.scriptFile.empty()) driver = std::make_unique<ScriptDriver>(std::move(script.commands), host);

    return options.headless ? LoopHeadless(session.runtime(), driver.get(), options)
                            : LoopWindowed(session.runtime(), *window, driver.get(), options);
}

}  // namespace app
