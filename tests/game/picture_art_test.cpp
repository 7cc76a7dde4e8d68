// The game's pictures as the picture cache sees them: every recipe paints at the size (and, for the
// scenery, the pivot) it declares before painting; a headless session paints nothing until it draws;
// a drawing session asks ahead for the current and the next level's scenery.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/scenery_art.h"
#include "game/scenery_paint.h"
#include "level_elements/traps/trap_art.h"
#include "tests/support/temp_dir.h"
#include "ui/art/ui_art.h"

namespace {

app::GameSessionDef Def(const std::string& dataDir = {}) {
    app::GameSessionDef def;
    def.scene.loadSounds = false;
    def.renderer = true;  // as the game binary's headless runs: drawn only for screenshots
    def.dataDir = dataDir;
    return def;
}

TEST(PictureArtTest, EveryPicturePaintsAtTheSizeItDeclares) {
    app::GameSession session(Def());
    for (std::string_view name : SceneryArtNames()) FindSceneryArt(name);
    for (std::string_view name : TrapArtNames()) FindTrapArt(name);
    const auto recipes = engine::Texture::LiveRecipes();
    ASSERT_GT(recipes.size(), ui_art::UiArt::Get().All().size() + SceneryArtNames().size());
    for (const engine::PictureRecipePtr& recipe : recipes) {
        const engine::Raster painted = recipe->paint();
        EXPECT_EQ(painted.width(), recipe->width) << recipe->name;
        EXPECT_EQ(painted.height(), recipe->height) << recipe->name;
    }
}

TEST(PictureArtTest, SceneryIsLaidOutWithoutPaintingAsPaintingLaysItOut) {
    using scenery::PaintCrateFront, scenery::PaintFinger, scenery::PaintMeadow, scenery::PaintRope;
    for (auto paint : {PaintMeadow, PaintCrateFront, PaintRope, PaintFinger}) {
        const scenery::PictureLayout layout = scenery::MeasurePicture(paint, kSceneryPixelsPerUnit);
        const scenery::Picture picture = paint(kSceneryPixelsPerUnit);
        EXPECT_EQ(layout.width, picture.raster.width());
        EXPECT_EQ(layout.height, picture.raster.height());
        EXPECT_EQ(layout.pivot, picture.pivot);
    }
}

TEST(PictureArtTest, AHeadlessSessionPaintsOnlyWhatItDraws) {
    app::GameSession session(Def());
    session.OpenGameplay(1);
    session.Frames(60);
    EXPECT_EQ(engine::PictureCache::Stats().painted, 0);
    EXPECT_FALSE(FindSceneryArt("Backdrop/Meadow")->texture->hasPixels());
    ASSERT_FALSE(session.renderer()->CaptureFrame().empty());
    EXPECT_GT(engine::PictureCache::Stats().painted, 0);
    EXPECT_TRUE(FindSceneryArt("Backdrop/Meadow")->texture->hasPixels());
}

TEST(PictureArtTest, ADrawingSessionPaintsTheScreensAndTheNextLevelAhead) {
    testsupport::TempDir tmp;
    app::GameSession session(Def(tmp.path().string()));
    // What a windowed session sets, on an offscreen renderer.
    engine::PictureCache::Configure({tmp.path() / "pictures", "test", true});
    session.Frames(1);  // the current level is the first one
    engine::PictureCache::WaitIdle();
    EXPECT_GT(engine::PictureCache::Stats().paintedAhead, ui_art::UiArt::Get().All().size());
    for (const char* backdrop : {"Backdrop/Meadow", "Backdrop/Cave"}) {  // levels 1 and 2
        SCOPED_TRACE(backdrop);
        const auto sprite = FindSceneryArt(backdrop);
        const int before = engine::PictureCache::Stats().painted;
        sprite->texture->ToRaster();
        EXPECT_EQ(engine::PictureCache::Stats().painted, before) << "taken from the worker, not painted now";
    }
    EXPECT_FALSE(FindSceneryArt("Backdrop/Night")->texture->hasPixels()) << "level 5's is not asked for yet";
}

}  // namespace
