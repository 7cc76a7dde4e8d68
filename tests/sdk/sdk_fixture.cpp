/*
 * Starts and ends launches of the SDK managers within one test process. The constructor points the
 * global resource root at the fixture's temporary folder. Each launch tears down the one before,
 * then installs preferences and services before building the runtime and the manager components.
 * Ending a launch resets that process-wide state but leaves the data folder, which carries stored
 * state into the next launch.
 */
#include "tests/sdk/sdk_fixture.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/sdk_manager.h"
#include "services/service_pump.h"
#include "services/services.h"

namespace sdk_test {

using QuillorySDK::AnalyticsManager;
using QuillorySDK::SDKManager;

SdkFixture::SdkFixture() {
    std::filesystem::create_directories(dir_.path() / "assets" / "RemoteConfig");
    engine::Resources::SetRoot(dir_.path() / "assets");
    engine::Log::EnableTrace("analytics,prefs");
}

SdkFixture::~SdkFixture() {
    EndLaunch();
    engine::Log::DisableAllTraces();
    engine::Resources::SetRoot({});
}

std::string SdkFixture::dataDir() const { return (dir_.path() / "data").string(); }

void SdkFixture::WriteDefaults(const std::string& entries) {
    // The entries are spliced in as raw JSON: `[]` gives {"_data": []}.
    dir_.Write("assets/RemoteConfig/RemoteConfigData.json", R"({"_data": )" + entries + "}");
    engine::Resources::ClearCache();
}

void SdkFixture::Launch(const services::ServicesSettings& settings, bool withAsset) {
    EndLaunch();
    if (!withAsset) std::filesystem::remove(dir_.path() / "assets/RemoteConfig/RemoteConfigData.json");
    engine::Resources::ClearCache();
    engine::Prefs::Install(engine::PrefsStore::Open(dataDir()));
    services::ServicesDef def;
    def.settings = settings;
    def.dataDir = dataDir();
    services::Services::Install(std::make_unique<services::Services>(def));
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->AddSystem(std::make_unique<services::ServicePump>());
    runtime_->scene().CreateObject("SDKManager")->AddComponent<SDKManager>();
    runtime_->scene().CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
}

void SdkFixture::EndLaunch() {
    // The scene is cleared while services and preferences are still installed, so components can
    // still reach them as they are destroyed. The runtime is empty before the first launch, hence
    // the check.
    if (runtime_) runtime_->scene().Clear();
    runtime_.reset();
    services::Services::Reset();
    engine::Prefs::Reset();
    AnalyticsManager::ResetStatics();
    SDKManager::ResetStatics();
}

void SdkFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_->Frame(1.0 / 60.0);
}

bool SdkFixture::RunUntilRemoteConfigDone(double limit) {
    // The default limit of 10 allows 600 frames of simulated time, and a read that is already done
    // costs no frame.
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
        const AnalyticsManager* m = AnalyticsManager::Instance();
        if (m && m->isGetRemoteConfig) return true;
        Frames(1);
    }
    return false;
}

}  // namespace sdk_test
