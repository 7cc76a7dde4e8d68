// Decides when the rating prompt opens: on the level select's opening once the launch has run long
// enough, and after the wins of a few milestone levels; never once five stars were given, and never
// twice within the threshold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

class RatePopup;

class RateController : public engine::Component {
    ENGINE_COMPONENT(RateController)

    /// The one controller; set when it is created.
    static inline engine::Handle<RateController> instance;

    engine::Handle<RatePopup> ratePopup;
    /// Levels after whose win the prompt is considered.
    std::vector<int32_t> levelShowRateList{15, 30, 50};
    /// Seconds: play time before the level-select trigger counts, and least gap between two prompts.
    int32_t threshold = 600;
    /// The app's package identifier in the store; five stars opens its page.
    std::string packageIdentifier = "com.handhold.game";
    /// Seconds (game time) between a check passing and the popup opening.
    static constexpr float kOpenDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    /// Becomes `instance` and gives the popup the store page's address.
    void Awake() override;

    /// Called 2 s after a win with the won level: a listed level may open the prompt.
    void CheckLevelToShowRatePopup(int32_t currentLevel);
    /// Opens the prompt 0.5 s from now when remote config allows it, five stars were never given,
    /// (with `needCheckPlaytime`) this launch has run `threshold` real seconds, and `threshold`
    /// seconds have passed on the clock since it last opened. A clock set back waits until it has
    /// passed the stored time by `threshold`.
    void ShowRatePopup(bool needCheckPlaytime);
    /// Opens the popup at once, with no checks and nothing stored.
    void ShowRate();
    engine::Routine ShowRoutine();

    /// "market://details?id=" and the package identifier.
    std::string StoreUrl() const;
};
