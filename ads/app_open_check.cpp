/*
 * Decides once both the mediation start and the remote read are done whether this launch loads an
 * app-open ad. A first launch needs both remote switches on, a later one only "show_open_ads".
 * When the answer is no, the loading screen is ended here; when it is yes, that is left to the ad
 * manager.
 */
#include "ads/app_open_check.h"

#include <string>

#include "ads/app_open_ad_manager.h"
#include "ads/loading_handover.h"
#include "engine/prefs/prefs.h"
#include "sdk/common/qx_utils.h"
#include "sdk/mediation/ad_links.h"
#include "sdk/mediation/mediation_manager.h"

using QuillorySDK::AdLinks;
using QuillorySDK::QX_Utils;

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void CheckAOARemoteConfig() {
    const bool mediationInit = QuillorySDK::MediationManager::IsInit;
    const bool remoteRead = AdLinks::IsGetRemoteConfig();
    QX_Utils::Log(std::string("AOA check :") + TrueFalse(mediationInit) + "    " + TrueFalse(remoteRead));
    // Whichever of the two finishes first returns here; the call made after the second one goes
    // on.
    if (!mediationInit || !remoteRead) return;
    AdLinks::SetCheckAOA(true);
    QX_Utils::Log("Collapsible check remote config");
    QX_Utils::Log("AOA check remote config");
    AppOpenAdManager* aoa = AppOpenAdManager::Instance();
    engine::PrefsStore& prefs = engine::Prefs::Get();
    if (prefs.GetInt(AppOpenAdManager::IS_NEW_USER, 1) == 1) {
        // Cleared before the switch is read, so a refused first launch still counts and the next
        // launch goes straight to "show_open_ads".
        prefs.SetInt(AppOpenAdManager::IS_NEW_USER, 0);
        if (!AdLinks::GetBoolData("show_open_ads_first_open")) {
            QX_Utils::Log("AOA aaaaa");
            aoa->Init(false);
            EndLoadingScreen();
            return;
        }
    }
    if (AdLinks::GetBoolData("show_open_ads")) {
        QX_Utils::Log("AOA ccccc");
        aoa->Init(true);
    } else {
        QX_Utils::Log("AOA bbbbbb");
        aoa->Init(false);
        EndLoadingScreen();
    }
}
