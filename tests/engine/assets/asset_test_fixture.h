// A throw-away assets folder and the error lines logged while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "tests/engine/assets/test_components.h"

namespace engine {

class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = "handhold_assets_" + std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        root_ = std::filesystem::temp_directory_path() / folder;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Resources::SetRoot(root_);
        Log::SetStdout(false);
        listener_ = Log::AddListener([this](LogLevel level, std::string_view message, std::string_view) {
            if (level == LogLevel::Error) loggedErrors_.emplace_back(message);
        });
    }

    void TearDown() override {
        Log::RemoveListener(listener_);
        Log::SetStdout(true);
        Resources::SetRoot({});
        std::filesystem::remove_all(root_);
    }

    /// Writes `text` to `relative` under the assets folder, creating folders.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    std::vector<std::string> loggedErrors_;
    int listener_ = 0;
};

}  // namespace engine
