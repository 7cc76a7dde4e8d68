#include "ui/ads/ad_overlay_view.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/consent_sdk.h"
#include "services/full_screen_ads.h"
#include "services/mediation_sdk.h"
#include "services/network2_sdk.h"
#include "ui/base_button.h"

namespace {

void SetShown(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

template <class T>
engine::Object* ObjectOf(const engine::Handle<T>& h) {
    T* c = h.Get();
    return c ? &c->object() : nullptr;
}

void OnClick(const engine::Handle<BaseButton>& button, std::function<void()> fn) {
    if (BaseButton* b = button.Get()) b->onClick.AddListener(std::move(fn));
}

void ClickCollapsible() {
    if (auto view = services::Network2Sdk::Get().bannerOnScreen()) view->Click();
}

}  // namespace

void AdOverlayView::Awake() {
    services::AdOverlays::Install(this);
    OnClick(btnClose, [] { services::FullScreenAds::Get().Close(); });
    OnClick(btnSkip, [] { services::FullScreenAds::Get().Skip(); });
    OnClick(btnInstall, [] { services::FullScreenAds::Get().Click(); });
    OnClick(btnAccept, [] { services::ConsentSdk::Get().Accept(); });
    OnClick(btnDecline, [] { services::ConsentSdk::Get().Decline(); });
    OnClick(btnMediationBanner, [] { services::MediationSdk::Get().ClickBanner(); });
    OnClick(btnCollapsibleBanner, ClickCollapsible);
    OnClick(btnCollapsibleTall, ClickCollapsible);
    OnClick(btnCollapse, [] {
        if (auto view = services::Network2Sdk::Get().bannerOnScreen()) view->Collapse();
    });
    for (engine::Object* o : {fullScreen.Get(), consentForm.Get(), mediationStrip.Get(), collapsibleStrip.Get(),
                              collapsibleTall.Get()}) {
        SetShown(o, false);
    }
}

void AdOverlayView::OnDestroy() {
    if (services::AdOverlays::Current() == this) services::AdOverlays::Install(nullptr);
}

void AdOverlayView::OpenFullScreen(const services::FullScreenLook& look) {
    kind_ = look.kind;
    shownSeconds_ = -1;
    SetShown(fullScreen.Get(), true);
    SetShown(ObjectOf(btnSkip), look.skippable);
    SetShown(ObjectOf(txtReward), look.kind == services::FullScreenKind::Rewarded);
    SetFullScreenTimeLeft(look.duration);
}

void AdOverlayView::SetFullScreenTimeLeft(double secondsLeft) {
    const bool done = secondsLeft <= 1e-9;
    SetShown(countdown.Get(), !done);
    SetShown(ObjectOf(btnClose), done);
    const int seconds = done ? 0 : static_cast<int>(std::ceil(secondsLeft - 1e-9));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (engine::Text* t = txtCountdown.Get()) t->text = std::to_string(seconds);
    if (engine::Text* t = txtReward.Get()) {
        t->text = done ? "Reward earned!" : "Reward in " + std::to_string(seconds) + " s";
    }
    // Once the reward is earned, leaving is closing, not skipping.
    if (done && kind_ == services::FullScreenKind::Rewarded) SetShown(ObjectOf(btnSkip), false);
}

void AdOverlayView::CloseFullScreen() { SetShown(fullScreen.Get(), false); }

void AdOverlayView::OpenConsentForm() { SetShown(consentForm.Get(), true); }
void AdOverlayView::CloseConsentForm() { SetShown(consentForm.Get(), false); }

void AdOverlayView::PlaceBanner(engine::Object* banner, bool top) {
    auto* rt = banner ? engine::RectTransform::Of(*banner) : nullptr;
    if (!rt) return;
    const engine::Vec2 edge = top ? engine::Vec2{0.5f, 1} : engine::Vec2{0.5f, 0};
    rt->anchorMin = rt->anchorMax = rt->pivot = edge;
    rt->SetAnchoredPosition({0, 0});
}

void AdOverlayView::ShowBanner(services::BannerSlot slot, const services::BannerLook& look) {
    if (slot == services::BannerSlot::Mediation) {
        PlaceBanner(mediationStrip.Get(), look.top);
        SetShown(mediationStrip.Get(), true);
        mediationBottom_ = !look.top;
    } else {
        PlaceBanner(collapsibleStrip.Get(), look.top);
        PlaceBanner(collapsibleTall.Get(), look.top);
        SetShown(collapsibleStrip.Get(), !look.collapsible);
        SetShown(collapsibleTall.Get(), look.collapsible);
        collapsibleBottom_ = !look.top;
    }
    LiftHud();
}

void AdOverlayView::HideBanner(services::BannerSlot slot) {
    if (slot == services::BannerSlot::Mediation) {
        SetShown(mediationStrip.Get(), false);
        mediationBottom_ = false;
    } else {
        SetShown(collapsibleStrip.Get(), false);
        SetShown(collapsibleTall.Get(), false);
        collapsibleBottom_ = false;
    }
    LiftHud();
}

void AdOverlayView::LiftHud() {
    auto* rt = hudBottomBar ? engine::RectTransform::Of(*hudBottomBar.Get()) : nullptr;
    if (!rt) return;
    if (!hudBaseKnown_) {
        hudBase_ = rt->anchoredPosition();
        hudBaseKnown_ = true;
    }
    const bool lifted = mediationBottom_ || collapsibleBottom_;
    rt->SetAnchoredPosition({hudBase_.x, hudBase_.y + (lifted ? hudLift : 0)});
    const float scale = lifted ? hudLiftScale : 1;
    hudBottomBar->transform().SetLocalScale({scale, scale, 1});
}
