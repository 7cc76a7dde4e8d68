#include "engine/ui/scroll_list.h"

#include <limits>

#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

/// 50 levels in rows of 250 units; records which items it filled.
class LevelSource : public ScrollListDataSource {
public:
    int count = 50;
    float rowSize = 250;
    std::vector<int> filled;

    int GetRowCount() override { return count; }
    float GetRowSize(int) override { return rowSize; }
    void FillRow(Object& view, int index) override {
        filled.push_back(index);
        view.SetName("Cell " + std::to_string(index));
    }
};

/// A source that is a component, to check the list drops it when it is destroyed.
class SourceComponent : public Component, public LevelSource {
    ENGINE_COMPONENT(SourceComponent)
};

/// A 1080 × 1000 viewport in the middle of the screen (its top at screen y 460) showing a grid of
/// four columns: 13 rows, 3250 units of content.
class ScrollListTest : public UITest {
protected:
    ScrollListTest() {
        cellTemplate = Object::CreateDetached("Cell");
        cellTemplate->AddComponent<RectTransform>();
        cellTemplate->AddComponent<Image>();
        cellTemplate->AddComponent<Button>();
        Image* viewport = Box("Viewport", nullptr, {0.5f, 0.5f}, {}, {1080, 1000});
        list = viewport->object().AddComponent<ScrollList>();
        list->rowTemplate = cellTemplate.get();
        list->columns = 4;
        list->SetDataSource(&source);
        list->ReloadData();
    }
    Object* content() const { return list->content.Get(); }
    std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }
    /// Drags from `from` by `step` pixels a frame for `frames` frames, then releases.
    void Fling(Vec2 from, Vec2 step, int frames) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(from + step * float(i));
        Up(from + step * float(frames));
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    std::unique_ptr<Object> cellTemplate;
    LevelSource source;
    ScrollList* list = nullptr;
};

TEST_F(ScrollListTest, BuildsOnlyTheRowsInViewAndRecyclesThem) {
    // Rows 0-3 touch the viewport, row 4 is the buffer: 20 cells.
    EXPECT_EQ(list->activeViewCount(), 20);
    EXPECT_EQ(list->createdViewCount(), 20);
    EXPECT_EQ(content()->childCount(), 20u);
    EXPECT_EQ(source.filled, Range(0, 20));
    EXPECT_FLOAT_EQ(list->contentHeight(), 13 * 250);
    EXPECT_FLOAT_EQ(list->maxScrollPosition(), 3250 - 1000);

    // At 2000 rows 8-11 are in view, 7 and 12 are buffers (row 12 holds the last two levels).
    source.filled.clear();
    list->SetScrollPosition(2000);
    EXPECT_EQ(list->activeViewCount(), 22);
    EXPECT_EQ(list->createdViewCount(), 22) << "20 reused, 2 more made";
    EXPECT_EQ(content()->childCount(), 22u);
    EXPECT_EQ(source.filled, Range(28, 50));
    EXPECT_EQ(list->GetRowView(27), nullptr);
    // Level 30 (index 29): column 1 of row 7, whose top is 1750 - 2000 units above the viewport's top.
    Object* cell = list->GetRowView(29);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name(), "Cell 29");
    EXPECT_EQ(RectTransform::Of(*cell)->GetScreenRect(), (UIRect{270, 460 + 1750 - 2000, 270, 250}));

    // Scrolling through the whole list in small steps never needs more than seven rows of cells:
    // five partly in view and a buffer on each side.
    source.filled.clear();
    for (float y = 2000; y >= 0; y -= 37) {
        list->SetScrollPosition(y);
        ASSERT_LE(list->createdViewCount(), 28) << y;
        ASSERT_EQ(content()->childCount(), size_t(list->createdViewCount())) << y;
    }
    list->SetScrollPosition(0);
    EXPECT_EQ(list->GetRowView(0)->name(), "Cell 0");
    // Each cell is filled as it comes into view, not again while it stays.
    std::vector<int> sorted = source.filled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted, Range(0, 28));
}

TEST_F(ScrollListTest, HugeColumnAndBufferCountsFromDataStayInRange) {
    list->columns = std::numeric_limits<int>::max();
    list->bufferRows = std::numeric_limits<int>::max();
    list->ReloadData();
    EXPECT_EQ(list->activeViewCount(), 50) << "every level fits in the one row";
    list->columns = 1;
    list->ReloadData();
    EXPECT_EQ(list->activeViewCount(), 50) << "the buffer reaches every row, no further";
}

TEST_F(ScrollListTest, JumpToRowPlacesTheRowInTheViewport) {
    struct Case {
        int index;
        float viewportOffset, rowOffset, position;
    };
    const Case cases[] = {
        {27, 0.5f, 0, 1500 - 500},  // row 6's top edge at the middle
        {27, 0, 0, 1500},
        {27, 0, 1, 1750},
        {2, 0.5f, 0, 0},      // clamped at the top
        {49, 0, 0, 2250},     // clamped at the bottom
        {999, 0.5f, 0, 2250},  // past the end: the last row
    };
    for (const Case& c : cases) {
        list->JumpToRow(c.index, c.viewportOffset, c.rowOffset);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.position) << c.index << " " << c.viewportOffset;
        if (c.index < 50) {
            EXPECT_NE(list->GetRowView(c.index), nullptr) << c.index;
        }
    }
    list->JumpToRow(27, 0.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*list->GetRowView(27))->GetScreenRect().y, 960);

    // Padding and spacing count: row 6 starts at 20 + 6 × (250 + 10).
    list->paddingTop = 20;
    list->spacing = {8, 10};
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->contentHeight(), 20 + 13 * 250 + 12 * 10);
    list->JumpToRow(24);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 20 + 6 * 260);
    EXPECT_FLOAT_EQ(RectTransform::Of(*list->GetRowView(25))->GetScreenRect().x, (1080 - 24) / 4.0f + 8);

    list->ReloadData(1);
    EXPECT_FLOAT_EQ(list->normalizedPosition(), 1);
}

TEST_F(ScrollListTest, DragFlingsOnAndCancelsThePress) {
    // The pause of the game (time scale 0) does not stop the list.
    Time::SetTimeScale(0);
    int clicks = 0;
    Object* cell = list->GetRowView(5);
    cell->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    const Vec2 at = RectTransform::Of(*cell)->GetScreenRect().center();
    Down(at);
    EXPECT_TRUE(cell->GetComponent<Button>()->isPressed());
    for (int i = 1; i <= 8; ++i) Move(at - Vec2{0, 40.0f * i});  // finger up 40 px a frame
    EXPECT_FALSE(cell->GetComponent<Button>()->isPressed()) << "the drag took over";
    EXPECT_EQ(uiInput->dragging(), list);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 320);
    Up(at - Vec2{0, 320});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(list->velocity(), 0);

    float last = list->scrollPosition();
    RunFrames(5);
    EXPECT_GT(list->scrollPosition(), last) << "coasts after release";
    RunFrames(300);
    EXPECT_EQ(list->velocity(), 0);
    last = list->scrollPosition();
    RunFrames(2);
    EXPECT_EQ(list->scrollPosition(), last) << "comes to rest";
    EXPECT_LE(last, list->maxScrollPosition());
}

TEST_F(ScrollListTest, EndsAreElasticOrClamped) {
    const Vec2 at{540, 700};
    Down(at);
    for (int i = 1; i <= 6; ++i) Move(at + Vec2{0, 50.0f * i});  // pull down 300 px at the top
    const float pulled = list->scrollPosition();
    EXPECT_LT(pulled, -100);
    EXPECT_GT(pulled, -300) << "the rubber band gives less than the finger moved";
    EXPECT_NEAR(pulled, RubberDelta(-300, 1000), 0.01f);
    Up(at + Vec2{0, 300});
    RunFrames(30);
    EXPECT_EQ(list->scrollPosition(), 0) << "sprung back within half a second";

    list->movement = ScrollMovement::Clamped;
    Down(at);
    for (int i = 1; i <= 6; ++i) Move(at + Vec2{0, 50.0f * i});
    EXPECT_EQ(list->scrollPosition(), 0);
    Up(at + Vec2{0, 300});
    // A hard fling toward the bottom stops at the end.
    Fling({540, 900}, {0, -150}, 4);
    RunFrames(120);
    EXPECT_EQ(list->scrollPosition(), list->maxScrollPosition());
}

TEST_F(ScrollListTest, DestroyedSourceOrTemplateLeavesAnEmptyList) {
    SourceComponent* owned = runtime.scene().CreateObject("Source")->AddComponent<SourceComponent>();
    list->SetDataSource(owned);
    list->ReloadData();
    EXPECT_EQ(list->activeViewCount(), 20);
    runtime.scene().DestroyImmediate(&owned->object());
    list->ReloadData();
    EXPECT_EQ(list->activeViewCount(), 0);
    EXPECT_EQ(list->createdViewCount(), 20) << "kept hidden for reuse";

    // No template: an error line, once, and no rows.
    testsupport::ScopedLogCapture log;
    Image* other = Box("Other", nullptr, {0.5f, 0.5f}, {}, {500, 500});
    ScrollList* bare = other->object().AddComponent<ScrollList>();
    bare->SetDataSource(&source);
    bare->ReloadData();
    RunFrames(2);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(bare->activeViewCount(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ScrollList on Canvas/Other: field \"rowTemplate\" is none");
}

}  // namespace
}  // namespace engine::testing
