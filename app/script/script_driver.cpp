/*
 * Plays the commands against a ScriptHost, with the caller asking BeforeFrame ahead of each frame.
 * BeforeFrame first serves what is still pending (frames to run, a log wait, a move) and only then
 * starts the next command through Execute, which may set up new pending work. Commands that need
 * no frame therefore run back to back in one call. A failure or quit sets exit_, which later calls
 * return again.
 */
#include "app/script/script_driver.h"

#include <cstdio>

#include "engine/core/log.h"

namespace app {

ScriptDriver::ScriptDriver(std::vector<ScriptCommand> commands, ScriptHost& host)
    : commands_(std::move(commands)), host_(host) {
    // The listener holds this, so the destructor has to remove it. Messages collect from
    // construction on, which lets a wait-log match one logged before the command began.
    listener_ = engine::Log::AddListener([this](engine::LogLevel, std::string_view message, std::string_view) {
        unmatched_.emplace_back(message);
    });
}

ScriptDriver::~ScriptDriver() { engine::Log::RemoveListener(listener_); }

// Drops the match and all messages before it, so two equal wait-log commands need two messages.
// With a, b and c stored, matching b leaves c.
bool ScriptDriver::TakeMatch(const std::string& text) {
    for (size_t i = 0; i < unmatched_.size(); ++i) {
        if (unmatched_[i].find(text) != std::string::npos) {
            unmatched_.erase(unmatched_.begin(), unmatched_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return true;
        }
    }
    return false;
}

void ScriptDriver::Fail(const ScriptCommand& cmd, const std::string& why, int code) {
    engine::Log::Error("Script line " + std::to_string(cmd.line) + ": " + why + ": " + cmd.source);
    exit_ = code;
}

std::optional<int> ScriptDriver::BeforeFrame() {
    while (!exit_) {
        if (framesToRun_ > 0) {
            --framesToRun_;
            return std::nullopt;
        }
        if (waitLog_) {
            if (TakeMatch(waitLog_->text)) {
                waitLog_ = nullptr;
                continue;
            }
            // A 1 s timeout lets 60 frames pass and fails on the 61st check; a match is tried
            // first each time.
            if (waitLogFramesLeft_-- <= 0) {
                char why[64];
                std::snprintf(why, sizeof why, "wait-log timed out after %g s", waitLog_->seconds);
                Fail(*waitLog_, why, kExitWaitLogTimeout);
                break;
            }
            return std::nullopt;
        }
        if (move_) {
            if (moveFrame_ >= moveFrames_) {
                move_ = nullptr;
                continue;
            }
            // Counting up before dividing makes t reach 1 on the last step: 3 frames give 1/3, 2/3
            // and 1.
            ++moveFrame_;
            const float t = static_cast<float>(moveFrame_) / static_cast<float>(moveFrames_);
            pointer_ = engine::Vec2::Lerp(moveFrom_, {move_->x, move_->y}, t);
            if (std::string err = host_.PointerMove(pointer_); !err.empty()) {
                Fail(*move_, err, kExitBadInput);
                break;
            }
            return std::nullopt;
        }
        if (next_ >= commands_.size()) return kExitOk;
        Execute(commands_[next_++]);
    }
    return exit_;
}

void ScriptDriver::Execute(const ScriptCommand& cmd) {
    auto check = [&](const std::string& err) {
        if (!err.empty()) Fail(cmd, err, kExitBadInput);
        return err.empty();
    };
    switch (cmd.op) {
        case ScriptOp::Wait:
            framesToRun_ = SecondsToFrames(cmd.seconds);
            break;
        case ScriptOp::WaitLog:
            // Points into commands_, which stays valid because the vector is not changed after
            // construction.
            waitLog_ = &cmd;
            waitLogFramesLeft_ = SecondsToFrames(cmd.seconds);
            break;
        case ScriptOp::Down:
            pointer_ = {cmd.x, cmd.y};
            // Lets a frame pass with the pointer down, so an up on the next line does not land in
            // the same frame.
            if (check(host_.PointerDown(pointer_))) framesToRun_ = 1;
            break;
        case ScriptOp::Move:
            if (!check(host_.PointerMove(pointer_))) break;  // fails early when input is missing
            move_ = &cmd;
            moveFrom_ = pointer_;
            moveFrame_ = 0;
            // At least one frame, as BeforeFrame divides by this count; a move of 0 s reaches its
            // target in one step.
            moveFrames_ = std::max<long long>(1, SecondsToFrames(cmd.seconds));
            break;
        case ScriptOp::Up:
            if (check(host_.PointerUp())) framesToRun_ = 1;
            break;
        case ScriptOp::Tap:
            if (check(host_.Tap(cmd.text))) framesToRun_ = 1;
            break;
        case ScriptOp::Focus:
            host_.SetFocus(cmd.focused);
            break;
        case ScriptOp::Screenshot:
            check(host_.Screenshot(cmd.text));
            break;
        case ScriptOp::DumpLevel:
        case ScriptOp::DumpScreen: {
            const bool level = cmd.op == ScriptOp::DumpLevel;
            std::string json;
            if (check(level ? host_.DumpLevel(json) : host_.DumpScreen(json))) {
                std::printf("%s %s\n", level ? "LEVEL" : "SCREEN", json.c_str());
                // Hands the line to a reader on a pipe at once instead of when the buffer fills.
                std::fflush(stdout);
            }
            break;
        }
        case ScriptOp::Quit:
            exit_ = kExitOk;
            break;
    }
}

}  // namespace app
