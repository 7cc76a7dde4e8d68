// The restart fade's timeline and the camera fit to narrow screens.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "game/game_controller.h"
#include "tests/ui/screens_fixture.h"
#include "ui/camera_scale.h"
#include "ui/fade_scene.h"
#include "tests/support/case_name.h"

namespace screens_test {
namespace {

// Covers two separate pieces of screen behaviour. The fade runs inside the full game fixture and
// is sampled at its start, middle and end; the camera fit runs in a bare runtime, one screen size
// per case. The camera cases change the global screen size, which has to be reset after each of
// them.
class FadeSceneTest : public ScreensFixture {};

TEST_F(FadeSceneTest, ShowsOpaqueFadesOutInHalfASecondAndHides) {
    ASSERT_TRUE(Play());
    FadeScene& fade = *controller().fadeScene;
    EXPECT_FALSE(fade.object().activeSelf());
    bool done = false;
    fade.Fade([&] { done = true; });
    EXPECT_TRUE(fade.object().activeSelf());
    EXPECT_EQ(fade.render->color.a, 1);
    // Fifteen frames are a quarter of a second, half of the fade, so alpha must lie strictly
    // between its ends.
    Frames(15);
    EXPECT_GT(fade.render->color.a, 0);
    EXPECT_LT(fade.render->color.a, 1);
    Frames(15);
    EXPECT_FALSE(fade.object().activeSelf());
    EXPECT_EQ(fade.render->color.a, 1) << "opaque again for the next restart";
    EXPECT_TRUE(done);
}

struct ScreenCase {
    const char* name;
    int width, height;
    float size;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class CameraScaleTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    void TearDown() override { engine::Screen::Reset(); }
};

// The expected size keeps the design's visible width: 10.8 times the design aspect 0.5625, divided
// by the screen's aspect. For 1080 by 2340 that is 10.8 * 0.5625 / 0.4615 = 13.1625.
TEST_P(CameraScaleTest, WidensTheViewOnlyForScreensNarrowerThanTheDesign) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::Runtime runtime;
    engine::Object* o = runtime.scene().CreateObject("Main Camera");
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographicSize = 10.8f;
    o->AddComponent<CameraScale>();
    runtime.Frame(1.0 / 60.0);
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4);
}

// The half-size phone shows that only the aspect counts, and the tablet, at 0.75, that a wider
// screen leaves the size alone.
INSTANTIATE_TEST_SUITE_P(Screens, CameraScaleTest,
                         ::testing::Values(ScreenCase{"Design", 1080, 1920, 10.8f},
                                           ScreenCase{"TallPhone", 1080, 2340, 13.1625f},
                                           ScreenCase{"TallPhoneHalfSize", 540, 1170, 13.1625f},
                                           ScreenCase{"Tablet", 1536, 2048, 10.8f}),
                         testsupport::CaseName{});

}  // namespace
}  // namespace screens_test
