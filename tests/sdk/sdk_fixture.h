// A launch of the SDK managers alone over the stand-ins: a runtime with the services' pump, the
// analytics and SDK managers, a preference store and the services in a data folder of the test's
// own, and a defaults asset the test writes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "services/services_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace sdk_test {

class SdkFixture : public ::testing::Test {
protected:
    SdkFixture();
    ~SdkFixture() override;

    /// Writes the defaults asset: `entries` is the JSON array of its `_data`.
    void WriteDefaults(const std::string& entries);
    /// Starts a launch with `settings` (ending the previous one); the data folder is kept across
    /// launches. `withAsset` false: no defaults asset exists.
    void Launch(const services::ServicesSettings& settings, bool withAsset = true);
    void EndLaunch();
    void Frames(int count);
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    /// Runs frames until the remote read of the launch has finished (at most `limit` seconds).
    bool RunUntilRemoteConfigDone(double limit = 10);

    std::string dataDir() const;

    testsupport::TempDir dir_;
    testsupport::ScopedLogCapture log_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace sdk_test
