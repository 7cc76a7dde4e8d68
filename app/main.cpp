// The game binary, which is also its own test driver (see README).
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "app/script/script_driver.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "handhold: %s\n%s\n", parsed.error.c_str(), app::Usage());
        return app::kExitBadInput;
    }
    return app::RunApp(*parsed.options);
}
