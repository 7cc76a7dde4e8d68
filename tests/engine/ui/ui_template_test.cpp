// Screens built from JSON templates: every UI field is reachable by name.
#include "engine/assets/template_loader.h"
#include "engine/ui/register_ui_components.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Follows one screen from JSON text to a template and from there to live objects, which are the
// ones checked. Object paths in the JSON, such as Popup/Play, start below the root, just as they
// do for FindChild.
TEST(UITemplate, ScreenFromJsonLaysOutAndWires) {
    // The component types must be registered before BuildTemplate, which looks them up by the
    // names in the JSON.
    RegisterUIComponents();
    Log::SetStdout(false);
    const TemplateResult t = BuildTemplate(nlohmann::json::parse(R"({"name": "Menu",
        "components": [{"type": "Canvas", "sortingOrder": 3, "scaleMode": "MatchWidthOrHeight",
                        "matchWidthOrHeight": 1}],
        "children": [
          {"name": "Popup",
           "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -200]},
                          {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": true}],
           "children": [
             {"name": "Bar",
              "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                              "anchoredPosition": [10, -20], "sizeDelta": [300, 40]},
                             {"type": "Image", "color": "#FF0000", "imageType": "Filled", "fillMethod": "Radial360",
                              "fillOrigin": "Top", "fillAmount": 0.25, "fillClockwise": false,
                              "raycastTarget": false}]},
             {"name": "Play",
              "components": [{"type": "Image", "sliceBorder": 12, "sliceScale": 2, "imageType": "Sliced"},
                             {"type": "Button", "targetGraphic": "Popup/Play", "pressedScale": 0.9,
                              "pressedColor": "#808080"}]},
             {"name": "Music", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": false, "graphic": "Popup/Play"}]},
             {"name": "List", "components": [{"type": "ScrollList", "rowTemplate": "Popup/Play", "columns": 4,
                                              "spacing": [8, 10], "movement": "Clamped", "bufferRows": 2,
                                              "mask": false}]}]}]})"),
                                            "Menu.json");
    // Output is turned back on before the ASSERT, because a failed ASSERT leaves the test at once
    // and would keep the log silent for the tests after it.
    Log::SetStdout(true);
    ASSERT_TRUE(t.ok()) << t.errors[0];

    Runtime runtime;
    Screen::SetSize(1080, 1920);
    Object* menu = runtime.scene().Instantiate(*t.root);
    Canvas* canvas = menu->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_EQ(canvas->scaleMode, CanvasScaleMode::MatchWidthOrHeight);
    Object* popup = menu->FindChild("Popup");
    // Stretched anchors add sizeDelta to the parent's size: 1080 - 100 = 980 and 1920 - 200 =
    // 1720. The loss is shared by both sides, so the corner is at 50, 100.
    EXPECT_EQ(RectTransform::Of(*popup)->GetScreenRect(), (UIRect{50, 100, 980, 1720}));
    EXPECT_FALSE(popup->GetComponent<CanvasGroup>()->interactable);

    Object* bar = menu->FindChild("Popup/Bar");
    // Anchor and pivot are the top left corner, so the bar starts at 50 + 10 = 60 and 100 + 20 =
    // 120. anchoredPosition counts y upwards, hence the -20 in the JSON.
    EXPECT_EQ(RectTransform::Of(*bar)->GetScreenRect(), (UIRect{60, 120, 300, 40}));
    const Image* fill = bar->GetComponent<Image>();
    EXPECT_EQ(fill->color, Color(1, 0, 0, 1));
    EXPECT_EQ(fill->imageType, ImageType::Filled);
    EXPECT_EQ(fill->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(fill->fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    EXPECT_FALSE(fill->fillClockwise);
    EXPECT_FALSE(fill->raycastTarget);

    Object* play = menu->FindChild("Popup/Play");
    const Button* button = play->GetComponent<Button>();
    // The path names an object, and the reference resolves to the Image on it. It points into the
    // copy made by Instantiate, not at the template's Image.
    EXPECT_EQ(button->targetGraphic.Get(), play->GetComponent<Image>());
    EXPECT_FLOAT_EQ(button->pressedScale, 0.9f);
    EXPECT_EQ(play->GetComponent<Image>()->imageType, ImageType::Sliced);
    EXPECT_FLOAT_EQ(play->GetComponent<Image>()->sliceScale, 2);
    const Toggle* toggle = menu->FindChild("Popup/Music")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(toggle->graphic.Get(), play->GetComponent<Image>());
    EXPECT_FALSE(play->GetComponent<Image>()->enabled()) << "the toggle starts off and hides its check";

    const ScrollList* list = menu->FindChild("Popup/List")->GetComponent<ScrollList>();
    // The same path gives the object itself here, as rowTemplate refers to an Object.
    EXPECT_EQ(list->rowTemplate.Get(), play);
    EXPECT_EQ(list->columns, 4);
    EXPECT_EQ(list->spacing, Vec2(8, 10));
    EXPECT_EQ(list->movement, ScrollMovement::Clamped);
    EXPECT_EQ(list->bufferRows, 2);
    EXPECT_FALSE(list->mask);
    EXPECT_NE(list->content.Get(), nullptr);
    // The screen size is static and would otherwise carry over to tests that run later in this
    // process.
    Screen::Reset();
}

}  // namespace
}  // namespace engine::testing
