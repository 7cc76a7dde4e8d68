// Replays every scenario script in tests/scripts on the real binary, headless, each on a fresh data
// folder, and checks what the script's own header comments ask for:
//
//   # progress: N        the store holds KRV_HIGHEST_LEVEL=N before the run, so the game opens on level N
//   # expect: TEXT       a log line containing TEXT, later than the line the previous expect matched
//   # expect-not: TEXT   no log line contains TEXT
//   # expect-pref: K=V   `--print-prefs` after the run lists K=V
//   # services: FILE     the run's `--services` file, in tests/scripts/services (default: the shipped one)
//
// Every run must also end with exit status 0 and log no error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/key_config.h"
#include "tests/support/binary_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(HANDHOLD_SOURCE_DIR) / "tests/scripts";

struct Scenario {
    int progress = 0;  ///< 0: a fresh store
    std::string services;  ///< empty: the shipped settings
    std::vector<std::string> expect, expectNot, expectPref;
};

/// The text after `tag` on a "# tag TEXT" line, or false.
bool Header(const std::string& line, const std::string& tag, std::string& text) {
    const std::string prefix = "# " + tag + " ";
    if (line.rfind(prefix, 0) != 0) return false;
    text = line.substr(prefix.size());
    return true;
}

Scenario ReadScenario(const fs::path& file) {
    Scenario s;
    std::ifstream in(file);
    std::string line, text;
    while (std::getline(in, line)) {
        if (Header(line, "progress:", text)) s.progress = std::stoi(text);
        if (Header(line, "expect:", text)) s.expect.push_back(text);
        if (Header(line, "expect-not:", text)) s.expectNot.push_back(text);
        if (Header(line, "expect-pref:", text)) s.expectPref.push_back(text);
        if (Header(line, "services:", text)) s.services = (kScripts / "services" / text).string();
    }
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The level letter of a log line "<frame> <seconds> <I|W|E> <message>".
bool IsErrorLine(const std::string& line) {
    std::istringstream in(line);
    std::string frame, seconds, level;
    in >> frame >> seconds >> level;
    return level == "E";
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScripts)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, Replays) {
    const fs::path script = kScripts / (GetParam() + ".txt");
    const Scenario s = ReadScenario(script);
    ASSERT_FALSE(s.expect.empty()) << script << " expects nothing";
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    if (s.progress > 0) {
        engine::Log::SetStdout(false);
        engine::PrefsStore::Open(data)->SetInt(KeyConfig::KEY_HIGHEST_LEVEL, s.progress);
        engine::Log::SetStdout(true);
    }

    const std::string services = s.services.empty() ? std::string() : " --services " + s.services;
    const testsupport::RunResult run = testsupport::RunGame("--headless --data-dir " + data + services +
                                                            " --trace ads,analytics,prefs --script " + script.string());
    EXPECT_EQ(run.code, 0) << run.out;
    const std::vector<std::string> lines = Lines(run.out);
    size_t at = 0;
    for (const std::string& want : s.expect) {
        while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
        EXPECT_LT(at, lines.size()) << "no \"" << want << "\" after the previous expected line\n" << run.out;
        if (at < lines.size()) ++at;
    }
    for (const std::string& line : lines) {
        for (const std::string& unwanted : s.expectNot) EXPECT_EQ(line.find(unwanted), std::string::npos) << line;
        EXPECT_FALSE(IsErrorLine(line)) << line;
    }

    const std::vector<std::string> prefs = Lines(testsupport::RunGame("--data-dir " + data + " --print-prefs").out);
    for (const std::string& want : s.expectPref) {
        EXPECT_NE(std::find(prefs.begin(), prefs.end(), want), prefs.end()) << want << " not stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
