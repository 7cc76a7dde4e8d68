// Decides when the rating prompt is offered.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

/// The prompt itself is not wired in yet: the checks only write what they were asked on the analytics
/// trace channel.
class RateController : public engine::Component {
    ENGINE_COMPONENT(RateController)

    /// The one controller; set when it is created.
    static inline engine::Handle<RateController> instance;

    /// Levels after whose win the prompt is considered.
    std::vector<int32_t> levelShowRateList{15, 30, 50};
    /// Seconds: play time before the level-select trigger counts, and least gap between two prompts.
    int32_t threshold = 600;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Called 2 s after a win with the won level.
    void CheckLevelToShowRatePopup(int32_t currentLevel);
    /// Called on each opening of the level select screen (true) and after a listed win (false).
    void ShowRatePopup(bool needCheckPlaytime);
};
