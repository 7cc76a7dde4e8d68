// The game's button: the click sound before the screens' own handlers, and the pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "tests/ui/screens_fixture.h"
#include "ui/base_button.h"

namespace screens_test {
namespace {

// Drives a bare button built in code, and the HUD's real ones, through the fixture's taps and
// frames. Order and sound are judged from the traced log lines, the pulse from the button's x
// scale after a fixed number of frames. SetUp turns on the audio trace first, because the counts
// depend on it.
class BaseButtonTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Log::EnableTrace("audio");
        Frames(1);
        engine::Object* o = runtime().scene().CreateObject("ButtonTest", &views().object());
        o->AddComponent<engine::RectTransform>()->Pin({0.5f, 0.5f}, {0, 0}, {300, 150});
        o->AddComponent<engine::Image>();
        button = o->AddComponent<BaseButton>();
    }
    float ScaleNow() const { return button->object().transform().localScale().x; }
    BaseButton* button = nullptr;
};

TEST_F(BaseButtonTest, EveryClickSoundsBeforeTheScreensHandler) {
    int soundsAtHandler = -1;
    // Counting inside the handler proves the order: 1 means the sound was already logged, 0 that
    // it was not, and -1 that the handler never ran.
    button->onClick.AddListener([&] { soundsAtHandler = Count("audio play ui_click"); });
    ASSERT_TRUE(Tap("ButtonTest"));
    EXPECT_EQ(soundsAtHandler, 1);
    ASSERT_TRUE(Tap("ButtonTest"));
    EXPECT_EQ(Count("audio play ui_click"), 2);
}

TEST_F(BaseButtonTest, TheHudsButtonsSoundBeforeTheyAct) {
    ASSERT_TRUE(Play());
    engine::Log::EnableTrace("audio,ads");
    ASSERT_TRUE(Tap("ButtonHint"));
    std::vector<std::string> lines;
    for (const auto& l : log_.lines()) {
        if (l.message.find("ui_click") != std::string::npos || l.message.find("ShowRewarded") != std::string::npos) {
            // Cuts off the volume part so that the comparison is exact. A message without it is
            // kept whole, since find then returns npos.
            lines.push_back(l.message.substr(0, l.message.find(" volume")));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"audio play ui_click", "PrivateAdManager.ShowRewarded"}));
}

TEST_F(BaseButtonTest, APulseGrowsAndShrinksOnceAndIgnoresARepeat) {
    button->PlayEffect();
    EXPECT_TRUE(button->isEffect);
    // Nine frames of 1/60 s make 0.15 s, the moment of the peak.
    Frames(9);
    EXPECT_NEAR(ScaleNow(), 1.1f, 1e-4) << "up in 0.15 s";
    // Called at the peak, so the pulse must still end 18 frames after the first call.
    button->PlayEffect();  // ignored: the pulse does not start over
    Frames(9);
    EXPECT_NEAR(ScaleNow(), 1.0f, 1e-4) << "and back in another 0.15 s";
    EXPECT_FALSE(button->isEffect);
    Frames(20);
    EXPECT_NEAR(ScaleNow(), 1.0f, 1e-4);
}

}  // namespace
}  // namespace screens_test
