// One cell of the level select grid: the level's number on a background and an icon whose colours
// say passed, current or locked. The current cell's icon wobbles; a locked cell cannot be tapped.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "ui/menu/level_data.h"

namespace engine {
class Button;
class Image;
class Object;
class Sprite;
class Text;
}  // namespace engine

enum class LevelLook { Passed, Current, Locked };

class Swing;

class LevelCellView : public engine::Component {
    ENGINE_COMPONENT(LevelCellView)

    using SpritePtr = std::shared_ptr<engine::Sprite>;

    /// Index of the cell in the level list, 0-based.
    int32_t ID = 0;
    /// The cell's visible content; hidden when the cell has no level (past the last one).
    engine::Handle<engine::Object> container;
    engine::Handle<engine::Text> itemLevelIdText;
    engine::Color colorTextNormal{1, 1, 1, 1}, colorTextLock{1, 1, 1, 1}, colorTextCurrent{1, 1, 1, 1};
    engine::Handle<engine::Image> bgImage;
    engine::Color colorBgNormal{1, 1, 1, 1}, colorBgLock{1, 1, 1, 1}, colorBgCurrent{1, 1, 1, 1};
    engine::Handle<engine::Image> spIcon;
    SpritePtr spriteCurrent, spritePass, spriteLock;
    /// Plays (is enabled) only on the current cell.
    engine::Handle<Swing> iconAnimation;
    /// The tap target; named "ButtonLevel<N>" for the level it shows.
    engine::Handle<engine::Button> button;
    /// The level shown.
    int32_t level = 0;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds the tap.
    void Awake() override;

    /// Shows `data` (none hides the cell) as cell `idCell`, its look from the stored progress.
    void SetData(const LevelData* data, int32_t idCell);
    /// Plays the level when it is unlocked; a locked level does nothing.
    void OnLevelButtonClick();
    /// The look last applied.
    LevelLook look() const { return look_; }

private:
    void ApplyLook(LevelLook look);
    LevelLook look_ = LevelLook::Locked;
};
