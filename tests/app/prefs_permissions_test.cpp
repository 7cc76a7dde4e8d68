// A store the player's account may read but not write, or not read at all, run through the real
// binary as an unprivileged user: progress is used or left in place, never renamed away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "tests/support/binary_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks for "corrupt" in the names directly inside the folder, the mark of a store that was
// renamed away.
bool AnythingMovedAside(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find("corrupt") != std::string::npos) return true;
    }
    return false;
}

// SetUp creates the store as the account running the tests, then adjusts the permissions so that
// the unprivileged game can reach it. Each test narrows the rights on the store file itself before
// its first run.
class PrefsPermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running.
        if (!testsupport::CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run as";
        // The other user needs read and execute rights on the outer folder to get to the data and
        // the scripts in it.
        fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        {
            testsupport::ScopedLogCapture quiet;
            engine::PrefsStore::Open(data_.string())->SetInt("KRV_HIGHEST_LEVEL", 3);
        }
        // The folder is open to everyone, so the game could rename the store or put a new one
        // beside it. That nothing was moved is then the game's own choice and not the effect of a
        // refused rename.
        fs::permissions(data_, fs::perms::all);
        // Exit code 0 depends on level 3 being loaded, which proves that the stored progress was
        // read; on a fresh store the wait would time out.
        script_ = dir_.Write("s.txt", "wait-log Level 3 loaded 15\nquit\n");
        fs::permissions(script_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    testsupport::RunResult Run(const std::string& args) {
        return testsupport::RunGameUnprivileged("--data-dir " + data_.string() + " " + args);
    }

    testsupport::TempDir dir_;
    // Members are initialized in the order they are declared, so dir_ has to stay before data_,
    // and data_ before store_.
    const fs::path data_ = dir_.path() / "data";
    const fs::path store_ = data_ / "prefs.sqlite";
    std::string script_;
};

TEST_F(PrefsPermissionsTest, AStoreThatCannotBeWrittenIsPlayedFromMemoryAndKept) {
    fs::permissions(store_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Kept to compare byte by byte after both runs, so a change that leaves the level intact is
    // noticed too.
    const std::string original = ReadFile(store_);

    const auto game = Run("--headless --script " + script_);
    EXPECT_EQ(game.code, 0) << game.out;  // the stored level was loaded
    EXPECT_NE(game.out.find(" W prefs: " + store_.string() + " cannot be written (Permission denied); its settings "
                            "are used in memory for this run"),
              std::string::npos)
        << game.out;
    EXPECT_EQ(game.out.find(" E "), std::string::npos) << game.out;

    const auto look = Run("--print-prefs");
    EXPECT_EQ(look.code, 0) << look.out;
    EXPECT_NE(look.out.find("KRV_HIGHEST_LEVEL=3\n"), std::string::npos) << look.out;
    EXPECT_EQ(ReadFile(store_), original);
    EXPECT_FALSE(AnythingMovedAside(data_));
}

TEST_F(PrefsPermissionsTest, AStoreThatCannotBeReadIsLeftInPlaceAndTheLookFails) {
    fs::permissions(store_, fs::perms::none);

    // Quits at once without waiting for level 3, because the progress in the store cannot be known
    // in this run.
    const auto game = Run("--headless --script " + dir_.Write("q.txt", "quit\n"));
    // The game carries on without its store and ends with 0, while --print-prefs below has nothing
    // to show and must fail with 1.
    EXPECT_EQ(game.code, 0) << game.out;
    EXPECT_NE(game.out.find(" E prefs: cannot read " + store_.string() + " (Permission denied); left it as it is"),
              std::string::npos)
        << game.out;

    const auto look = Run("--print-prefs");
    EXPECT_EQ(look.code, 1) << look.out;
    EXPECT_NE(look.out.find(" E prefs: cannot read " + store_.string() + " (Permission denied)"), std::string::npos)
        << look.out;
    EXPECT_FALSE(AnythingMovedAside(data_));
    fs::permissions(store_, fs::perms::owner_read | fs::perms::owner_write);
    // An emptied file would still have its name, so the size is checked as well.
    EXPECT_GT(fs::file_size(store_), 0u);
}

TEST(PrefsLook, PrintPrefsCreatesNothingAndFailsOnADamagedStore) {
    testsupport::TempDir dir;
    // A path that does not exist yet: the first look must leave it that way, and the second part
    // then creates it with a damaged store.
    const fs::path data = dir.path() / "none";
    auto look = testsupport::RunGame("--data-dir " + data.string() + " --print-prefs");
    EXPECT_EQ(look.code, 0) << look.out;
    EXPECT_EQ(look.out, "");
    EXPECT_FALSE(fs::exists(data));

    fs::create_directories(data);
    // 5000 letters lack the header that an SQLite file begins with, hence "file is not a
    // database". The unnamed stream closes at the end of this statement, so the bytes are written
    // before the game runs.
    std::ofstream(data / "prefs.sqlite", std::ios::binary) << std::string(5000, 'Z');
    look = testsupport::RunGame("--data-dir " + data.string() + " --print-prefs");
    EXPECT_EQ(look.code, 1) << look.out;
    EXPECT_NE(look.out.find(" E prefs: cannot read " + (data / "prefs.sqlite").string() + " (file is not a database)"),
              std::string::npos)
        << look.out;
    // Even a damaged store stays under its own name when it is only looked at.
    EXPECT_FALSE(AnythingMovedAside(data));
}

}  // namespace
