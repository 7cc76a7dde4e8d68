// The SDK's singleton base and its log and conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "sdk/common/qx_singleton.h"
#include "sdk/common/qx_utils.h"
#include "tests/support/log_capture.h"

namespace {

using namespace QuillorySDK;

// An empty component that gives the singleton template a type of its own, so its static state is
// separate from that of the SDK's real managers.
class ProbeManager : public QX_Singleton<ProbeManager> {
    ENGINE_COMPONENT(ProbeManager)
};

class QxSingletonTest : public ::testing::Test {
protected:
    // The statics outlive a test while the runtime is rebuilt for each one. The runtime is
    // destroyed after TearDown, so the reset here also clears whatever that destruction leaves
    // behind.
    void SetUp() override { ProbeManager::ResetStatics(); }
    void TearDown() override { ProbeManager::ResetStatics(); }
    engine::Runtime runtime;
};

TEST_F(QxSingletonTest, TakesASceneInstanceLazilyOrCreatesANamedObject) {
    EXPECT_FALSE(ProbeManager::Exists());
    engine::Object* holder = runtime.scene().CreateObject("Holder");
    auto* placed = holder->AddComponent<ProbeManager>();
    EXPECT_FALSE(ProbeManager::Exists());  // creation does not register
    // Instance does the scene search and remembers the result; Exists only reports whether that
    // has happened, which is why it was false a moment ago with the component already placed.
    EXPECT_EQ(ProbeManager::Instance(), placed);
    EXPECT_TRUE(ProbeManager::Exists());

    // Duplicates are left alone; after Reset, Instance takes the first in the scene again.
    runtime.scene().CreateObject("Second")->AddComponent<ProbeManager>();
    ProbeManager::Reset();
    EXPECT_EQ(ProbeManager::Instance(), placed);
    EXPECT_EQ(runtime.scene().FindObjectsOfType<ProbeManager>().size(), 2u);
}

TEST_F(QxSingletonTest, CreatesItsOwnObjectAndReturnsNoneOnceAnyWasDestroyed) {
    ProbeManager* made = ProbeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "ProbeManager");
    engine::Object* other = runtime.scene().CreateObject("Other");
    other->AddComponent<ProbeManager>();
    // Destroying any instance, even one that Instance never returned, shuts the singleton: later
    // calls give null and create no replacement. Callers therefore have to check for null during
    // teardown.
    runtime.scene().DestroyImmediate(other);
    EXPECT_EQ(ProbeManager::Instance(), nullptr);  // even though `made` is alive
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
}

TEST(QxUtils, LogPrefixesAndMapsLevels) {
    testsupport::ScopedLogCapture log;
    QX_Utils::Log("a", engine::LogLevel::Info);
    QX_Utils::Log("b", engine::LogLevel::Warning);
    QX_Utils::Log("c", engine::LogLevel::Error);
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // Level and text are paired so that one comparison covers both.
    for (const testsupport::LoggedLine& l : log.lines()) lines.emplace_back(l.level, l.message);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(engine::LogLevel::Info, std::string("====> Quillory SDK: a")));
    EXPECT_EQ(lines[1].first, engine::LogLevel::Warning);
    EXPECT_EQ(lines[2], std::make_pair(engine::LogLevel::Error, std::string("====> Quillory SDK: c")));
}

TEST(QxUtils, Conversions) {
    // Letter case is ignored, but the text must otherwise be exactly "true": a trailing space, an
    // extra letter or "1" reads as false.
    for (const char* yes : {"true", "True", "TRUE", "tRuE"}) EXPECT_TRUE(QX_Utils::StringToBool(yes)) << yes;
    for (const char* no : {"1", "yes", "", "true ", "truee", "false"}) EXPECT_FALSE(QX_Utils::StringToBool(no)) << no;
    EXPECT_TRUE(QX_Utils::IntToBool(1));
    // Only 1 is true. Unlike the built-in C++ conversion, 2 and -1 give false.
    EXPECT_FALSE(QX_Utils::IntToBool(2));
    EXPECT_FALSE(QX_Utils::IntToBool(-1));
    EXPECT_EQ(QX_Utils::BoolToInt(true), 1);
    EXPECT_EQ(QX_Utils::BoolToInt(false), 0);
}

}  // namespace
