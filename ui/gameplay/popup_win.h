// The win popup: Replay, Levels and Next, opened while the camera glides to the level's target.
#pragma once

#include "engine/core/math.h"
#include "ui/base_popup.h"

namespace engine {
class Camera;
class Text;
}
class BaseButton;

class PopupWin : public BasePopup {
    ENGINE_COMPONENT(PopupWin)

    engine::Handle<BaseButton> btnReplay;
    engine::Handle<BaseButton> btnLevels;
    engine::Handle<BaseButton> btnNext;
    /// The cheer under the stars and the Next button's label: after the last level they say that
    /// the campaign is done and that Next starts it again from level 1.
    engine::Handle<engine::Text> txtCheer;
    engine::Handle<engine::Text> txtNext;
    static constexpr const char* kCheer = "AWESOME!";
    static constexpr const char* kCheerLast = "ALL LEVELS DONE!";
    static constexpr const char* kNext = "NEXT";
    static constexpr const char* kNextLast = "LEVEL 1";
    /// The game camera, fetched when the popup is created.
    engine::Handle<engine::Camera> _camera;

    void Fields(engine::FieldVisitor& v) override;
    /// Fetches the camera and binds the three buttons.
    void Awake() override;

    /// Shows the popup with the cheer and Next label that fit the level just won.
    void Show(bool needTransition, Action showComplete) override;
    /// The level just won is the campaign's last one: Next goes back to level 1.
    static bool OnLastLevel();

    /// Glides the camera to `target` (world) over 0.5 s.
    void MoveCamera(engine::Vec3 target);
    /// Pauses every tween running on the camera.
    void StopCameraMove();
    /// Replay: the level restarts without an interstitial.
    void OnReplay();
    /// Levels: the level select screen.
    void OnSelectLevel();
    /// Next: the next level, or level 1 after the last one.
    void OnNext();
    /// Hides the popup and stops a still-sounding win jingle; `nextAction` is not run.
    void OnClose(Action nextAction) override;
};
