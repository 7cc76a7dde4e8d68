// The tween library drives UI elements: local moves shift the layout, fades reach graphics and groups.
#include "engine/tween/tween.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class UITweenTest : public UITest {
protected:
    // The runtime takes ownership of the manager; tweens is a plain pointer used to start the
    // moves.
    UITweenTest() { tweens = &runtime.AddSystem(std::make_unique<TweenManager>()); }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    TweenManager* tweens = nullptr;
};

TEST_F(UITweenTest, ToastRisesAndFades) {
    CanvasGroup* toast = Group("Toast");
    Image* box = Box("Box", &toast->object(), {0.5f, 0.5f}, {0, -100}, {300, 80});
    const float top = ScreenRect(*box).y;
    tweens->MoveLocal(box->object(), {0, 100, 0}, 0.5f);
    tweens->Fade(*toast, 0, 0.5f);
    tweens->Tint(*box, Color(1, 0, 0, 1), 0.5f);
    // The frames must outlast the 0.5 s of the three tweens, so that end values can be compared.
    RunFrames(31);
    // MoveLocal's target is absolute: y goes from -100 to 100, and rising makes the screen y
    // smaller, hence top - 200.
    EXPECT_FLOAT_EQ(ScreenRect(*box).y, top - 200) << "rose 200 canvas units";
    EXPECT_FLOAT_EQ(RectTransform::Of(box->object())->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(toast->alpha, 0);
    EXPECT_EQ(box->color, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace engine::testing
