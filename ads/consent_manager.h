// Runs the consent SDK's flow on the first frame and starts the ad mediation once consent is settled.
// The game is frozen (time scale 0) from the consent update until the form step ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/consent_sdk.h"

class ConsentManager : public engine::Component {
    ENGINE_COMPONENT(ConsentManager)

    /// Run the flow as inside the European Economic Area, for testing.
    bool _isDebug = false;
    /// Hashed ids of test devices passed to the SDK in debug mode.
    std::vector<std::string> _testDeviceIds;
    /// Set when the component is created.
    static inline engine::Handle<ConsentManager> Instance;
    std::function<void()> _callback;
    std::function<void()> _pauseFunc;
    std::function<void()> _resumeFunc;

    /// Instance = this; kept across scene loads.
    void Awake() override;
    /// The flow: ads start through MediationManager::Init; pause and resume set the time scale.
    void Start() override;

    void InitConsent(std::function<void()> callback, std::function<void()> pauseFunc, std::function<void()> resumeFunc);
    void Init();
    void OnConsentInfoUpdated(const services::ConsentError& consentError);
    void PauseGame();
    void ResumeGame();
};
