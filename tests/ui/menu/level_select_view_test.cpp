// The level select grid: each cell's look from the stored progress, the jump on opening, recycled
// rows while a fling crosses the grid, a locked cell's refusal and a cell's tap into its level.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "tests/support/scoped_ad_front.h"
#include "tests/ui/screens_fixture.h"
#include "ui/ads/ad_overlay_view.h"
#include "ui/menu/level_cell_view.h"
#include "ui/menu/level_row_view.h"
#include "ui/menu/level_select_view.h"
#include "ui/swing.h"

namespace screens_test {
namespace {

class LevelSelectViewTest : public ScreensFixture {
protected:
    /// Opens the level select on a grid of `levels` cells with the given stored progress.
    void Open(int levels, int highest, int maxPass) {
        ASSERT_TRUE(Play());
        controller().maxLevel = levels;
        DataManager::SetHighestLevel(highest);
        DataManager::SetMaxLevelPass(maxPass);
        views().ShowLevelSelect();
        Frames(1);
    }
    LevelSelectView& select() const { return *views().levelSelectView; }
    engine::ScrollList& list() const { return *select().scroller; }
    /// Every cell with a level in the shown rows, by level.
    std::map<int, const LevelCellView*> Cells() const {
        std::map<int, const LevelCellView*> out;
        for (int r = 0; r < 100; ++r) {
            const engine::Object* row = list().GetRowView(r);
            if (!row) continue;
            for (const auto& c : row->GetComponent<LevelRowView>()->rowCellViews) {
                if (c->container->activeSelf()) out[c->level] = c.Get();
            }
        }
        return out;
    }
    /// How far the top of row `r` sits below the viewport's top, canvas units.
    float RowTopBelowViewportTop(int r) const {
        const float rowTop = list().paddingTop + static_cast<float>(r) * (LevelSelectView::kRowSize + list().spacing.y);
        return rowTop - list().scrollPosition();
    }
};

TEST_F(LevelSelectViewTest, EachCellsLookFollowsTheStoredProgress) {
    const struct {
        int highest, maxPass;
        std::vector<std::pair<int, LevelLook>> expect;
    } cases[] = {
        {1, 0, {{1, LevelLook::Current}, {2, LevelLook::Locked}, {15, LevelLook::Locked}}},
        {8, 7, {{1, LevelLook::Passed}, {7, LevelLook::Passed}, {8, LevelLook::Current}, {9, LevelLook::Locked}}},
        // The last level, once won, stays the highest unlocked one but shows as passed.
        {15, 15, {{14, LevelLook::Passed}, {15, LevelLook::Passed}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("highest " + std::to_string(c.highest));
        TearDown();
        SetUp();
        Open(15, c.highest, c.maxPass);
        list().JumpToRow(0);
        const auto cells = Cells();
        for (const auto& [level, look] : c.expect) {
            if (level > 9 && !cells.count(level)) list().JumpToRow(4);
            const auto now = Cells();
            ASSERT_TRUE(now.count(level)) << "level " << level;
            const LevelCellView& cell = *now.at(level);
            EXPECT_EQ(cell.look(), look) << "level " << level;
            EXPECT_EQ(cell.iconAnimation->enabled(), look == LevelLook::Current) << "level " << level;
            EXPECT_EQ(cell.button->IsInteractable(), level <= c.highest) << "level " << level;
            EXPECT_EQ(cell.button->object().name(), "ButtonLevel" + std::to_string(level));
        }
    }
}

TEST_F(LevelSelectViewTest, OpeningJumpsToTheHighestLevelFirstAndTheLastPlayedLater) {
    Open(50, 20, 19);
    ASSERT_EQ(list().contentHeight() > list().viewportHeight(), true) << "a grid taller than the view";
    // Level 20 sits in row 6 (levels 19 to 21); 20 / 3 puts row 6's top edge at the view's middle.
    EXPECT_NEAR(RowTopBelowViewportTop(6), list().viewportHeight() * 0.5f, 1.0f);
    EXPECT_EQ(select().GetNumberOfCells(list()), 17);
    EXPECT_EQ(list().GetRowView(6)->name(), "Cell 18 to 20");

    manager().currentLevel = 9;  // 9 / 3: row 3 (levels 10 to 12), as the game counts it
    views().ShowGamePlay();
    views().ShowLevelSelect();
    Frames(1);
    EXPECT_NEAR(RowTopBelowViewportTop(3), list().viewportHeight() * 0.5f, 1.0f);
}

TEST_F(LevelSelectViewTest, TheLastRowHoldsTheLastLevelsAndHidesTheEmptyCell) {
    Open(50, 1, 0);
    list().SetNormalizedPosition(1);
    const engine::Object* last = list().GetRowView(16);
    ASSERT_NE(last, nullptr);
    const auto& cells = last->GetComponent<LevelRowView>()->rowCellViews;
    EXPECT_EQ(cells[0]->level, 49);
    EXPECT_EQ(cells[1]->level, 50);
    EXPECT_FALSE(cells[2]->container->activeSelf());
    EXPECT_EQ(cells[2]->ID, 50);
    // Scrolled to the end, the last row clears the banner strip docked over the screen's bottom.
    EXPECT_LE(RowTopBelowViewportTop(16) + LevelSelectView::kRowSize,
              list().viewportHeight() - AdOverlayView::kStripHeight);
}

TEST_F(LevelSelectViewTest, AFlingAcrossTheGridRecyclesAFewRows) {
    Open(50, 30, 29);
    list().SetScrollPosition(0);
    const int made = list().createdViewCount();
    list().BeginDrag({270, 800});
    for (int i = 1; i <= 6; ++i) {
        list().Drag({270, 800.0f - 60.0f * i});
        Frames(1);
    }
    list().EndDrag();
    Seconds(3);
    EXPECT_GT(list().scrollPosition(), 0) << "the fling carried the grid on";
    EXPECT_LE(list().createdViewCount(), made + 2) << "rows are reused, not one per level";
    for (const auto& [level, cell] : Cells()) {
        EXPECT_EQ(cell->look(), level < 30 ? LevelLook::Passed : level == 30 ? LevelLook::Current : LevelLook::Locked);
    }
}

TEST_F(LevelSelectViewTest, ThePointerDragsTheGridPastItsEndElasticallyAndADragPlaysNoCell) {
    Open(50, 50, 0);
    list().SetScrollPosition(0);
    // Screen y grows downwards and world y upwards: a finger moving up the screen moves up in the world.
    Down({0, -2});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Move({0, -2 + 0.4f * static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_GT(list().scrollPosition(), 100) << "the content followed the finger up";
    Up();
    Seconds(2);
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel) << "the drag started on a cell but played nothing";
    const float flung = list().scrollPosition();

    list().SetScrollPosition(0);
    Down({0, 0});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Move({0, -0.4f * static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_LT(list().scrollPosition(), -10) << "pulled past the top";
    Up();
    Seconds(1);
    EXPECT_NEAR(list().scrollPosition(), 0, 0.5f) << "and sprung back";
    EXPECT_GT(flung, 0);
}

TEST_F(LevelSelectViewTest, ALockedCellDoesNothingAndAnUnlockedOnePlaysWithoutAnInterstitial) {
    Open(15, 3, 2);
    testsupport::ScopedAdFront ads(true);
    EXPECT_FALSE(Tappable("ButtonLevel4"));
    const LevelCellView* locked = Cells().at(4);
    const_cast<LevelCellView*>(locked)->OnLevelButtonClick();
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel);
    EXPECT_EQ(Count("Level 4 loaded"), 0);

    ASSERT_TRUE(Tap("ButtonLevel2"));
    Frames(1);
    EXPECT_EQ(views().GetViewState(), ViewState::GamePlay);
    EXPECT_EQ(manager().currentLevel, 2);
    EXPECT_EQ(Count("Level 2 loaded"), 1);
    EXPECT_EQ(ads.inters, 0);

    ASSERT_TRUE(Tap("ButtonBack"));
    ASSERT_TRUE(Tap("ButtonLevelSelectBack"));
    EXPECT_EQ(views().GetViewState(), ViewState::Main);
    EXPECT_EQ(ads.inters, 2) << "both Backs ask for one";
}

}  // namespace
}  // namespace screens_test
