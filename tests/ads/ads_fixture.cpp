/*
 * Launches the game with quick ad settings and steps it frame by frame until a state or a log line
 * appears. Configure passes `settings` to the session, so a test that edits them must call
 * Relaunch for them to count. The waiting helpers take 60 frames as a second and give up at their
 * limit.
 */
#include "tests/ads/ads_fixture.h"

#include <filesystem>

#include "engine/core/log.h"
#include "services/full_screen_ads.h"
#include "ui/loading_screen.h"

namespace ads_test {

namespace fs = std::filesystem;

services::ServicesSettings QuickSettings() {
    services::ServicesSettings s;
    s.consent.latency = 0.1;
    s.mediation.startLatency = 0.1;
    s.mediation.interstitial.loadLatency = 0.1;
    s.mediation.interstitial.duration = 1;
    s.mediation.rewarded.loadLatency = 0.1;
    s.mediation.rewarded.duration = 1;
    s.mediation.banner.loadLatency = 0.1;
    s.network2.startLatency = 0.1;
    s.network2.appOpen.loadLatency = 0.1;
    s.network2.appOpen.duration = 1;
    s.network2.collapsible.loadLatency = 0.1;
    s.remoteConfig.latency = 0.1;
    s.analytics.readyLatency = 0.1;
    s.remoteConfig.values = {{"ads_interval", 30.0},        {"resume_ads", true},
                             {"show_collap_ad", false},     {"time_reload_collap_ad", 30.0},
                             {"show_open_ads", true},       {"show_open_ads_first_open", false},
                             {"mediation_enable_ad", true}, {"rating_popup", false}};
    return s;
}

void AdsFixture::SetUp() {
    settings = QuickSettings();
    ScreensFixture::SetUp();
    // The copy comes before the launch, and overwrite_existing keeps it from throwing when a file
    // is already there.
    fs::copy(fs::path(HANDHOLD_SOURCE_DIR) / "assets" / "RemoteConfig", root_ / "RemoteConfig",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Relaunch();
}

void AdsFixture::Configure(app::GameSessionDef& def) {
    def.scene.ads = true;
    def.services = settings;
    def.dataDir = (root_ / "data").string();
}

void AdsFixture::Relaunch() {
    Launch();
    // Clearing after the launch makes counts start from zero, without lines of an earlier launch.
    log_.Clear();
    engine::Log::EnableTrace("ads,analytics");
}

bool AdsFixture::UntilGameplay(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !LoadingScreen::isLoadingComplete; ++i) Frames(1);
    Frames(1);
    return LoadingScreen::isLoadingComplete;
}

bool AdsFixture::Until(const std::string& text, float seconds, int64_t after) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        // The log is searched before a frame is run, so a line already there returns at once. The
        // match must be strictly later than `after`; the default of -1 lets frame 0 count.
        for (int64_t f : FramesOf(text)) {
            if (f > after) return true;
        }
        Frames(1);
    }
    return false;
}

bool AdsFixture::WatchAndClose() {
    services::FullScreenAds& ads = services::FullScreenAds::Get();
    // Gives up waiting after 3600 frames, one minute, or as soon as the ad is gone.
    for (int i = 0; i < 60 * 60 && ads.IsUp() && !Tappable("ButtonCloseAd"); ++i) Frames(1);
    return Tap("ButtonCloseAd");
}

}  // namespace ads_test
