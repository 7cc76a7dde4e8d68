// A test's own answer to the game's ad calls: installed for the test's scope, it counts what was asked
// and answers rewarded (and interstitial) requests as the test chooses, at once or when told.
#pragma once

#include <functional>
#include <vector>

#include "ads/ad_front.h"

namespace testsupport {

class ScopedAdFront final : public AdFront {
public:
    /// Installs itself; rewarded requests are answered `rewardedAnswer` at once.
    explicit ScopedAdFront(bool rewardedAnswer = true);
    /// Puts back the front installed before.
    ~ScopedAdFront() override;
    ScopedAdFront(const ScopedAdFront&) = delete;
    ScopedAdFront& operator=(const ScopedAdFront&) = delete;

    bool rewardedAnswer;       ///< what an answered rewarded request gets
    bool interAnswer = true;   ///< what an answered interstitial request with a callback gets
    bool holdAnswers = false;  ///< true: keep the callbacks until `AnswerHeld` (an ad still on screen)

    int inters = 0, rewardeds = 0, mediationBanners = 0, collapsibleBanners = 0;  ///< calls so far

    /// Answers every held rewarded request with `success`, oldest first; returns how many.
    int AnswerHeld(bool success);

    void ShowInter(bool isResume, std::function<void(bool)> callback) override;
    void ShowRewarded(std::function<void(bool)> callback) override;
    void ShowMediationBanner() override { ++mediationBanners; }
    void ShowCollapsibleBanner() override { ++collapsibleBanners; }

private:
    AdFront* previous_;
    std::vector<std::function<void(bool)>> held_;
};

}  // namespace testsupport
