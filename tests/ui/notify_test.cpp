// The toast: its rise and fade, the callback at its end, and requests dropped while it shows.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "tests/ui/screens_fixture.h"

namespace screens_test {
namespace {

class NotifyTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(Play());
    }
    Notify& toast() const { return *views().notify; }
    float Y() const { return toast().container->transform().localPosition().y; }
    float Alpha() const { return toast()._canvasGroup->alpha; }
    bool Visible() const { return toast().container->activeInHierarchy(); }
};

TEST_F(NotifyTest, RisesStaysOpaqueForHalfItsTimeThenFadesAndCallsBack) {
    int calls = 0;
    views().ShowNotify("Hello", [&] { ++calls; });
    // Hidden at start-up before it ever woke, the toast takes its resting place as it first shows.
    const float y0 = toast().initYPosition;
    EXPECT_TRUE(Visible());
    EXPECT_EQ(toast().txtNotify->text, "Hello");
    EXPECT_FLOAT_EQ(Y(), y0 - 100) << "starts half the rise below its place";
    Frames(24);
    EXPECT_NEAR(Y(), y0 + 50, 0.01f) << "linear: half way up at half time";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Frames(12);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Frames(12);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toast().isShow);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "ready for the next toast";
    EXPECT_NEAR(Y(), y0 + 200, 0.01f);
}

TEST_F(NotifyTest, RequestsWhileShowingAreDroppedEvenFromTheCallback) {
    int dropped = 0;
    views().ShowNotify("First", [&] { views().ShowNotify("From the callback", [&] { ++dropped; }); });
    views().ShowNotify("Second", [&] { ++dropped; });
    EXPECT_EQ(toast().txtNotify->text, "First");
    Frames(60);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(toast().txtNotify->text, "First");
    EXPECT_EQ(dropped, 0);
    views().ShowNotify("Later", nullptr);
    EXPECT_TRUE(Visible());
}

}  // namespace
}  // namespace screens_test
