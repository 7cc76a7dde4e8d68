// Mutated copies of the shipped levels, prefabs, skeletons and scenario scripts thrown at the level
// loader, the template loader, the skeleton loader and the script parser. Each case must end in acceptance or in error lines of the
// documented form, never in a crash, a hang or a sanitizer report. HANDHOLD_FUZZ_CASES sets the
// number of cases per loader, HANDHOLD_FUZZ_SEED the first seed. The case about to run is kept as a
// file until it passes, so one that brings the process down is left behind and named on the way out.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "engine/anim/skeleton_data_loader.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_loader.h"
#include "game/level_loader.h"
#include "tests/fuzz/mutator.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tools/level_tools/tool_session.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

namespace fs = std::filesystem;

/// A loader given one case must answer well within this, sanitizers included.
constexpr unsigned kCaseSeconds = 30;

// What to say if the process dies during the current case; written before the case runs.
char gDeathNote[1024] = "";

void SayDeathNote() {
    if (gDeathNote[0] != '\0') {
        const ssize_t ignored = write(STDERR_FILENO, gDeathNote, std::strlen(gDeathNote));
        (void)ignored;
    }
}

extern "C" void OnFatalSignal(int sig) {
    SayDeathNote();
    signal(sig, SIG_DFL);
    raise(sig);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> Files(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == ext) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// Every error line of a load names its file first: "<file>.json: ...", on one line. (std::regex
/// recurses once a character and overflows the stack on the long lines a mutated file produces.)
bool InLoaderForm(const std::string& line) {
    const size_t at = line.find(".json: ");
    return line.find('\n') == std::string::npos && at != std::string::npos && at + 7 < line.size();
}

/// A script error: "line N: what", on one line.
bool InParserForm(const std::string& error) {
    if (!error.starts_with("line ") || error.find('\n') != std::string::npos) return false;
    size_t i = 5;
    while (i < error.size() && error[i] >= '0' && error[i] <= '9') ++i;
    return i > 5 && error.compare(i, 2, ": ") == 0 && i + 2 < error.size();
}

class DataFuzzTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(assets_);
        for (const char* folder : {"Levels", "Prefabs", "Skeletons", "Fonts"}) {
            fs::copy(fs::path(HANDHOLD_ASSETS_DIR) / folder, assets_ / folder, fs::copy_options::recursive);
        }
        engine::Resources::SetRoot(assets_);
        for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGALRM}) signal(sig, OnFatalSignal);
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(SayDeathNote);
#endif
    }

    void TearDown() override {
        alarm(0);
        gDeathNote[0] = '\0';
        for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGALRM}) signal(sig, SIG_DFL);
        engine::Resources::SetRoot({});
    }

    /// Keeps `text` as the file that reproduces case `seed` of `target`, and arms the death note and
    /// the hang alarm for it. Returns the file.
    fs::path Begin(const std::string& target, uint64_t seed, const std::string& name, const std::string& text,
                   const std::string& replay) {
        const fs::path file = cases_ / (target + "-seed" + std::to_string(seed) + "-" + name);
        WriteFile(file, text);
        const std::string note = "\nfuzz: the " + target + " died on case " + file.string() + " (" + replay + ")\n";
        std::snprintf(gDeathNote, sizeof gDeathNote, "%s", note.c_str());
        alarm(kCaseSeconds);
        return file;
    }

    /// A file of the assets folder replaced by a mutated copy for one case; Restore puts it back.
    struct MutatedFile {
        fs::path source;       ///< the file in the test's assets folder
        std::string resource;  ///< its resource path, "Levels/Level7"
        std::string original;
        fs::path kept;         ///< the case's own copy, kept until it passes
    };

    /// Case `seed` of `target`: one of `files` (under the assets folder `folder`) mutated and written
    /// over itself, the caches cleared, the case kept and armed (Begin) with the replay hint `replay`
    /// gives for the file's stem.
    MutatedFile MutateOneOf(const std::vector<fs::path>& files, const std::string& folder, const std::string& target,
                            uint64_t seed, const std::function<std::string(const std::string& stem)>& replay) {
        fuzz::Mutator m(seed);
        MutatedFile f;
        f.source = files[m.Below(files.size())];
        const std::string stem = f.source.stem().string();
        f.resource = folder + "/" + stem;
        f.original = ReadFile(f.source);
        const std::string text = m.MutateJson(f.original, f.resource);
        f.kept = Begin(target, seed, f.source.filename().string(), text, replay(stem));
        WriteFile(f.source, text);
        engine::Resources::ClearCache();
        return f;
    }

    static void Restore(const MutatedFile& f) { WriteFile(f.source, f.original); }

    /// The case passed: its file goes.
    void Passed(const fs::path& file) {
        alarm(0);
        gDeathNote[0] = '\0';
        fs::remove(file);
    }

    testsupport::TempDir dir_;
    const fs::path assets_ = dir_.path() / "assets";
    /// A folder of this run's own whose failing cases outlive the test (passed ones are removed).
    testsupport::TempDir casesDir_{testsupport::TempDir::AtEnd::KeepFiles};
    const fs::path cases_ = casesDir_.path();
};

TEST_F(DataFuzzTest, TheLevelLoaderAcceptsOrRefusesEveryMutatedLevel) {
    const std::vector<fs::path> levels = Files(assets_ / "Levels", ".json");
    ASSERT_FALSE(levels.empty());
    const int cases = fuzz::FuzzCases(300);
    const uint64_t base = fuzz::FuzzSeed();
    testsupport::ScopedLogCapture quiet;
    ToolSession session;
    int accepted = 0;
    for (int i = 0; i < cases; ++i) {
        const MutatedFile f = MutateOneOf(levels, "Levels", "level-loader", base + static_cast<uint64_t>(i),
                                          [](const std::string& stem) {
                                              return "copy it to an assets folder's Levels/" + stem +
                                                     ".json and run handhold_levels --assets FOLDER check " +
                                                     stem.substr(5);
                                          });
        const fs::path& kept = f.kept;
        const int number = std::stoi(f.source.stem().string().substr(5));  // "Level7"

        std::vector<std::string> errors;
        Level* level = session.LoadCopy(number, errors);
        bool ok = true;
        for (const std::string& line : errors) {
            if (!InLoaderForm(line) && line != LoadLevel::FailureLine(number)) {
                ADD_FAILURE() << "an error outside the loader's form: " << line << "\n  case kept in " << kept;
                ok = false;
            }
        }
        if (level) {
            ++accepted;
            session.Unload(level);
            // An accepted level must also survive being played for a while.
            std::vector<std::string> playErrors;
            session.Play(number, playErrors);
            session.Frames(30);
        }
        Restore(f);
        if (ok) Passed(kept);
    }
    RecordProperty("accepted", accepted);
}

TEST_F(DataFuzzTest, TheTemplateLoaderAcceptsOrRefusesEveryMutatedPrefab) {
    const std::vector<fs::path> prefabs = Files(assets_ / "Prefabs", ".json");
    ASSERT_FALSE(prefabs.empty());
    const int cases = fuzz::FuzzCases(300);
    const uint64_t base = fuzz::FuzzSeed();
    testsupport::ScopedLogCapture quiet;
    for (int i = 0; i < cases; ++i) {
        const MutatedFile f = MutateOneOf(prefabs, "Prefabs", "template-loader", base + static_cast<uint64_t>(i),
                                          [](const std::string& stem) {
                                              return "copy it over assets/Prefabs/" + stem +
                                                     ".json and run handhold_levels check";
                                          });
        const fs::path& kept = f.kept;

        bool ok = true;
        for (const std::string& resource : {f.resource, std::string("Levels/Level1")}) {
            const engine::TemplateResult result = engine::LoadTemplate(resource);
            for (const std::string& line : result.errors) {
                if (!InLoaderForm(line) && !line.starts_with("Resource \"")) {
                    ADD_FAILURE() << "an error outside the loader's form: " << line << "\n  case kept in " << kept;
                    ok = false;
                }
            }
            if (!result.ok() && result.errors.empty()) {
                ADD_FAILURE() << "refused without a reason\n  case kept in " << kept;
                ok = false;
            }
        }
        Restore(f);
        if (ok) Passed(kept);
    }
}

TEST_F(DataFuzzTest, TheSkeletonLoaderAcceptsOrRefusesEveryMutatedSkeleton) {
    const std::vector<fs::path> skeletons = Files(assets_ / "Skeletons", ".json");
    ASSERT_FALSE(skeletons.empty());
    const int cases = fuzz::FuzzCases(300);
    const uint64_t base = fuzz::FuzzSeed();
    testsupport::ScopedLogCapture log;
    ToolSession session;
    for (int i = 0; i < cases; ++i) {
        const MutatedFile f = MutateOneOf(skeletons, "Skeletons", "skeleton-loader", base + static_cast<uint64_t>(i),
                                          [](const std::string& stem) {
                                              return "copy it over assets/Skeletons/" + stem +
                                                     ".json and run handhold_levels check 12";
                                          });
        const fs::path& kept = f.kept;
        engine::ClearSkeletonDataCache();
        log.Clear();

        const bool accepted = engine::LoadSkeletonData(f.resource) != nullptr;
        if (accepted) {
            // What was kept must also animate: the character's head and the chomping plant play it.
            std::vector<std::string> playErrors;
            session.Play(12, playErrors);
            session.Frames(30);
        }
        bool ok = true;
        for (const std::string& line : log.Errors()) {
            if (!InLoaderForm(line) && !line.starts_with("Resource \"") && line != LoadLevel::FailureLine(12)) {
                ADD_FAILURE() << "an error outside the loader's form: " << line << "\n  case kept in " << kept;
                ok = false;
            }
        }
        if (!accepted && log.Errors().empty()) {
            ADD_FAILURE() << "refused without a reason\n  case kept in " << kept;
            ok = false;
        }
        Restore(f);
        if (ok) Passed(kept);
    }
    engine::ClearSkeletonDataCache();
}

TEST_F(DataFuzzTest, TheScriptParserAcceptsOrRefusesEveryMutatedScript) {
    const std::vector<fs::path> scripts = Files(fs::path(HANDHOLD_SOURCE_DIR) / "tests" / "scripts", ".txt");
    ASSERT_FALSE(scripts.empty());
    const int cases = fuzz::FuzzCases(300);
    const uint64_t base = fuzz::FuzzSeed();
    for (int i = 0; i < cases; ++i) {
        const uint64_t seed = base + static_cast<uint64_t>(i);
        fuzz::Mutator m(seed);
        const fs::path& source = scripts[m.Below(scripts.size())];
        const std::string text = m.MutateScript(ReadFile(source));
        const fs::path kept = Begin("script-parser", seed, source.filename().string(), text,
                                    "run handhold --headless --script FILE");
        const app::ScriptParse parsed = app::ParseScript(text);
        if (parsed.error && !InParserForm(*parsed.error)) {
            ADD_FAILURE() << "an error outside the parser's form: " << *parsed.error << "\n  case kept in " << kept;
            continue;
        }
        Passed(kept);
    }
}

}  // namespace
