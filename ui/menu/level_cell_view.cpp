/*
 * Fills one recycled cell of the level grid and handles its tap. SetData compares the cell's level
 * with the stored progress, picks a look, and hands it to ApplyLook, which sets the colours, icon
 * and wobble. A cell is refilled many times as the list scrolls, so SetData rewrites all that
 * depends on the level, and texts, names and sprites are compared first to skip needless work. A
 * tap checks the progress again, stores the level in GameManager and then opens gameplay.
 */
#include "ui/menu/level_cell_view.h"

#include <array>
#include <charconv>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "ui/swing.h"
#include "ui/view_controller.h"

namespace {

/// Writes `prefix` and `n` in decimal into `out` without a heap allocation for the short names the
/// grid uses (rows are refilled while a fling runs).
void AssignNumbered(std::string& out, std::string_view prefix, int32_t n) {
    // An int32_t needs at most 11 characters with its sign, so 16 hold any value and the error
    // code of to_chars can go unchecked.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    const std::string_view number(digits.data(), static_cast<size_t>(end - digits.data()));
    // Compares length, prefix and digits in place, so an unchanged string is left alone without
    // building a temporary one.
    if (out.size() == prefix.size() + number.size() && out.compare(0, prefix.size(), prefix) == 0 &&
        out.compare(prefix.size(), number.size(), number) == 0) {
        return;
    }
    // assign and append reuse the capacity `out` already has, which is why callers pass in the old
    // string.
    out.assign(prefix);
    out.append(number);
}

}  // namespace

void LevelCellView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "ID", ID);
    engine::Field(v, "container", container);
    engine::Field(v, "itemLevelIdText", itemLevelIdText);
    engine::Field(v, "colorTextNormal", colorTextNormal);
    engine::Field(v, "colorTextLock", colorTextLock);
    engine::Field(v, "colorTextCurrent", colorTextCurrent);
    engine::Field(v, "bgImage", bgImage);
    engine::Field(v, "colorBgNormal", colorBgNormal);
    engine::Field(v, "colorBgLock", colorBgLock);
    engine::Field(v, "colorBgCurrent", colorBgCurrent);
    engine::Field(v, "spIcon", spIcon);
    engine::Field(v, "iconAnimation", iconAnimation);
    engine::Field(v, "button", button);
    engine::Field(v, "level", level);
}

void LevelCellView::Awake() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnLevelButtonClick(); });
}

void LevelCellView::SetData(const LevelData* data, int32_t idCell) {
    ID = idCell;
    if (engine::Object* c = container.Get()) c->SetActive(data != nullptr);
    engine::Button* tap = button.Get();
    // Reset before the early return, so a cell emptied after showing a locked level does not keep
    // its disabled state.
    if (tap) tap->interactable = true;
    if (!data) return;
    level = data->level;
    if (engine::Text* t = itemLevelIdText.Get()) {
        // The text is moved out to keep its buffer, edited, and moved back; t->text must not be
        // read in between.
        std::string text = std::move(t->text);
        AssignNumbered(text, "", level);
        t->text = std::move(text);
    }
    if (tap) {
        // The name is edited as a copy and SetName runs only when the number has changed.
        std::string name = tap->object().name();
        AssignNumbered(name, "ButtonLevel", level);
        if (name != tap->object().name()) tap->object().SetName(std::move(name));
    }
    const int32_t highest = DataManager::GetHighestLevel();
    // With highest level 5, levels 1 to 4 are passed, 5 is current and 6 onwards are locked.
    LevelLook look = level < highest ? LevelLook::Passed : level == highest ? LevelLook::Current : LevelLook::Locked;
    // The last level stays the highest unlocked one after it is won: it shows as passed then.
    if (level == DataManager::GetMaxLevelPass()) look = LevelLook::Passed;
    ApplyLook(look);
    // Decided by the level number and not by the look, so the last level can still be replayed
    // once it shows as passed.
    if (tap) tap->interactable = level <= highest;
}

void LevelCellView::ApplyLook(LevelLook look) {
    look_ = look;
    struct Style {
        engine::Color bg, text;
        const SpritePtr* icon;
    };
    // The icon is held as a pointer to the member, which avoids copying a shared_ptr; the style
    // must not outlive this call.
    const Style s = look == LevelLook::Passed    ? Style{colorBgNormal, colorTextNormal, &spritePass}
                    : look == LevelLook::Current ? Style{colorBgCurrent, colorTextCurrent, &spriteCurrent}
                                                 : Style{colorBgLock, colorTextLock, &spriteLock};
    if (engine::Image* bg = bgImage.Get()) bg->color = s.bg;
    if (engine::Text* t = itemLevelIdText.Get()) t->color = s.text;
    if (engine::Image* icon = spIcon.Get()) {
        if (icon->sprite != *s.icon) icon->SetSprite(*s.icon);
    }
    if (Swing* anim = iconAnimation.Get()) anim->SetEnabled(look == LevelLook::Current);
}

void LevelCellView::OnLevelButtonClick() {
    // The button's state dates from the last SetData, so the stored progress is read afresh here.
    if (DataManager::GetHighestLevel() < level) return;
    GameManager* gm = GameManager::Instance();
    // ShowGamePlay takes no level number, so the choice has to be stored before that call.
    gm->currentLevel = level;
    if (ViewController* vc = gm->GetViewController()) vc->ShowGamePlay();
}
