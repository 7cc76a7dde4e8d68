/*
 * Turns a level's hint into script commands and plays them frame by frame. The constructor sets
 * exit_ at once when there is no hint or the script does not parse; otherwise Frame asks the
 * driver before each frame until it returns an exit code, which won then reads.
 */
#include "bench/hint_play.h"

#include "app/app_script_host.h"
#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_driver.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "tools/level_tools/hint_replay.h"

namespace bench {

HintPlay::HintPlay(int number) {
    game_.Open(number);
    const Level* level = game_.controller().GetCurrentLevel();
    const std::vector<HintStep> steps = level ? HintSteps(*level) : std::vector<HintStep>{};
    if (steps.empty()) {
        exit_ = app::kExitFailure;
        return;
    }
    app::ScriptParse script = app::ParseScript(HintMoves(steps) + "wait-log On End Game Thang 10\n");
    if (script.error) {
        exit_ = app::kExitBadInput;
        return;
    }
    app::GameSession& session = game_.session();
    host_ = std::make_unique<app::AppScriptHost>(session.runtime(), session.renderer(), session.hooks());
    driver_ = std::make_unique<app::ScriptDriver>(std::move(script.commands), *host_);
}

HintPlay::~HintPlay() = default;

bool HintPlay::Frame() {
    // driver_ is null if the constructor has already set exit_, so exit_ must be tested before the
    // driver is used.
    if (!exit_) exit_ = driver_->BeforeFrame();
    if (exit_) return false;
    game_.Frames(1);
    return true;
}

bool HintPlay::won() const { return exit_ == app::kExitOk; }

}  // namespace bench
