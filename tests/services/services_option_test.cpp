// `--services FILE` through the real binary: a bad file ends the run with exit 2 naming the file and
// the field, before anything is built.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/binary_run.h"

namespace {

TEST(ServicesOption, BadOrMissingFileIsExitTwoNamingFileAndField) {
    testsupport::TempDir dir;
    const std::string script = dir.Write("s.txt", "wait 0.1\n");
    const std::string bad = dir.Write("bad.json", R"({"mediation": {"rewarded": {"fill": "no"}}})");
    const std::string good = dir.Write("good.json", R"({"mediation": {"rewarded": {"fill": false}}})");
    const std::string missing = (dir.path() / "missing.json").string();
    const std::string base = "--headless --data-dir " + (dir.path() / "data").string() + " --script " + script;
    const struct {
        std::string file;
        int code;
        std::string expect;
    } rows[] = {
        {bad, 2, bad + ": mediation.rewarded.fill: expected true or false"},
        {missing, 2, missing + ": cannot be read"},
        {good, 0, ""},
    };
    for (const auto& row : rows) {
        const auto r = testsupport::RunGame(base + " --services " + row.file);
        EXPECT_EQ(r.code, row.code) << r.out;
        EXPECT_NE(r.out.find(row.expect), std::string::npos) << r.out;
    }
}

}  // namespace
