// The panel a watched run shows over everything while the level file being edited does not load.
#include "ui/screen_builders.h"
#include "ui/screen_kit.h"

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace screens {

engine::Object* BuildLoadErrors(const Kit& kit, engine::Object* canvas, std::vector<engine::Text*>& lines) {
    // Built last, so it draws over the ads too: a designer must see why the saved file did not load.
    constexpr int kLines = 8;
    constexpr float kLineHeight = 58;
    engine::Object* panel = kit.Element("LoadErrors", canvas, kTop, {0, -260}, {1040, kLineHeight * (kLines + 1) + 40});
    kit.Sliced("Panel", panel, kit.art().toast, ui_art::UiArt::kToastBorder, kCenter, {},
               {1040, kLineHeight * (kLines + 1) + 40});
    LabelStyle title;
    title.color = engine::Color::Hex(0xFF6B6B);
    title.outlineWidth = 0;
    kit.Label("Title", panel, "The level file did not load; still playing its last good copy", 34, kTop,
              {0, -20 - kLineHeight / 2}, {1000, kLineHeight}, title);
    LabelStyle line;
    line.outlineWidth = 0;
    line.alignment = engine::TextAnchor::MiddleLeft;
    for (int i = 0; i < kLines; ++i) {
        lines.push_back(kit.Label("Line" + std::to_string(i), panel, "", 26, kTop,
                                  {0, -20 - kLineHeight * (i + 1.5f)}, {1000, kLineHeight}, line));
    }
    return panel;
}

}  // namespace screens
