/*
 * Asks the consent SDK for the current state, shows its form if one is required, and then starts
 * the ad mediation through a stored callback. Start supplies that callback together with the pause
 * and resume actions, and InitConsent stores all three before the request goes out because the
 * replies use them. The game is paused only for the form step, not while the update is awaited.
 */
#include "ads/consent_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "sdk/mediation/mediation_manager.h"

void ConsentManager::Awake() {
    Instance = this;
    object().scene()->KeepAcrossLoads(&object());
}

void ConsentManager::Start() {
    engine::Log::Info("Consent: starting the consent flow");
    ConsentManager* self = Instance.Get();
    if (!self) return;
    self->InitConsent(
        [] {
            if (QuillorySDK::MediationManager* m = QuillorySDK::MediationManager::Instance()) m->Init();
        },
        [] { engine::Time::SetTimeScale(0); }, [] { engine::Time::SetTimeScale(1); });
}

void ConsentManager::InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                                 std::function<void()> resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void ConsentManager::Init() {
    services::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    if (_isDebug) {
        request.debugGeographyEea = true;
        request.testDeviceIds = _testDeviceIds;
    }
    engine::Handle<ConsentManager> self(this);
    services::ConsentSdk::Get().RequestConsentInfoUpdate(request, [self](const services::ConsentError& error) {
        if (ConsentManager* c = self.Get()) c->OnConsentInfoUpdated(error);
    });
}

void ConsentManager::OnConsentInfoUpdated(const services::ConsentError& consentError) {
    // A set error means the update failed. The mediation is then started at once, and the game is
    // not paused because no form follows.
    if (consentError) {
        engine::Log::Warning("Consent: the update failed: " + *consentError);
        if (_callback) _callback();
        return;
    }
    PauseGame();
    engine::Handle<ConsentManager> self(this);
    services::ConsentSdk::Get().LoadAndShowConsentFormIfRequired([self](const services::ConsentError& formError) {
        ConsentManager* c = self.Get();
        if (!c) return;
        // Resumes before looking at the result, so a failed form or a refusal does not leave the
        // game frozen.
        c->ResumeGame();
        if (formError) engine::Log::Warning("Consent: the form failed: " + *formError);
        // The callback runs after a form error without asking CanRequestAds; after a form step
        // without error, it runs only if that returns true.
        if (formError || services::ConsentSdk::Get().CanRequestAds()) {
            if (c->_callback) c->_callback();
        } else {
            engine::Log::Info("Consent: ads may not be requested");
        }
    });
}

void ConsentManager::PauseGame() {
    if (_pauseFunc) _pauseFunc();
}

void ConsentManager::ResumeGame() {
    if (_resumeFunc) _resumeFunc();
}
