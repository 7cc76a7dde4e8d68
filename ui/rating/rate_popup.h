// The five-star rating popup: opens with four stars lit; a tap lights the stars up to it, five stars
// opens the store page for good, and the popup closes a moment later.
#pragma once

#include <vector>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "ui/base_popup.h"

class BaseButton;

class RatePopup : public BasePopup {
    ENGINE_COMPONENT(RatePopup)

    static constexpr int kStarCount = 5;
    /// The lit-star pictures, left to right (index 0 is star 1).
    std::vector<engine::Handle<engine::Object>> stars;
    /// The star buttons, left to right; star n calls OnRateButtonClick(n).
    std::vector<engine::Handle<BaseButton>> btns;
    /// Closes the popup without a rating.
    engine::Handle<BaseButton> btnClose;
    /// Where five stars leads: the app's store page.
    std::string storeUrl;
    /// Seconds from a star's tap to the popup closing.
    static constexpr float kHideDelay = 0.3f;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds the star and close buttons.
    void Awake() override;

    /// Scales in with stars 1 to 4 lit.
    void OnOpen();
    /// Lights stars 1 to `star` (1..5); five stores the rating and opens `storeUrl`. Closes 0.3 s later.
    void OnRateButtonClick(int star);
    void OnExit();
    void Hide();
    engine::Routine DelayHide();

private:
    /// Shows stars 1 to `count`, hides the rest.
    void Light(int count);
};
