/*
 * Turns a level's hint lines into text commands that drive the game. HintSteps copies the lines
 * into steps, HintMoves writes each step as a timed touch, and LevelReplayScript and
 * CampaignScript put waits for the game's log lines around those moves. HintMoves and
 * HintStepSeconds share the timing constants but spell out the sequence separately, so a change to
 * one needs the same change in the other. CampaignServices stands apart and makes the settings a
 * campaign run is played with.
 */
#include "tools/level_tools/hint_replay.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "game/hint_wait.h"
#include "game/level.h"
#include "services/services_settings.h"
#include "tools/level_tools/route_clock.h"
#include "tools/level_tools/tool_session.h"

std::vector<HintStep> HintSteps(const Level& level) {
    std::vector<HintStep> steps;
    for (const auto& handle : level.listLineHint) {
        const engine::LineRenderer* line = handle.Get();
        // Skipping dead handles and empty lines means each returned step has at least one point,
        // which HintMoves needs for its points.front().
        if (!line || line->positionCount() == 0) continue;
        HintStep step;
        if (const auto* wait = line->object().GetComponent<HintWait>()) step.wait = wait->seconds;
        for (int i = 0; i < line->positionCount(); ++i) step.points.push_back(line->GetPosition(i).xy());
        steps.push_back(std::move(step));
    }
    return steps;
}

// The steps hold their own copies of the points, so they remain valid after the session ends on
// return. The loader's error lines are dropped; a caller sees only an empty list.
std::vector<HintStep> LoadHintSteps(int number) {
    ToolSession session;
    std::vector<std::string> errors;
    Level* level = session.LoadCopy(number, errors);
    return level ? HintSteps(*level) : std::vector<HintStep>{};
}

namespace {

// A drag's timing, as the route solver counts it: each leg takes kLeg, the hand trails the finger so a
// short hold at each bend lets it pass through the point, and the finger rests before it lifts and after.
constexpr float kLeg = kLegTime, kBend = kBendTime, kBeforeUp = kReleaseAfter - kLegTime, kAfterUp = kMoveTime - kReleaseAfter;

}  // namespace

float HintStepSeconds(const HintStep& step) {
    // Raising the size to at least 2 before the unsigned subtraction keeps an empty step from
    // wrapping round to a huge count.
    const float legs = static_cast<float>(std::max<size_t>(step.points.size(), 2) - 1);
    // A drag of two points has one leg and no bend, and the sum comes to exactly kMoveTime. Three
    // points add one more kLeg and one kBend.
    return legs * kLeg + (legs - 1) * kBend + kBeforeUp + kAfterUp;
}

std::string HintMoves(std::span<const HintStep> steps) {
    std::ostringstream s;
    for (const HintStep& step : steps) {
        if (step.wait > 0) s << "wait " << step.wait << "\n";
        s << "down " << step.points.front().x << " " << step.points.front().y << "\n";
        for (size_t i = 1; i < step.points.size(); ++i) {
            // The hold comes before a leg that starts at a bend, so not before the first: three
            // points give down, move, wait, move, then the rest and the lift.
            if (i > 1) s << "wait " << kBend << "\n";
            s << "move " << step.points[i].x << " " << step.points[i].y << " " << kLeg << "\n";
        }
        s << "wait " << kBeforeUp << "\nup\nwait " << kAfterUp << "\n";
    }
    return s.str();
}

std::string LevelReplayScript(int number, std::span<const HintStep> steps) {
    return "wait-log Level " + std::to_string(number) + " loaded 20\n" + HintMoves(steps) + "wait-log On End Game 10\nquit\n";
}

// Success leaves `error` untouched, so callers that test it, as RunCampaign does, must pass it in
// empty.
std::string CampaignScript(const CampaignScriptDef& def, std::string& error) {
    std::ostringstream s;
    s << "# The campaign played by the levels' hints, from a fresh data folder.\n";
    for (size_t i = 0; i < def.levels.size(); ++i) {
        const int n = def.levels[i];
        const std::vector<HintStep> steps = LoadHintSteps(n);
        if (steps.empty()) {
            error = "level " + std::to_string(n) + " does not load or has no hint";
            return {};
        }
        s << "# Level " << n << "\nwait-log Level " << n << " loaded 20\n" << HintMoves(steps);
        // The win popup opens 2 s after the win.
        s << "wait-log On End Game Thang 10\nwait 3\n";
        const bool last = i + 1 == def.levels.size();
        if (std::find(def.ratingLevels.begin(), def.ratingLevels.end(), n) != def.ratingLevels.end()) {
            // The prompt opens over the win popup and takes taps once it has grown; ten minutes away
            // from the game let the next listed level's win open it again.
            s << "wait-log Show rate popup 2\nwait 0.5\ntap ButtonRateClose\nwait 0.5\n";
            if (!last) s << "wait 600\n";
        }
        if (!last) s << "tap ButtonNext\n";
    }
    s << "quit\n";
    return s.str();
}

std::string CampaignServices(std::string& error) {
    const std::string path = services::ShippedServicesSettingsPath();
    std::ifstream in(path);
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object and so ends in the error below.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    // The order matters: value() throws on anything but an object, and settings["mediation"] would
    // insert a null if the key were absent, so each level is checked before the next is entered.
    const bool readable = settings.is_object() && settings.value("mediation", nlohmann::json{}).is_object() &&
                          settings["mediation"].value("interstitial", nlohmann::json{}).is_object();
    if (!readable) {
        error = path + ": cannot be read as services settings with a mediation.interstitial object";
        return {};
    }
    // Only the parsed copy changes; the shipped file stays as it is.
    settings["mediation"]["interstitial"]["fill"] = false;
    return settings.dump(2) + "\n";
}
