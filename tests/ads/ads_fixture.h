// The game with its ads, headless and drawn: consent, mediation, the second network and the remote
// read over the stand-ins, with short latencies so a launch settles in well under a second, and the
// preference store in the fixture's folder so a relaunch is a later launch of the same install.
#pragma once

#include <string>

#include "services/services_settings.h"
#include "tests/ui/screens_fixture.h"

namespace ads_test {

class AdsFixture : public screens_test::ScreensFixture {
protected:
    void SetUp() override;
    void Configure(app::GameSessionDef& def) override;

    /// Starts a fresh launch with `settings` as they are now.
    void Relaunch();
    /// Runs frames until the loading screen has handed over (at most `seconds`); false if it did not.
    bool UntilGameplay(float seconds = 12);
    /// Runs frames until a message containing `text` is logged after frame `after` (at most `seconds`).
    bool Until(const std::string& text, float seconds = 30, int64_t after = -1);
    /// Seconds until the full-screen ad on screen may be closed, then its close button.
    bool WatchAndClose();

    /// The stand-ins' behaviour for the next launch; the fixture's defaults are quick ones.
    services::ServicesSettings settings;
};

/// The settings every ad test starts from: every latency a tenth of a second, ads one second long,
/// the given remote values.
services::ServicesSettings QuickSettings();

}  // namespace ads_test
