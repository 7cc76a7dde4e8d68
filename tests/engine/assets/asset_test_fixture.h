// A throw-away assets folder and the error lines logged while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/engine/assets/test_components.h"

namespace engine {

class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        Resources::SetRoot(root_);
    }

    void TearDown() override {
        Resources::SetRoot({});
    }

    /// Writes `text` to `relative` under the assets folder, creating folders.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    /// The error lines logged so far.
    std::vector<std::string> loggedErrors() const { return log_.Errors(); }

    testsupport::TempDir dir_;
    const std::filesystem::path root_ = dir_.path();
    testsupport::ScopedLogCapture log_;
};

}  // namespace engine
