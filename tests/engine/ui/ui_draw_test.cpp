#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

/// Writes down what the UI draws: one line per mesh (its bounds and first colour) or clip change.
class RecordingPainter final : public UIPainter {
public:
    struct Call {
        bool clip;
        UIRect rect;  ///< the mesh's bounds, or the clip (zero for none)
        Color color;
    };
    std::vector<Call> calls;

    void DrawMesh(const UIMesh& mesh, Texture*) override {
        Vec2 lo = mesh.vertices()[0].position, hi = lo;
        for (const UIVertex& v : mesh.vertices()) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        calls.push_back({false, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, mesh.vertices()[0].color});
    }
    void SetClip(const UIRect* r) override { calls.push_back({true, r ? *r : UIRect{}, {}}); }
};

class UIDrawTest : public UITest {
protected:
    std::vector<RecordingPainter::Call> Draw() {
        RecordingPainter p;
        UI::Draw(p);
        return p.calls;
    }
};

TEST_F(UIDrawTest, TreeOrderColoursAndGroupOpacity) {
    Canvas* overlay = MakeCanvas("Overlay", 1);
    Box("Toast", &overlay->object(), {0.5f, 0.5f}, {0, 300}, {100, 100}, {0, 0, 1, 1});
    CanvasGroup* group = Group("Popup");
    Image* panel = Box("Panel", &group->object(), {0.5f, 0.5f}, {}, {400, 400}, {1, 0, 0, 1});
    Box("Label", &panel->object(), {0.5f, 0.5f}, {}, {100, 100}, {0, 1, 0, 0.5f});
    Box("Base", nullptr, {0, 0}, {0, 0}, {10, 10});  // after the popup: drawn over it

    auto calls = Draw();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].rect, (UIRect{340, 760, 400, 400}));  // Panel first, then its child
    EXPECT_EQ(calls[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(calls[2].rect, (UIRect{0, 1910, 10, 10}));
    EXPECT_EQ(calls[3].color, Color(0, 0, 1, 1)) << "the higher canvas last";

    group->alpha = 0.5f;
    panel->SetTint({0.5f, 0.5f, 0.5f, 1});
    calls = Draw();
    EXPECT_EQ(calls[0].color, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(calls[1].color, Color(0, 1, 0, 0.25f));
    group->alpha = 0;
    EXPECT_EQ(Draw().size(), 2u) << "a transparent group draws nothing";
}

TEST_F(UIDrawTest, MaskingListClipsItsChildren) {
    Image* viewport = Box("Viewport", nullptr, {0.5f, 0.5f}, {}, {400, 400});
    ScrollList* list = viewport->object().AddComponent<ScrollList>();
    Box("Row", list->content.Get(), {0.5f, 1}, {0, -50}, {400, 100});
    Box("After", nullptr, {0, 0}, {0, 0}, {10, 10});
    const auto calls = Draw();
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
