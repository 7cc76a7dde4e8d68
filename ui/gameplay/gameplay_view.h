// The gameplay HUD: the level's number and title, the rewarded Skip, Hint and Break trap buttons,
// Back to the level select screen, and the win popup.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Text;
}
class BaseButton;
class PopupWin;

class GameplayView : public engine::Component {
    ENGINE_COMPONENT(GameplayView)

    /// "Level " followed by the level number.
    engine::Handle<engine::Text> txtLevel;
    /// The loaded level's title.
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<PopupWin> popupWin;
    engine::Handle<BaseButton> btnBreakTrap;
    engine::Handle<BaseButton> btnHint;
    engine::Handle<BaseButton> btnSkip;
    engine::Handle<BaseButton> btnBack;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds Break trap, Hint, Skip and Back to their handlers.
    void Awake() override;

    /// Refreshes the level number and title, and offers Skip on every level but the last.
    void UpdateUI();
    /// Opens the win popup without animation while the camera glides to `target` (world).
    void ShowPopupWin(engine::Vec3 target);
    void HidePopupWin();
    /// The win popup's object is active in the scene.
    bool IsActivePopupWin() const;
    /// False while the current level settles an end (or no level is loaded).
    bool CanClickBtn() const;

    /// Rewarded: each asks for a rewarded ad when CanClickBtn, and applies its reward step on success.
    void OnSkip();
    void OnHint();
    void OnBreakTrap();
    /// Leaves the level for the level select screen and asks for an interstitial, unless the level
    /// settles its end; also without a level (one that failed to load).
    void OnBack();
    /// The level counts as won: progress saved and the next level loaded.
    void DoSkip();
    void DoHint();
    void DoBreakTrap();

private:
    /// The shared rewarded-button step: `reward` runs on this view when the ad succeeds.
    void AskRewarded(void (GameplayView::*reward)());
};
