// The hint steps of a level: one drawn line per move of the solution, traced by the hand icon.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "game/hand_tutorial.h"
#include "game/level.h"

engine::Routine Level::DoHintRoutine() {
    // Runs on the game controller's object, so it outlives this copy: hold it weakly.
    engine::Handle<Level> self(this);
    co_await engine::WaitSeconds(0.5f);
    if (Level* level = self.Get()) level->DoHint();
}

void Level::DoHint() {
    if (listLineHint.empty() || isHint) return;
    isHint = true;
    if (stepHint < static_cast<int32_t>(listLineHint.size())) OnHint();
}

void Level::OnHint() {
    engine::Log::Info("On Hint step = " + std::to_string(stepHint));
    for (size_t i = 0; i < listLineHint.size(); ++i) {
        engine::LineRenderer* line = listLineHint[i].Get();
        if (!line) continue;
        const bool current = static_cast<int32_t>(i) == stepHint;
        line->object().SetActive(current);
        if (current) {
            if (HandTutorial* tutorial = handTutorial.Get()) tutorial->Hint(line);
        }
    }
    ++stepHint;
}

void Level::HideHint() {
    for (const auto& h : listLineHint) {
        if (engine::LineRenderer* line = h.Get()) line->object().SetActive(false);
    }
}
