// The toast's layout: a dark pill in the upper middle of the screen that lets touches through.
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "ui/gameplay/notify.h"
#include "ui/screen_builders.h"

namespace screens {

Notify* BuildNotify(const Kit& kit, engine::Object* canvas) {
    engine::Object* root = kit.Fill("Notify", canvas);
    auto* notify = root->AddComponent<Notify>();
    constexpr Vec2 kSize{760, 150};
    engine::Object* box = kit.Element("Container", root, kCenter, {0, 260}, kSize);
    auto* group = box->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    kit.Sliced("Pill", box, kit.art().toast, ui_art::UiArt::kToastBorder, kCenter, {}, kSize);
    LabelStyle style;
    style.outlineWidth = 0;
    notify->txtNotify = kit.Label("TxtNotify", box, "", 46, kCenter, {}, {660, 100}, style);
    notify->container = box;
    return notify;
}

}  // namespace screens
