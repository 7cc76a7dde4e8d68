/*
 * Drives a button and a toggle with pointer events at fixed positions and checks clicks, pressed
 * look, listeners and the toggle's check mark. A click takes a press and a release on the same
 * button, and what happens in between changes only the look. The tests also cover the disabled
 * state and listener lists that change while they are being called.
 */
#include "engine/ui/button.h"

#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class ButtonTest : public UITest {
protected:
    ButtonTest() { button = MakeButton("Play", nullptr, {}, {300, 150}, &clicks); }
    Button* button = nullptr;
    int clicks = 0;
};

constexpr Vec2 kOn{540, 960};
constexpr Vec2 kOff{100, 100};
// Half the width is 150, so 140 from the centre is inside the button at rest, though outside it
// while a press shrinks it to a half width of 138.
constexpr Vec2 kEdge{540 + 140, 960};  // inside, near the right edge

TEST_F(ButtonTest, ClickOnlyWhenReleasedOverTheButtonItPressed) {
    struct Step {
        PointerEventType type;
        Vec2 at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    };
    using enum PointerEventType;
    const Case cases[] = {
        {"tap", {{Down, kOn}, {Up, kOn}}, 1},
        {"press, hold, release", {{Down, kOn}, {Move, kEdge}, {Move, kOn}, {Up, kOn}}, 1},
        {"released outside", {{Down, kOn}, {Move, kOff}, {Up, kOff}}, 0},
        {"slid out and back in", {{Down, kOn}, {Move, kOff}, {Move, kOn}, {Up, kOn}}, 1},
        {"pressed outside, released on it", {{Down, kOff}, {Move, kOn}, {Up, kOn}}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one button, so the count starts again for each, and each ends with a
        // release so that no press carries over.
        clicks = 0;
        for (const Step& s : c.steps) Send(s.type, s.at);
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(button->isPressed()) << c.what;
    }
}

TEST_F(ButtonTest, PressShrinksAndTintsUntilRelease) {
    const UIRect rest = ScreenRect(*button);
    Image* image = button->object().GetComponent<Image>();
    Down(kOn);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(uiInput->pressed(), button);
    const UIRect pressed = ScreenRect(*button);
    // 300 wide at rest, 276 while pressed.
    EXPECT_NEAR(pressed.w, rest.w * 0.92f, 0.01f);
    EXPECT_NEAR(pressed.center().x, rest.center().x, 0.01f) << "shrinks about its pivot";
    EXPECT_EQ(image->tint(), button->pressedColor);
    // Sliding off shows the resting look while the press is kept.
    Move(kOff);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(ScreenRect(*button), rest);
    Move(kOn);
    EXPECT_TRUE(button->isPressed());
    Up(kOn);
    EXPECT_EQ(ScreenRect(*button), rest);
    EXPECT_EQ(image->tint(), button->normalColor);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableTakesThePointerButNeverClicks) {
    int childClicks = 0;
    // The child covers 25 units either side of the parent's centre. A pointer 140 to the left
    // therefore hits only the parent, while kOn hits the child.
    MakeButton("Child", &button->object(), {}, {50, 50}, &childClicks);
    button->interactable = false;
    Frame();
    EXPECT_EQ(button->object().GetComponent<Image>()->tint(), button->disabledColor);
    Down({540 - 140, 960});
    EXPECT_FALSE(button->isPressed());
    Up({540 - 140, 960});
    EXPECT_EQ(clicks, 0);
    // A click that began while interactable is dropped when it stops being so before the release.
    button->interactable = true;
    Down({540 - 140, 960});
    button->interactable = false;
    Up({540 - 140, 960});
    EXPECT_EQ(clicks, 0);
    // A child button on top of it still works.
    Down(kOn);
    Up(kOn);
    EXPECT_EQ(childClicks, 1);
}

TEST_F(ButtonTest, ListenersAddedDuringAClickWaitAndCopiesStartEmpty) {
    std::vector<std::string> calls;
    // Drops the fixture's own listener, so that only the ones added here are called and counted.
    button->onClick.RemoveAllListeners();
    int laterId = 0;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.AddListener([&] { calls.push_back("added"); });
        // `laterId` is captured by reference because it gets its value only after this listener is
        // added. Removing a listener during the call takes effect at once, whereas one added waits
        // for the next Invoke.
        button->onClick.RemoveListener(laterId);
    });
    laterId = button->onClick.AddListener([&] { calls.push_back("removed before its turn"); });
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // "first" and "added" are left; the other one was removed.
    EXPECT_EQ(button->onClick.listenerCount(), 2u);
    Object* copy = runtime.scene().Instantiate(button->object(), &canvas->object());
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.listenerCount(), 0u);
}

TEST_F(ButtonTest, ToggleFlipsAndShowsItsCheck) {
    Image* check = Box("Check", &button->object(), {0.5f, 0.5f}, {}, {50, 50});
    Toggle* toggle = Box("Music", nullptr, {0, 0}, {100, 100}, {100, 100})->object().AddComponent<Toggle>();
    toggle->graphic = check;
    // Sets the starting state before a listener exists; the check is hidden at once, without a
    // frame in between.
    toggle->SetIsOn(false, false);
    EXPECT_FALSE(check->enabled());
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    const Vec2 at = Centre(*toggle);
    Down(at);
    Up(at);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->enabled());
    Down(at);
    Up(at);
    // One entry for each tap, holding the new state.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check->enabled());
}

}  // namespace
}  // namespace engine::testing
