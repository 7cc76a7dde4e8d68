/*
 * Checks how a camera maps world points to screen pixels and back, and which camera is picked as
 * the main one. World y grows upward while screen y grows downward from the top left corner, so
 * the expected values flip its sign. Cameras live in the fixture's own runtime, but the screen
 * size is shared static state.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // One test changes the size to 400 by 800; without the reset, the default size that others
    // count on would be gone.
    void SetUp() override { Screen::Reset(); }
    Camera* MakeCamera(const char* name, Vec3 at = {0, 0, -10}) {
        Object* o = runtime.scene().CreateObject(name);
        o->transform().SetPosition(at);
        return o->AddComponent<Camera>();
    }
    Runtime runtime;
};

TEST_F(CameraTest, DefaultViewPutsTheOriginAtTheCentreWithYUp) {
    Camera* cam = MakeCamera("Cam");
    // 960 pixels show 10 world units: 96 pixels a unit.
    const Vec2 s = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_FLOAT_EQ(s.x, 270 + 96);
    EXPECT_FLOAT_EQ(s.y, 480 - 96);
    EXPECT_EQ(cam->pixelWidth(), 540);
    EXPECT_EQ(cam->pixelHeight(), 960);
}

TEST_F(CameraTest, MovedCameraOfAnotherSizeRoundTrips) {
    Screen::SetSize(400, 800);
    Camera* cam = MakeCamera("Cam", {3, -2, -10});
    cam->orthographicSize = 8;  // 800 px for 16 units: 50 px a unit
    const Vec3 topLeft = cam->ScreenToWorldPoint({0, 0});
    // At 50 pixels a unit, 400 pixels are 8 units wide, so the left edge lies 4 units left of the
    // camera's x of 3, at -1. The top lies 8 above -2, at 6.
    EXPECT_FLOAT_EQ(topLeft.x, 3 - 4);
    EXPECT_FLOAT_EQ(topLeft.y, -2 + 8);
    EXPECT_FLOAT_EQ(topLeft.z, 0);
    const Vec2 screenPoints[] = {{0, 0}, {400, 800}, {123.5f, 77.25f}, {200, 400}};
    for (Vec2 p : screenPoints) {
        const Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    cam->transform().SetRotation(30);
    const Vec3 w{5.5f, 1.25f, 0};
    const Vec3 again = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
    EXPECT_NEAR(again.x, w.x, 1e-4f);
    EXPECT_NEAR(again.y, w.y, 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged");
    EXPECT_EQ(Camera::main(), first);
    // The tagged camera was made second, so it can win only by its tag, not by its place in the
    // scene.
    tagged->object().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->object().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    runtime.scene().DestroyImmediate(&first->object());
    // The only camera left is the tagged one, which is inactive, so there is none to return.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
