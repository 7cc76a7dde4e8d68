/*
 * Checks which UI objects a screen point hits, in what order, and what a tap there then does. Each
 * test builds boxes or buttons on a 1080 × 1920 screen, changes the tree or its flags and asks
 * about the point again. Layout positions count y upwards from the anchor, while hit points count
 * y downwards from the top of the screen. Hits are compared by object name, so names within a test
 * must differ.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class RaycastTest : public UITest {
protected:
    /// Names of the hit objects at `p`, topmost first.
    std::vector<std::string> Hits(Vec2 p) {
        std::vector<std::string> names;
        for (const UIRaycastResult& r : UI::RaycastAll(p)) names.push_back(r.object->name());
        return names;
    }
    using Names = std::vector<std::string>;
};

// A child lies above its parent and a later sibling above an earlier one. Later spans x 790 to 890
// and Panel ends at 740, so they share no point.
TEST_F(RaycastTest, TopmostFirstWithinACanvas) {
    Image* back = Box("Back", nullptr, {0.5f, 0.5f}, {}, {1080, 1920});
    Image* panel = Box("Panel", nullptr, {0.5f, 0.5f}, {}, {400, 400});
    Box("Label", &panel->object(), {0.5f, 0.5f}, {}, {100, 100});
    Box("Later", nullptr, {0.5f, 0.5f}, {300, 0}, {100, 100});
    const Vec2 centre{540, 960};
    EXPECT_EQ(Hits(centre), (Names{"Label", "Panel", "Back"}));
    EXPECT_EQ(Hits({540 + 300, 960}), (Names{"Later", "Back"}));
    EXPECT_EQ(Hits({5, 5}), (Names{"Back"}));
    EXPECT_TRUE(UI::IsPointerOverUI({5, 5}));

    // What takes no hits: an image without raycastTarget, a disabled graphic, an inactive object
    // (with everything below it).
    panel->object().FindChild("Label")->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(Hits(centre), (Names{"Panel", "Back"}));
    panel->SetEnabled(false);
    EXPECT_EQ(Hits(centre), (Names{"Back"}));
    panel->SetEnabled(true);
    // Label takes hits again here, so its absence from the next result comes from its inactive
    // parent and not from its own flag.
    panel->object().FindChild("Label")->GetComponent<Image>()->raycastTarget = true;
    panel->object().SetActive(false);
    EXPECT_EQ(Hits(centre), (Names{"Back"}));
    back->object().SetActive(false);
    EXPECT_TRUE(Hits(centre).empty());
    EXPECT_FALSE(UI::IsPointerOverUI(centre));
}

// The boxes cover the same spot, so canvas order alone decides: the higher sortingOrder comes
// first, and of the two canvases with order 5 the later one wins. Base is on the fixture's own
// canvas, which ranks between 5 and -1.
TEST_F(RaycastTest, CanvasOrderDecidesAcrossCanvases) {
    Box("Base", nullptr, {0.5f, 0.5f}, {}, {200, 200});
    Canvas* high = MakeCanvas("High", 5);
    Canvas* highLater = MakeCanvas("HighLater", 5);
    Canvas* top = MakeCanvas("NoInput", 10);
    top->receivesInput = false;
    Canvas* low = MakeCanvas("Low", -1);
    Box("InHigh", &high->object(), {0.5f, 0.5f}, {}, {200, 200});
    Box("InHighLater", &highLater->object(), {0.5f, 0.5f}, {}, {200, 200});
    Box("InNoInput", &top->object(), {0.5f, 0.5f}, {}, {200, 200});
    Box("InLow", &low->object(), {0.5f, 0.5f}, {}, {200, 200});
    EXPECT_EQ(Hits({540, 960}), (Names{"InHighLater", "InHigh", "Base", "InLow"}));

    UIRaycastResult hit;
    ASSERT_TRUE(UI::RaycastTop({540, 960}, hit));
    EXPECT_EQ(hit.canvas, highLater);
    // Re-ordering takes effect at once; a disabled canvas drops out.
    low->sortingOrder = 7;
    highLater->SetEnabled(false);
    EXPECT_EQ(Hits({540, 960}), (Names{"InLow", "InHigh", "Base"}));
}

TEST_F(RaycastTest, NestedCanvasIsLaidOutAsAPlainElement) {
    // Frame is pinned by its bottom left corner and spans 100 to 300 both ways from the screen's
    // bottom left. InInner is centred in it at 200, 200. It is just 20 wide, so a nested canvas
    // laid out over the whole screen would put it near 540, 960 and miss the point.
    Image* frame = Box("Frame", nullptr, {0, 0}, {100, 100}, {200, 200});
    Object* inner = runtime.scene().CreateObject("Inner", &frame->object());
    inner->AddComponent<RectTransform>()->Stretch();
    inner->AddComponent<Canvas>()->sortingOrder = 99;
    Box("InInner", inner, {0.5f, 0.5f}, {}, {20, 20});
    EXPECT_EQ(Hits({200, 1920 - 200}), (Names{"InInner", "Frame"}));
}

/// Back button under a popup: a CanvasGroup holding a dimmer and an OK button over the same spot.
class PopupOverButtonTest : public UITest {
protected:
    // Back is made first, so the later popup lies over it. Both buttons share the screen centre
    // that TapCentre uses. Building here needs UITest's canvas to exist once its own constructor
    // has run, since SetUp comes later.
    PopupOverButtonTest() {
        back = MakeButton("Back", nullptr, {}, {300, 150}, &backClicks);
        popup = Group("Popup");
        Box("Dim", &popup->object(), {0.5f, 0.5f}, {}, {1080, 1920}, {0, 0, 0, 0.5f});
        ok = MakeButton("Ok", &popup->object(), {}, {200, 100}, &okClicks);
    }
    void TapCentre() {
        Down({540, 960});
        Up({540, 960});
    }
    Button* back = nullptr;
    Button* ok = nullptr;
    CanvasGroup* popup = nullptr;
    int backClicks = 0, okClicks = 0;
};

TEST_F(PopupOverButtonTest, GroupRaycastAndInteractableFlags) {
    struct Case {
        bool blocksRaycasts, interactable;
        const char* topmost;
        int okClicks, backClicks;
    };
    const Case cases[] = {
        {true, true, "Ok", 1, 0},
        // Not interactable: the popup still takes the pointer, so neither button reacts.
        {true, false, "Ok", 0, 0},
        // Not blocking: the pointer passes through the whole popup to the button below.
        {false, true, "Back", 0, 1},
        {false, false, "Back", 0, 1},
    };
    for (const Case& c : cases) {
        popup->blocksRaycasts = c.blocksRaycasts;
        popup->interactable = c.interactable;
        okClicks = backClicks = 0;
        UIRaycastResult hit;
        ASSERT_TRUE(UI::RaycastTop({540, 960}, hit));
        EXPECT_EQ(hit.object->name(), c.topmost) << c.blocksRaycasts << c.interactable;
        TapCentre();
        EXPECT_EQ(okClicks, c.okClicks) << c.blocksRaycasts << c.interactable;
        EXPECT_EQ(backClicks, c.backClicks) << c.blocksRaycasts << c.interactable;
    }
}

// Alpha multiplies down the tree, 0.5 × 0.5 = 0.25, while interactable needs both groups to agree,
// so the inner true cannot undo the popup's false.
TEST_F(PopupOverButtonTest, GroupsCombineDownTheTree) {
    CanvasGroup* inner = ok->object().AddComponent<CanvasGroup>();
    popup->alpha = 0.5f;
    inner->alpha = 0.5f;
    inner->interactable = true;
    popup->interactable = false;
    UIGroupState s = CanvasGroup::StateAt(ok->object());
    EXPECT_FLOAT_EQ(s.alpha, 0.25f);
    EXPECT_FALSE(s.interactable);
    EXPECT_FALSE(ok->IsInteractable());
    // A group that ignores its parents starts afresh.
    inner->ignoreParentGroups = true;
    // The earlier answer in s is out of date, so the state is asked for again. Now the inner group
    // alone counts.
    s = CanvasGroup::StateAt(ok->object());
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_TRUE(ok->IsInteractable());
    // A disabled group counts for nothing.
    inner->ignoreParentGroups = false;
    popup->SetEnabled(false);
    EXPECT_TRUE(ok->IsInteractable());
}

// IsInteractable must be right straight after a change to the tree or a flag, so it is asked with
// no frame in between. The tint follows in a frame and is read after Frame().
TEST_F(PopupOverButtonTest, TheGroupsAboveAButtonAreFoundAgainWhenTheTreeChanges) {
    popup->interactable = false;
    Frame();
    Graphic* look = ok->targetGraphic.Get();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->tint(), ok->disabledColor);
    // Out of the popup and back.
    ok->object().SetParent(&canvas->object(), false);
    Frame();
    EXPECT_EQ(look->tint(), ok->normalColor);
    ok->object().SetParent(&popup->object(), false);
    EXPECT_FALSE(ok->IsInteractable());
    popup->interactable = true;
    EXPECT_TRUE(ok->IsInteractable());
    // A group added above it later, then going.
    CanvasGroup* top = canvas->object().AddComponent<CanvasGroup>();
    top->interactable = false;
    EXPECT_FALSE(ok->IsInteractable());
    Frame();
    EXPECT_EQ(look->tint(), ok->disabledColor);
    runtime.scene().DestroyImmediate(top);
    EXPECT_TRUE(ok->IsInteractable());
    // A group whose element goes no longer counts.
    CanvasGroup* panel = Group("Panel", &popup->object());
    panel->interactable = false;
    ok->object().SetParent(&panel->object(), false);
    EXPECT_FALSE(ok->IsInteractable());
    // Ok stays below Panel and the group's flag is still false; losing the RectTransform is what
    // ends the group's effect.
    runtime.scene().DestroyImmediate(RectTransform::Of(panel->object()));
    EXPECT_TRUE(ok->IsInteractable());
    Frame();
    EXPECT_EQ(look->tint(), ok->normalColor);
}

// A button is found when it is active, interactable and topmost at its place. Causes of failure
// are set one at a time and undone before the next, so a null result has a single reason.
TEST_F(PopupOverButtonTest, FindTappableOnlyWhatAFingerCouldReach) {
    popup->object().SetActive(false);
    EXPECT_EQ(UI::FindTappable("Back"), back);
    EXPECT_EQ(UI::FindTappable("Ok"), nullptr) << "inactive";
    EXPECT_EQ(UI::FindTappable("Nope"), nullptr);

    popup->object().SetActive(true);
    EXPECT_EQ(UI::FindTappable("Ok"), ok);
    EXPECT_EQ(UI::FindTappable("Back"), nullptr) << "covered by the popup";
    popup->blocksRaycasts = false;
    EXPECT_EQ(UI::FindTappable("Back"), back) << "the popup lets the pointer through";
    EXPECT_EQ(UI::FindTappable("Ok"), nullptr) << "the popup takes no hits";
    popup->blocksRaycasts = true;
    popup->interactable = false;
    EXPECT_EQ(UI::FindTappable("Ok"), nullptr) << "not interactable";

    popup->interactable = true;
    canvas->receivesInput = false;
    EXPECT_EQ(UI::FindTappable("Ok"), nullptr) << "canvas takes no input";
    canvas->receivesInput = true;

    ASSERT_TRUE(UI::Tap(*ok));
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(ok->isPressed());
    ok->interactable = false;
    EXPECT_FALSE(UI::Tap(*ok));
    EXPECT_EQ(okClicks, 1);
}

TEST_F(RaycastTest, ScrollListMasksHitsToItsViewport) {
    Image* viewport = Box("Viewport", nullptr, {0.5f, 0.5f}, {}, {400, 400});
    // With its graphic taking no hits, the Viewport found further down must come from the
    // ScrollList.
    viewport->raycastTarget = false;
    ScrollList* list = viewport->object().AddComponent<ScrollList>();
    // Content below the viewport's bottom edge.
    Box("Row", list->content.Get(), {0.5f, 1}, {0, -500}, {400, 100});
    // The viewport spans y 760 to 1160, so y 1260 lies 100 below its bottom edge, where the mask
    // cuts the row off.
    const Vec2 rowCentre{540, 760 + 500};
    EXPECT_TRUE(Hits(rowCentre).empty());
    list->mask = false;
    EXPECT_EQ(Hits(rowCentre), (Names{"Row"}));
    // The viewport itself takes the pointer (for drags in gaps) even without a target graphic.
    EXPECT_EQ(Hits({540, 960}), (Names{"Viewport"}));
    UIRaycastResult hit;
    ASSERT_TRUE(UI::RaycastTop({540, 960}, hit));
    // The list itself took this hit, so graphic is null and code that reads it must check first.
    EXPECT_EQ(hit.graphic, nullptr);
    EXPECT_EQ(UI::DragTargetOf(hit), list);
}

}  // namespace
}  // namespace engine::testing
