// The game binary, which is also its own test driver (see README).
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "game/level_dump.h"
#include "app/main_scene.h"
#include "game/register_game_components.h"

namespace {

app::SceneHooks BuildGame(engine::Runtime& runtime) {
    RegisterGameComponents();
    BuildMainScene(runtime.scene());
    app::SceneHooks hooks;
    hooks.dumpLevel = [](std::string& json) { return DumpCurrentLevelText(json); };
    return hooks;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "handhold: %s\n%s\n", parsed.error.c_str(), app::Usage());
        return app::kExitBadInput;
    }
    return app::RunApp(*parsed.options, BuildGame);
}
