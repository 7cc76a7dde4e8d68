// The game's ads as the app plays them: the mediation manager's interstitials, rewarded ads and
// banner, and the second network's collapsible banner.
#pragma once

#include "ads/ad_front.h"

class MediationAdFront final : public AdFront {
public:
    void ShowInter(bool isResume, std::function<void(bool)> callback) override;
    void ShowRewarded(std::function<void(bool)> callback) override;
    void ShowMediationBanner() override;
    void ShowCollapsibleBanner() override;
};
