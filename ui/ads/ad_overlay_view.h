// The ad stand-ins' screens drawn in the game's style: the house ad with its countdown and close
// button (and the rewarded ad's skip button), the consent form, the mediation banner strip and the
// collapsible banner. The buttons call the stand-ins; the stand-ins say what to show.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/ad_overlays.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class BaseButton;

class AdOverlayView : public engine::Component, public services::AdOverlays {
    ENGINE_COMPONENT(AdOverlayView)

    // The full-screen ad.
    engine::Handle<engine::Object> fullScreen;
    engine::Handle<engine::Object> countdown;  ///< the ring with the seconds left, until the close shows
    engine::Handle<engine::Text> txtCountdown;
    engine::Handle<engine::Text> txtReward;    ///< rewarded only: what watching to the end earns
    engine::Handle<BaseButton> btnClose, btnSkip, btnInstall;
    // The consent form.
    engine::Handle<engine::Object> consentForm;
    engine::Handle<BaseButton> btnAccept, btnDecline;
    // The banners: the mediation strip, the collapsible one as a strip or tall.
    engine::Handle<engine::Object> mediationStrip, collapsibleStrip, collapsibleTall;
    engine::Handle<BaseButton> btnMediationBanner, btnCollapsibleBanner, btnCollapsibleTall, btnCollapse;
    /// The HUD's bottom row of buttons, lifted above a banner docked at the bottom.
    engine::Handle<engine::Object> hudBottomBar;
    /// Canvas units the HUD's bottom row moves up while a bottom banner shows: just enough to clear
    /// the strip, so the row stays in the band the levels keep free for it.
    float hudLift = 80;
    /// Scale of the HUD's bottom row while lifted (about its bottom edge), so the smaller row leaves
    /// the levels' win boxes above it uncovered.
    float hudLiftScale = 0.85f;

    /// Banner strips' height, canvas units.
    static constexpr float kStripHeight = 150;
    static constexpr float kTallHeight = 640;

    /// Becomes the stand-ins' view; wires the buttons; everything starts hidden.
    void Awake() override;
    void OnDestroy() override;

    void OpenFullScreen(const services::FullScreenLook& look) override;
    void SetFullScreenTimeLeft(double secondsLeft) override;
    void CloseFullScreen() override;
    void OpenConsentForm() override;
    void CloseConsentForm() override;
    void ShowBanner(services::BannerSlot slot, const services::BannerLook& look) override;
    void HideBanner(services::BannerSlot slot) override;

private:
    void PlaceBanner(engine::Object* banner, bool top);
    void LiftHud();

    services::FullScreenKind kind_ = services::FullScreenKind::Interstitial;
    int shownSeconds_ = -1;
    bool mediationBottom_ = false, collapsibleBottom_ = false;
    engine::Vec2 hudBase_{};
    bool hudBaseKnown_ = false;
};
