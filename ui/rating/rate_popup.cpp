/*
 * Runs the rating popup from opening to closing. Awake ties each star button to its number, a tap
 * relights the row and starts DelayHide, and the close button leaves through OnClose instead.
 */
#include "ui/rating/rate_popup.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "game/data_manager.h"
#include "ui/base_button.h"

void RatePopup::Fields(engine::FieldVisitor& v) {
    BasePopup::Fields(v);
    engine::Field(v, "stars", stars);
    engine::Field(v, "btns", btns);
    engine::Field(v, "btnClose", btnClose);
    engine::Field(v, "storeUrl", storeUrl);
}

void RatePopup::Awake() {
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
        // `i` is captured by value, so each listener keeps its own index: button 0 reports star 1,
        // button 4 reports star 5.
        if (BaseButton* b = btns[i].Get()) b->onClick.AddListener([this, i] { OnRateButtonClick(i + 1); });
    }
    if (BaseButton* b = btnClose.Get()) b->onClick.AddListener([this] { OnExit(); });
}

void RatePopup::Light(int count) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        // A count of 4 shows indices 0 to 3 and hides index 4.
        if (engine::Object* s = stars[i].Get()) s->SetActive(i < count);
    }
}

void RatePopup::OnOpen() {
    Show(true, nullptr);
    Light(4);
}

void RatePopup::OnRateButtonClick(int star) {
    Light(star);
    if (star == 5) {
        // This flag makes RateController::ShowRatePopup return early from then on.
        DataManager::SetRateViewStatus(true);
        engine::Platform::OpenURL(storeUrl);
    }
    engine::Runtime::Current().routines().Start(object(), DelayHide());
}

void RatePopup::OnExit() { OnClose(nullptr); }

void RatePopup::Hide() { object().SetActive(false); }

engine::Routine RatePopup::DelayHide() {
    co_await engine::WaitSeconds(kHideDelay);
    Hide();
}
