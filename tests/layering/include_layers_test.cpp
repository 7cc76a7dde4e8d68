#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/layering/include_layers.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(IncludeLayersTest, NoFileIncludesAHeaderOfAHigherLayer) {
    const auto violations = layering::FindViolations(HANDHOLD_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << layering::Describe(violations);
}

/// A throw-away tree with one file per row; each row says how many of its includes are refused.
TEST(IncludeLayersTest, RefusesUpwardAndUnlistedSidewaysIncludes) {
    struct Row {
        const char* file;
        const char* include;
        size_t refused;
    };
    const Row rows[] = {
        {"engine/core/a.h", "engine/core/b.h", 0},          // own folder
        {"engine/core/c.h", "game/level.h", 1},             // upward
        {"sdk/common/d.h", "services/x.h", 0},              // downward
        {"services/e.h", "sdk/common/d.h", 1},              // upward by one
        {"character/f.cpp", "game/game_tuning.h", 0},       // a listed header edge
        {"character/g.cpp", "game/game_controller.h", 1},   // the same folder, a header not listed
        {"ui/h.cpp", "game/game_controller.h", 0},          // a listed folder edge
        {"audio/i.cpp", "ui/view_controller.h", 1},         // no edge at all
        {"app/j.cpp", "tests/support/k.h", 1},              // tests sit on top
        {"app/l.cpp", "ui/view_controller.h", 0},           // app sees the whole game
    };
    const testsupport::TempDir dir;
    const fs::path root = dir.path();
    for (const Row& r : rows) {
        fs::create_directories((root / r.file).parent_path());
        std::ofstream(root / r.file) << "// x\n#include <vector>\n#include \"" << r.include << "\"\n";
    }
    const auto violations = layering::FindViolations(root);
    for (const Row& r : rows) {
        size_t found = 0;
        for (const auto& v : violations) found += v.file == r.file && v.line == 3 && v.included == r.include;
        EXPECT_EQ(found, r.refused) << r.file << " including " << r.include << "\n" << layering::Describe(violations);
    }
}

}  // namespace
