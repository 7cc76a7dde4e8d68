// Pictures painted when first needed: a recipe's texture paints nothing until it is drawn or read,
// the disk cache gives back the very pixels painted (per code version), a damaged cache file is
// painted again, and pictures asked for ahead are painted on the worker.
#include "engine/render/picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A 7 × 5 gradient that counts its paintings, so a test sees when the painter ran.
PictureRecipePtr Counted(std::atomic<int>& paints, std::string name = "Test/Gradient") {
    // The painter holds a reference to the counter, so the counter must outlive the recipe and the
    // textures made from it. It is atomic because painting may happen on the worker thread.
    return MakeRecipe(std::move(name), 7, 5, [&paints] {
        ++paints;
        Raster r(7, 5);
        r.FillRect(0, 0, 7, 5, Paint::Linear({0, 0}, Color(1, 0, 0, 1), {7, 5}, Color(0, 0, 1, 0.5f)));
        return r;
    });
}

bool SamePixels(const Raster& a, const Raster& b) {
    // The sizes are compared first, so the byte comparison, at 4 bytes a pixel, can't run past the
    // end of the smaller picture.
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height() * 4, b.data());
}

class PictureCacheTest : public ::testing::Test {
protected:
    // The cache is static and shared by the tests in this process, so it is reset on both sides.
    // TearDown runs before tmp_ is destroyed, so the cache is reset while its folder still exists.
    void SetUp() override { PictureCache::Reset(); }
    void TearDown() override { PictureCache::Reset(); }
    void Configure(const std::string& version, bool ahead = false) {
        // Calling this again within a test stands in for a new start of the game, with the same
        // folder on disk.
        PictureCache::Configure({tmp_.path() / "pictures", version, ahead});
    }
    testsupport::TempDir tmp_;
};

TEST_F(PictureCacheTest, ARecipesTexturePaintsWhenFirstReadThenTheDiskCopyServes) {
    std::atomic<int> paints = 0;
    const auto recipe = Counted(paints);
    Configure("v1");
    const auto texture = Texture::FromRecipe(recipe);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 7);
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(paints, 0) << "made, not painted";

    const Raster painted = texture->ToRaster();
    EXPECT_EQ(paints, 1);
    // This calls the painter directly, past the cache, which is why the counter stands at 2
    // further down although the texture painted only once.
    EXPECT_TRUE(SamePixels(painted, recipe->paint()));
    texture->ToRaster();
    // Saving goes on in the background; without the wait, the count and the files checked next
    // might not be there yet.
    PictureCache::WaitIdle();
    EXPECT_EQ(PictureCache::Stats().saved, 1);
    EXPECT_EQ(paints, 2) << "painted once by the texture (and once by the comparison)";

    // A second start: the same version reads the disk copy, bit for bit.
    Configure("v1");
    // A new texture has no pixels of its own, so with the paint count unchanged they can only have
    // come from the file.
    EXPECT_TRUE(SamePixels(Texture::FromRecipe(recipe)->ToRaster(), painted));
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(PictureCache::Stats().loaded, 1);

    // Another version paints again and, saving, removes the old version's folder.
    Configure("v2");
    Texture::FromRecipe(recipe)->ToRaster();
    PictureCache::WaitIdle();
    EXPECT_EQ(paints, 3);
    EXPECT_FALSE(fs::exists(PictureVersionFolder(tmp_.path() / "pictures", "v1")));
    EXPECT_TRUE(fs::exists(PictureFilePath(PictureVersionFolder(tmp_.path() / "pictures", "v2"), recipe->name)));
}

TEST_F(PictureCacheTest, ADamagedCacheFileIsPaintedAgainWithAWarning) {
    std::atomic<int> paints = 0;
    const auto recipe = Counted(paints);
    const fs::path file = PictureFilePath(PictureVersionFolder(tmp_.path() / "pictures", "v1"), recipe->name);
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* why;
    };
    // Each kind of damage is caught by a different check. The flipped bit leaves the length right,
    // so only the checksum can tell; the changed letter keeps the length of the name, so only
    // comparing names can; the 12 bytes of the last case are too short for a header.
    const std::vector<Case> cases = {
        {"cut short", [](std::string& b) { b.resize(b.size() - 3); }, "pixels cut short"},
        {"a pixel changed", [](std::string& b) { b.back() = static_cast<char>(b.back() ^ 1); }, "checksum"},
        {"another picture's name", [](std::string& b) { b[b.find("Gradient")] = 'X'; }, "another picture"},
        {"not ours", [](std::string& b) { b = "PNG and more"; }, "shorter than its header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure("v1");
        Texture::FromRecipe(recipe)->ToRaster();  // painted and saved
        // Lets the save finish, so that a whole file is on disk before it is read and damaged.
        PictureCache::WaitIdle();
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        // Configured again after the damage, so that the new texture has to go to the file. The
        // log capture starts only now, and so counts just the warning from this read.
        Configure("v1");
        const int before = paints;
        testsupport::ScopedLogCapture log;
        const Raster got = Texture::FromRecipe(recipe)->ToRaster();
        // Checked before the comparison below, which runs the painter once more itself.
        EXPECT_EQ(paints, before + 1);
        EXPECT_TRUE(SamePixels(got, recipe->paint()));
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(c.why), std::string::npos) << log.Warnings()[0];
        EXPECT_NE(log.Warnings()[0].find(file.string()), std::string::npos) << "names the file";
    }
}

TEST_F(PictureCacheTest, PicturesAskedForAheadArePaintedOnTheWorkerOnlyWhenAheadIsOn) {
    std::atomic<int> paints = 0;
    const auto recipe = Counted(paints);
    PictureCache::Configure({{}, "v1", false});
    Texture::FromRecipe(recipe)->Prefetch();
    PictureCache::WaitIdle();
    EXPECT_EQ(paints, 0) << "a run that never draws paints nothing ahead";

    PictureCache::Configure({{}, "v1", true});
    const auto texture = Texture::FromRecipe(recipe);
    texture->Prefetch();
    // The second request must join or reuse the first: the painter still runs only once.
    texture->Prefetch();
    PictureCache::WaitIdle();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(PictureCache::Stats().paintedAhead, 1);
    EXPECT_TRUE(SamePixels(texture->ToRaster(), recipe->paint()));
    // The counter in these statistics covers the cache's own paintings; the direct call to the
    // painter in the line above does not enter it.
    EXPECT_EQ(PictureCache::Stats().painted, 1) << "the first read took the worker's pixels";
}

TEST_F(PictureCacheTest, APictureFinishedAheadIsUploadedBeforeItIsFirstDrawn) {
    std::atomic<int> paints = 0;
    PictureCache::Configure({{}, "v1", true});
    Runtime runtime;
    auto& renderer = runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), RendererDef{}));
    // Both recipes count into the same variable but have different names, so the cache keeps them
    // apart.
    const auto ahead = Texture::FromRecipe(Counted(paints, "Test/Ahead"));
    const auto later = Texture::FromRecipe(Counted(paints, "Test/Later"));
    ahead->Prefetch();
    // The pixels must be finished before UploadReady is called, as it passes on only pictures that
    // are ready.
    PictureCache::WaitIdle();
    Texture::UploadReady(renderer.sdlRenderer(), 100);
    EXPECT_TRUE(ahead->hasPixels()) << "its texture was made with the worker's pixels";
    EXPECT_FALSE(later->hasPixels()) << "a picture nobody asked for ahead waits for its first draw";
    EXPECT_EQ(PictureCache::Stats().painted, 1);
}

/// `texture` copied 1:1 onto a cleared frame of `sdl`, read back.
Raster DrawnAlone(SDL_Renderer* sdl, SDL_Texture* texture, int w, int h) {
    // Clearing to opaque black gives translucent pixels a known background, so two textures can be
    // compared by what they look like when drawn.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(sdl, texture, nullptr, &at);
    // SDL may hold drawing commands back in a batch; the flush sends them off before the pixels
    // are read. The frame is read without presenting it, because its content is undefined
    // afterwards.
    SDL_RenderFlush(sdl);
    Raster out(w, h);
    SDL_RenderReadPixels(sdl, &at, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
    return out;
}

// A big picture goes up a band of rows per step, as far as the budget allows; drawn early, or read,
// it is finished at once, and every way gives the pixels a texture made whole would.
TEST_F(PictureCacheTest, ABigPictureGoesUpInBandsAndEndsAsIfMadeWhole) {
    PictureCache::Configure({{}, "v1", true});
    Runtime runtime;
    auto& renderer = runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), RendererDef{}));
    SDL_Renderer* sdl = renderer.sdlRenderer();
    auto paint = [] {
        Raster r(150, 300);
        // The colour and alpha change along both axes, so a band that was missing or put at the
        // wrong height would show in the comparison.
        r.FillRect(0, 0, 150, 300, Paint::Linear({0, 0}, Color(1, 0, 0, 1), {150, 300}, Color(0, 0.5f, 1, 0.25f)));
        return r;
    };
    const Raster pixels = paint();
    const auto whole = Texture::FromRaster(pixels, "whole");
    const Raster expected = DrawnAlone(sdl, whole->Get(sdl), 150, 300);
    for (const char* use : {"drawn", "read", "uploaded"}) {
        SCOPED_TRACE(use);
        // The name differs in each turn, so no turn is served with a picture left over from the
        // one before.
        const auto big = Texture::FromRecipe(MakeRecipe(std::string("Test/Big-") + use, 150, 300, paint));
        big->Prefetch();
        PictureCache::WaitIdle();
        // In the "drawn" case nothing else happens before the Get below, which therefore meets a
        // texture with only its first band and has to finish it.
        Texture::UploadReady(sdl, 0);  // one band, then the budget is spent
        if (std::string(use) == "read") {
            // Reading halfway through the upload must give the whole picture, not just the rows
            // sent so far.
            EXPECT_TRUE(SamePixels(big->ToRaster(), pixels));
        }
        if (std::string(use) == "uploaded") {
            // Even a budget of 0 lets one band through per call, so repeated calls always make
            // progress and a large picture can't be stuck.
            for (int i = 0; i < 10; ++i) Texture::UploadReady(sdl, 0);
        }
        EXPECT_TRUE(SamePixels(DrawnAlone(sdl, big->Get(sdl), 150, 300), expected));
        EXPECT_TRUE(SamePixels(big->ToRaster(), pixels));
    }
}

TEST_F(PictureCacheTest, APaintingOfTheWrongSizeIsAnErrorAndDrawsBlank) {
    // The painted 3x3 is opaque white, so any of it that got through would show up in the alpha
    // checked below.
    const auto texture = Texture::FromRecipe(MakeRecipe("Test/Liar", 4, 4, [] { return Raster(3, 3, Color(1, 1, 1, 1)); }));
    testsupport::ScopedLogCapture log;
    const Raster got = texture->ToRaster();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Test/Liar: painted 3x3, its recipe says 4x4"), std::string::npos);
    // The result keeps the size promised by the recipe, so code that laid things out by it still
    // works; its pixels are transparent.
    EXPECT_EQ(got.width(), 4);
    EXPECT_EQ(got.At(0, 0).a, 0);
}

}  // namespace
}  // namespace engine
