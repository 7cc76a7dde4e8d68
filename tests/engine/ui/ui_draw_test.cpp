/*
 * Checks the order, colours and clipping of what the UI draws, by building small trees and
 * comparing the recorded painter calls one by one. Meshes and clip changes share one list, so an
 * index in it stands for a place in the drawing order.
 */
#include "tests/engine/ui/recording_painter.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UIDrawTest = UITest;

TEST_F(UIDrawTest, TreeOrderColoursAndGroupOpacity) {
    // Built before the popup yet expected last: the sorting order of 1 outranks creation order.
    Canvas* overlay = MakeCanvas("Overlay", 1);
    Box("Toast", &overlay->object(), {0.5f, 0.5f}, {0, 300}, {100, 100}, {0, 0, 1, 1});
    CanvasGroup* group = Group("Popup");
    Image* panel = Box("Panel", &group->object(), {0.5f, 0.5f}, {}, {400, 400}, {1, 0, 0, 1});
    Box("Label", &panel->object(), {0.5f, 0.5f}, {}, {100, 100}, {0, 1, 0, 0.5f});
    Box("Base", nullptr, {0, 0}, {0, 0}, {10, 10});  // after the popup: drawn over it

    auto calls = DrawUI();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].rect, (UIRect{340, 760, 400, 400}));  // Panel first, then its child
    EXPECT_EQ(calls[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(calls[2].rect, (UIRect{0, 1910, 10, 10}));
    EXPECT_EQ(calls[3].color, Color(0, 0, 1, 1)) << "the higher canvas last";

    group->alpha = 0.5f;
    panel->SetTint({0.5f, 0.5f, 0.5f, 1});
    calls = DrawUI();
    // The tint darkens the panel alone, while the group's alpha reaches its child too: the label
    // keeps its full green and goes from 0.5 to 0.25 opacity.
    EXPECT_EQ(calls[0].color, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(calls[1].color, Color(0, 1, 0, 0.25f));
    group->alpha = 0;
    // Base and Toast remain, as they lie outside the group.
    EXPECT_EQ(DrawUI().size(), 2u) << "a transparent group draws nothing";
}

TEST_F(UIDrawTest, MaskingListClipsItsChildren) {
    Image* viewport = Box("Viewport", nullptr, {0.5f, 0.5f}, {}, {400, 400});
    ScrollList* list = viewport->object().AddComponent<ScrollList>();
    Box("Row", list->content.Get(), {0.5f, 1}, {0, -50}, {400, 100});
    Box("After", nullptr, {0, 0}, {0, 0}, {10, 10});
    const auto calls = DrawUI();
    // Expected sequence: viewport image, clip set, row, clip lifted, the box after the list.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_FALSE(calls[0].clip);  // the viewport's own image is not clipped by itself
    EXPECT_TRUE(calls[1].clip);
    EXPECT_EQ(calls[1].rect, (UIRect{340, 760, 400, 400}));
    EXPECT_FALSE(calls[2].clip);
    EXPECT_TRUE(calls[3].clip);
    EXPECT_EQ(calls[3].rect, UIRect{}) << "lifted after the list";
    EXPECT_FALSE(calls[4].clip);
}

}  // namespace
}  // namespace engine::testing
