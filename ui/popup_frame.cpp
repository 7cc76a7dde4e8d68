/*
 * Builds the shared skeleton of a popup and hands back its root, container and content, so a
 * builder such as BuildRatePopup adds only its own component and widgets.
 */
#include "ui/popup_frame.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace screens {

PopupParts PopupFrame(const Kit& kit, engine::Object* parent, const std::string& name, const std::string& title,
                      Vec2 pos) {
    const ui_art::UiArt& art = kit.art();
    PopupParts parts;
    parts.root = kit.Fill(name, parent);
    // Inactive before anything is added, so components put on the root later have their fields set
    // before they wake.
    parts.root->SetActive(false);
    engine::Image* dim = kit.Backdrop("Dim", parts.root, art.white, ui_art::kInk.WithAlpha(0.6f));
    dim->raycastTarget = true;

    parts.container = kit.Element("Container", parts.root, kCenter, pos, kPanelSize);
    kit.Sliced("Panel", parts.container, art.panel, ui_art::UiArt::kPanelBorder, kCenter, {}, kPanelSize);
    // Made between the panel and the ribbon because siblings draw in creation order.
    parts.content = kit.Fill("Content", parts.container);
    engine::Image* ribbon = kit.Picture("Ribbon", parts.container, art.ribbon, kTop, {0, 95});
    LabelStyle style;
    style.outlineWidth = 5;
    style.outline = ui_art::kRibbonFold;
    kit.Label("Title", &ribbon->object(), title, 64, kCenter, {0, 14}, {600, 100}, style);
    return parts;
}

}  // namespace screens
