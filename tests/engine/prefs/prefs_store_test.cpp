// The preference store: kinds and conversions, trace lines, crash durability and recovery from bad files.
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Directory order is unspecified, so the names are sorted. A name sorts before a longer one that
// begins with it, and the bad-file test relies on that when it takes aside[0] as the database
// itself.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller opens it. Taking a std::string keeps NUL bytes, and binary mode keeps line
// ends as given.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that is missing or can't be opened reads as "", the same as an empty one, so callers that
// care must check for existence themselves.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs SQL on a database file with a connection of its own, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on and has to
    // notice through its own checks.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    // The message was allocated by SQLite and must go back through sqlite3_free, after it has been
    // printed above; a null pointer is accepted there.
    sqlite3_free(error);
    sqlite3_close(db);
}

// A store of many pages, closed cleanly, so a damaged middle page is something only a full check finds.
void FillStore(const fs::path& file) {
    // Open takes the folder, not the file, so this works only for a path whose last part is the
    // name the store gives its own file. The values alone come to 300 × 200 = 60,000 bytes, some
    // 15 pages of 4096. The store closes when the function returns, so callers may damage the file
    // straight away.
    auto store = PrefsStore::Open(file.parent_path().string());
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
}

TEST(PrefsStore, ReadsEachKindAsEveryKind) {
    // The three defaults differ from the values stored below, so a getter that falls back can't be
    // mistaken for one that converted.
    constexpr int64_t kDefInt = -7;
    constexpr double kDefFloat = -0.5;
    const std::string kDefText = "def";
    // SQLite turns a NaN bound to a statement into NULL, so this value can't take the plain path
    // of other floats; the case asks that it still be present and read back as NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> set;  // writes key "k"; null leaves it absent
        int64_t asInt;
        double asFloat;
        std::string asText;
    };
    // Numbers convert to each other where they fit: -2.75 reads as the integer -2, cut toward
    // zero, and INT64_MAX reads as the nearest double, 2^63. A float outside the int64 range, an
    // infinity or a NaN gives the integer default. Text and numbers never convert, so "12" read as
    // an integer gives -7 and 42 read as text gives "def".
    const Case cases[] = {
        {"absent", nullptr, kDefInt, kDefFloat, kDefText},
        {"int", [](PrefsStore& s) { s.SetInt("k", 42); }, 42, 42.0, kDefText},
        {"int64 max", [](PrefsStore& s) { s.SetInt("k", INT64_MAX); }, INT64_MAX, 9223372036854775807.0, kDefText},
        {"negative float truncates", [](PrefsStore& s) { s.SetFloat("k", -2.75); }, -2, -2.75, kDefText},
        {"float past int64", [](PrefsStore& s) { s.SetFloat("k", 1e300); }, kDefInt, 1e300, kDefText},
        {"infinity", [](PrefsStore& s) { s.SetFloat("k", -INFINITY); }, kDefInt, -INFINITY, kDefText},
        {"nan", [&](PrefsStore& s) { s.SetFloat("k", nan); }, kDefInt, nan, kDefText},
        {"numeric text stays text", [](PrefsStore& s) { s.SetString("k", "12"); }, kDefInt, kDefFloat, "12"},
        {"empty text", [](PrefsStore& s) { s.SetString("k", ""); }, kDefInt, kDefFloat, ""},
        {"text with nul byte", [](PrefsStore& s) { s.SetString("k", std::string_view("a\0b", 3)); }, kDefInt,
         kDefFloat, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = PrefsStore::OpenInMemory();
        if (c.set) c.set(*store);
        // Presence is separate from conversion: the key must exist even where a getter of another
        // kind answers with its default.
        EXPECT_EQ(store->HasKey("k"), c.set != nullptr);
        EXPECT_EQ(store->GetInt("k", kDefInt), c.asInt);
        const double f = store->GetFloat("k", kDefFloat);
        // NaN is unequal to itself, so an equality check would fail on the right answer.
        if (std::isnan(c.asFloat)) {
            EXPECT_TRUE(std::isnan(f));
        } else {
            EXPECT_EQ(f, c.asFloat);
        }
        EXPECT_EQ(store->GetString("k", kDefText), c.asText);
    }
}

TEST(PrefsStore, OverwriteReplacesTheKindAndDeleteRemoves) {
    auto store = PrefsStore::OpenInMemory();
    // With no default passed, an absent key reads as 0 or as empty text.
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");

    store->SetString("level", "one");
    // A key holds one value of one kind. Writing 3 over "one" must drop the text, so reading it as
    // text gives the caller's default and not the old "one".
    store->SetInt("level", 3);
    EXPECT_EQ(store->GetInt("level", 0), 3);
    EXPECT_EQ(store->GetString("level", "none"), "none");
    store->SetInt("level", 4);
    EXPECT_EQ(store->GetInt("level", 0), 4);
    // A second key is there to show that deleting "level" leaves its neighbours alone.
    store->SetInt("music", 1);

    EXPECT_TRUE(store->DeleteKey("level"));
    EXPECT_FALSE(store->HasKey("level"));
    EXPECT_EQ(store->GetInt("level", 9), 9);
    EXPECT_TRUE(store->HasKey("music"));
    EXPECT_TRUE(store->DeleteKey("level")) << "deleting an absent key is no error";

    store->SetFloat("volume", 0.5);
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->AllSorted().empty());
    store->SetInt("music", 0);
    // The default is 1, so reading 0 proves the zero was stored, and that the store still takes
    // writes after DeleteAll.
    EXPECT_EQ(store->GetInt("music", 1), 0);
}

TEST(PrefsStore, KeysAndValuesWithSqlMetacharactersRoundTrip) {
    // These nine texts serve as keys and as values. The one with a NUL needs its length, 10,
    // spelled out, since building it from the bare literal would stop after "nul".
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE prefs; --",
        "a' OR '1'='1",
        "%_*?[]\\",
        "semi;colon",
        "",
        std::string("nul\0inside", 10),
        "\xc3\xa9t\xc3\xa9",
    };
    auto store = PrefsStore::OpenInMemory();
    for (size_t i = 0; i < texts.size(); ++i) {
        // Pairing from opposite ends gives key i the text 8 - i: "it's" holds the last text, and
        // only the middle one, index 4, holds itself. A mixed-up key and value would therefore
        // show.
        ASSERT_TRUE(store->SetString(texts[i], texts[texts.size() - 1 - i]));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store->GetString(texts[i], "absent"), texts[texts.size() - 1 - i]) << i;
    }
    // The full count shows that no two keys were merged, for instance by cutting one short at its
    // NUL or treating the empty key as absent.
    EXPECT_EQ(store->AllSorted().size(), texts.size());
    // Pasted into SQL unquoted, this key would make a condition true for every row and empty the
    // table; as a bound key it takes away one row of nine.
    EXPECT_TRUE(store->DeleteKey("a' OR '1'='1"));
    EXPECT_EQ(store->AllSorted().size(), texts.size() - 1) << "a delete removes exactly its own key";
}

TEST(PrefsStore, AllSortedIsInByteOrderWithValuesAsText) {
    auto store = PrefsStore::OpenInMemory();
    store->SetString("\xc3\xa9", "high byte");
    store->SetInt("b", -12);
    store->SetFloat("a2", 0.1);
    store->SetFloat("a10", 1e21);
    store->SetFloat("B", 3.0);
    store->SetString("a", "x=y");
    // Order goes by unsigned bytes, not by language or number: "B" (0x42) comes before "a" (0x61),
    // "a10" before "a2" because '1' is less than '2', and the key starting with 0xC3 last. Floats
    // use a short form, so 3.0 becomes "3" and 0.1 stays "0.1".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B", "3"}, {"a", "x=y"}, {"a10", "1e+21"}, {"a2", "0.1"}, {"b", "-12"}, {"\xc3\xa9", "high byte"},
    };
    EXPECT_EQ(store->AllSorted(), expected);
}

TEST(PrefsStore, TracesWritesOnlyWhenPrefsIsTraced) {
    testsupport::ScopedLogCapture log;
    auto store = PrefsStore::OpenInMemory();
    // Which traces are on is state shared by the whole process, so it is cleared before the
    // untraced write and again at the end, to keep it out of later tests.
    Log::DisableAllTraces();
    store->SetInt("quiet", 1);
    ASSERT_TRUE(Log::EnableTrace("prefs"));
    store->SetInt("coins", 250);
    store->SetFloat("volume", 0.3);
    store->SetString("name", "Ann Lee");
    store->DeleteKey("coins");
    Log::DisableAllTraces();
    // The list is compared whole: "quiet", written before the trace was enabled, must be missing,
    // and the other writes must appear in call order.
    const std::vector<std::string> expected = {
        "prefs set coins=250", "prefs set volume=0.3", "prefs set name=Ann Lee", "prefs delete coins"};
    EXPECT_EQ(log.Messages(LogLevel::Info), expected);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PrefsStoreFile, SetValueSurvivesSigkillRightAfterTheCall) {
    testsupport::TempDir tmp;
    // Neither folder exists yet, so opening the store has to create both levels.
    const fs::path dir = tmp.path() / "nested" / "data";
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        Log::SetStdout(false);
        auto store = PrefsStore::Open(dir.string());
        // The chain stops at the first failure. "coins" is written twice and "name" is written and
        // then deleted, so the parent can tell the last state from an earlier one.
        const bool ok = !store->IsInMemory() && store->SetInt("coins", 41) && store->SetString("name", "Ann") &&
                        store->SetFloat("volume", 0.25) && store->SetInt("coins", 42) && store->DeleteKey("name");
        // _exit leaves without running exit handlers or flushing output buffers copied from the
        // parent, and keeps the child from going on through the remaining tests.
        if (!ok) _exit(1);
        // SIGKILL can't be caught, so no destructor runs and the store is never closed; what
        // survives is what the calls themselves had written.
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Exit codes 1 and 2 mean a write failed or the signal did not end the child; either way there
    // was no crash to recover from, and the checks below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // Closing the last connection would have folded the log into the database and removed it. A
    // log with content shows that the reopening below really recovers from it.
    EXPECT_GT(fs::file_size(dir / "prefs.sqlite-wal"), 0u) << "the kill should leave the writes in the log";

    testsupport::ScopedLogCapture log;
    auto store = PrefsStore::Open(dir.string());
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->GetInt("coins", 0), 42);
    EXPECT_EQ(store->GetFloat("volume", 0), 0.25);
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_TRUE(log.Errors().empty());
}

// Starting a log syncs its header and the folder to disk, slow on a busy disk: opening does it on a
// thread, fresh store or old, so the first setting of a run (in some frame of the game) only appends.
TEST(PrefsStoreFile, OpeningStartsTheLogBeforeAnySetting) {
    testsupport::TempDir tmp;
    const fs::path log = tmp.path() / "prefs.sqlite-wal";
    // The store closes at the end of each turn, so the second turn opens the file that the first
    // one left.
    for (const char* store : {"fresh", "existing"}) {
        auto opened = PrefsStore::Open(tmp.path().string());
        ASSERT_FALSE(opened->IsInMemory()) << store;
        // The log is started on another thread; without this wait, the checks on the file would
        // race with it.
        opened->WaitForLogStart();
        ASSERT_TRUE(fs::exists(log)) << store;
        EXPECT_GT(fs::file_size(log), 32u) << store << ": the log holds its header and a first commit";
        EXPECT_TRUE(opened->SetInt("coins", 3)) << store;
    }
    EXPECT_FALSE(fs::exists(log)) << "closing folds the log into the file";
    EXPECT_EQ(PrefsStore::Open(tmp.path().string())->GetInt("coins", 0), 3);
}

// A batch's writes reach the file together when it ends (a look from beside sees none before);
// a batch inside it joins it; reads within the batch see what it set.
TEST(PrefsStoreFile, ABatchOfWritesIsCommittedOnceWhenItEnds) {
    testsupport::TempDir tmp;
    auto store = PrefsStore::Open(tmp.path().string());
    ASSERT_FALSE(store->IsInMemory());
    ASSERT_TRUE(store->SetInt("coins", 1));
    // Opens a new reader at each call, so the answer comes from the file and not from values that
    // an earlier reader remembered. It gives -1 when the key is absent and -2 when the store can't
    // be opened.
    auto lookBeside = [&](std::string_view key) {
        std::string error;
        auto other = PrefsStore::OpenForReading(tmp.path().string(), error);
        return other ? other->GetInt(key, -1) : -2;
    };
    {
        PrefsStore::Batch batch(*store);
        EXPECT_TRUE(store->SetInt("coins", 2));
        {
            // The inner batch ends before the outer one. If its end committed, the look from
            // beside would already find coins at 2 instead of 1.
            PrefsStore::Batch inner(*store);
            EXPECT_TRUE(store->SetString("name", "Ann"));
        }
        EXPECT_EQ(store->GetInt("coins"), 2);
        EXPECT_EQ(lookBeside("coins"), 1) << "nothing committed while the batch lives, the inner one's end included";
        EXPECT_TRUE(store->SetInt("level", 7));
    }
    EXPECT_EQ(lookBeside("coins"), 2);
    EXPECT_EQ(lookBeside("level"), 7);
    // The first store is closed before the next one opens, so "Ann", written in the inner batch,
    // must come from disk.
    store.reset();
    auto reopened = PrefsStore::Open(tmp.path().string());
    EXPECT_EQ(reopened->GetString("name"), "Ann");
}

TEST(PrefsStoreFile, BadFileIsMovedAsideAndAFreshStoreIsUsed) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             WriteFile(f, std::string(5000, '\x5a'));
             // A leftover log beside a new database could be taken for its own, so it has to leave
             // the file's place together with the bad store.
             WriteFile(f.string() + "-wal", "stale log");
         }},
        {"truncated store",
         [](const fs::path& f) {
             FillStore(f);
             // The start of the file is left whole, so it still looks like a database but has lost
             // half of its pages.
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"scribbled page",
         [](const fs::path& f) {
             FillStore(f);
             // Opening for both reading and writing keeps the existing content; an output stream
             // alone would empty the file first.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Dividing and multiplying by 4096 rounds the middle down to a page start: a file of
             // 21 pages has its middle at 43008, which becomes 40960, the start of the eleventh
             // page. One whole page is then overwritten.
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2 / 4096 * 4096));
             io << std::string(4096, '\x5a');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir tmp;
        const fs::path file = tmp.path() / "prefs.sqlite";
        c.make(file);
        // Taken after the damage and before opening, since the file moved aside must keep the
        // damaged bytes exactly.
        const std::string original = ReadFile(file);

        testsupport::ScopedLogCapture log;
        {
            auto store = PrefsStore::Open(tmp.path().string());
            EXPECT_FALSE(store->IsInMemory());
            // FillStore wrote "key1", so its absence shows that the store is a new one and not a
            // partly rescued old one.
            EXPECT_FALSE(store->HasKey("key1"));
            EXPECT_TRUE(store->SetInt("coins", 5));
            EXPECT_NE(ReadFile(file.string() + "-wal"), "stale log") << "the old log must not follow the new store";
        }
        const std::vector<fs::path> aside = AsideFiles(tmp.path());
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside[0]), original);
        // The whole recovery is reported once, in a message that names both the original path and
        // the place the file went to.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(aside[0].string()), std::string::npos) << log.Errors()[0];

        auto reopened = PrefsStore::Open(tmp.path().string());
        EXPECT_EQ(reopened->GetInt("coins", 0), 5);
        EXPECT_EQ(log.Errors().size(), 1u) << "the fresh store opens cleanly";
    }
}

// Files SQLite reads without complaint, or cannot open at all, are somebody's data: never moved.
TEST(PrefsStoreFile, AStoreThatIsNotDamagedIsNeverMovedAside) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string error;
    } cases[] = {
        {"another program's database", [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(n INTEGER)"); },
         "(a database of another program); left it as it is"},
        {"prefs table of the wrong shape",
         [](const fs::path& f) {
             // The application id and version are the store's own, so the file gets past those
             // checks and only the shape of its table can make it unusable.
             RunSql(f, "PRAGMA application_id=" + std::to_string(prefs_detail::kApplicationId) +
                           "; PRAGMA user_version=1; CREATE TABLE prefs(k TEXT, v)");
         },
         "(the prefs table is missing or has the wrong columns); left it as it is"},
        {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); },
         "(Is a directory); left it as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir tmp;
        const fs::path file = tmp.path() / "prefs.sqlite";
        c.make(file);
        // A folder can't be read as bytes, so its original stays empty and the comparison at the
        // end is skipped.
        const std::string original = fs::is_regular_file(file) ? ReadFile(file) : "";
        testsupport::ScopedLogCapture log;
        auto store = PrefsStore::Open(tmp.path().string());
        // The game still gets a store that takes writes, but in memory, so none of them can touch
        // the file that was refused.
        EXPECT_TRUE(store->IsInMemory());
        EXPECT_TRUE(store->SetInt("coins", 1));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.error), std::string::npos) << log.Errors()[0];
        EXPECT_TRUE(AsideFiles(tmp.path()).empty());
        if (!original.empty()) {
            EXPECT_EQ(ReadFile(file), original);
        }
    }
}

TEST(PrefsStoreFile, AStoreOfALaterVersionIsReadAndLeftUnchanged) {
    testsupport::TempDir tmp;
    const fs::path file = tmp.path() / "prefs.sqlite";
    // The temporary store closes at the end of this statement, which folds its log into the file
    // before RunSql and ReadFile look at it.
    PrefsStore::Open(tmp.path().string())->SetInt("coins", 5);
    RunSql(file, "PRAGMA user_version=2; ALTER TABLE prefs ADD COLUMN note DEFAULT ''");
    const std::string original = ReadFile(file);

    testsupport::ScopedLogCapture log;
    {
        auto store = PrefsStore::Open(tmp.path().string());
        EXPECT_EQ(store->GetInt("coins", 0), 5);
        // The write succeeds and reads back as 6 through this store, although the byte comparison
        // below demands that the file stay as it was.
        EXPECT_TRUE(store->SetInt("coins", 6));
        EXPECT_EQ(store->GetInt("coins", 0), 6);
    }
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Contains("newer version of the game (layout version 2, this one reads 1); it is read, not changed"));
    EXPECT_EQ(ReadFile(file), original);
    EXPECT_TRUE(AsideFiles(tmp.path()).empty());
}

TEST(PrefsStoreFile, ALookAtTheStoreCreatesAndChangesNothing) {
    testsupport::TempDir tmp;
    std::string error;
    // A folder that does not exist counts as an empty store, not as an error, and looking must not
    // create it.
    EXPECT_TRUE(PrefsStore::OpenForReading((tmp.path() / "missing").string(), error));
    EXPECT_FALSE(fs::exists(tmp.path() / "missing"));

    WriteFile(tmp.path() / "prefs.sqlite", std::string(5000, '\x5a'));
    // Unlike Open, this neither moves the bad file aside nor starts a new one: it returns null and
    // puts the reason in the error string.
    EXPECT_FALSE(PrefsStore::OpenForReading(tmp.path().string(), error));
    EXPECT_NE(error.find("file is not a database"), std::string::npos) << error;
    EXPECT_TRUE(AsideFiles(tmp.path()).empty());

    // The garbage goes first; otherwise Open would move it aside and leave an extra file in the
    // listing.
    fs::remove(tmp.path() / "prefs.sqlite");
    PrefsStore::Open(tmp.path().string())->SetInt("coins", 4);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(tmp.path())) files.push_back(e.path());
    auto store = PrefsStore::OpenForReading(tmp.path().string(), error);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins", 0), 4);
    // Listed while the reader is still open, because a log or lock file could be gone again once
    // it closed.
    std::vector<fs::path> after;
    for (const auto& e : fs::directory_iterator(tmp.path())) after.push_back(e.path());
    EXPECT_EQ(after, files) << "no log or lock file beside the store";
}

TEST(PrefsStoreFile, FileLockedByAnotherProcessIsLeftAlone) {
    testsupport::TempDir tmp;
    const fs::path file = tmp.path() / "prefs.sqlite";
    PrefsStore::Open(tmp.path().string())->SetInt("coins", 7);

    // A second connection in this process plays the other program; SQLite keeps connections apart
    // by their locks just the same.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In exclusive mode the connection keeps its lock after the update has committed, until it is
    // closed. The value 8 is therefore in place while the file stays locked.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; UPDATE prefs SET value=8", nullptr, nullptr, nullptr),
              SQLITE_OK);
    testsupport::ScopedLogCapture log;
    auto store = PrefsStore::Open(tmp.path().string());
    // Closed only after Open has run into the lock; from here on the file can be used again.
    sqlite3_close(other);

    EXPECT_TRUE(store->IsInMemory());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(AsideFiles(tmp.path()).empty());
    // Reading 8 shows that the other program's write survived and that the failed opening replaced
    // nothing.
    EXPECT_EQ(PrefsStore::Open(tmp.path().string())->GetInt("coins", 0), 8);
}

// Another connection's writes stand in for looking under the store: once read, a key is answered from
// memory; a write that fails must not leave the value it tried to store behind in memory.
TEST(PrefsStoreFile, ReadsComeFromMemoryAndAFailedWriteIsNotRemembered) {
    testsupport::TempDir tmp;
    const fs::path file = tmp.path() / "prefs.sqlite";
    auto store = PrefsStore::Open(tmp.path().string());
    ASSERT_TRUE(store->SetInt("coins", 7));
    EXPECT_EQ(store->GetInt("coins", 0), 7);
    // This commits 8 behind the store's back. The store still answers 7, so code that changes the
    // file by other means can't expect an open store to notice.
    RunSql(file, "UPDATE prefs SET value=8 WHERE key='coins'");
    EXPECT_EQ(store->GetInt("coins", 0), 7) << "read from memory";
    ASSERT_TRUE(store->SetInt("coins", 9));
    EXPECT_EQ(store->GetInt("coins", 0), 9) << "a write replaces what memory holds";

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock without changing anything, so the next SetInt fails while the stored
    // value stays 9.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        testsupport::ScopedLogCapture log;
        EXPECT_FALSE(store->SetInt("coins", 10));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // An answer of 10 would mean that memory was updated before the write was known to have
    // succeeded.
    EXPECT_EQ(store->GetInt("coins", 0), 9) << "the failed write left the stored value";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(PrefsStoreFile, UnusableFolderFallsBackToMemory) {
    testsupport::TempDir tmp;
    WriteFile(tmp.path() / "file", "not a folder");
    testsupport::ScopedLogCapture log;
    // A regular file stands where a parent folder would have to be, so "data" can't be created
    // whatever rights the test runs with.
    auto store = PrefsStore::Open((tmp.path() / "file" / "data").string());
    EXPECT_TRUE(store->IsInMemory());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("memory"), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(store->SetInt("coins", 3));
    EXPECT_EQ(store->GetInt("coins", 0), 3);
}

}  // namespace
}  // namespace engine
