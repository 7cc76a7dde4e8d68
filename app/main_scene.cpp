/*
 * Builds the game's main scene in code: camera, sounds, screens, managers, the level controller,
 * rating, SDK objects and, if asked, ads. Objects are created inactive, given their components and
 * references, and switched on together at the end, so that what runs on activation finds its
 * fields set. A separate reset clears the static references these classes keep, which outlive any
 * one scene. It belongs before a build and after a teardown, where GameSession calls it.
 */
#include "app/main_scene.h"

#include <filesystem>
#include <string>

#include "ads/ads_setup.h"
#include "audio/sound_manager.h"
#include "engine/assets/json_field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/asset_prefetch.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/game_tuning.h"
#include "game/level_loader.h"
#include "game/level_watch.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/sdk_manager.h"
#include "ui/camera_scale.h"
#include "ui/fade_scene.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/rating/rate_controller.h"
#include "ui/rating/rate_popup.h"
#include "ui/loading_screen.h"
#include "ui/screens_builder.h"
#include "ui/ui_hit_test.h"
#include "ui/view_controller.h"

namespace {

/// Level files present from Level1 on, up to `most`; at least 1 so the game always has a level.
int CountShippedLevels(int most) {
    // Counting stops at the first gap, so Level1, Level2 and Level4 give 2. If Level1 itself is
    // absent the result is `most`, not zero.
    int count = 0;
    while (count < most) {
        const std::string file = LoadLevel::LevelResourcePath(count + 1) + ".json";
        if (!std::filesystem::exists(engine::Resources::Root() / file)) break;
        ++count;
    }
    return count > 0 ? count : most;
}

constexpr const char* kSoundsManifest = "Sounds/sounds";

/// An object that stays inactive until its fields are set, so its creation steps see them.
engine::Object* Inactive(engine::Scene& scene, const char* name, engine::Object* parent = nullptr) {
    // The object is switched off before the caller adds any component. The caller must see that it
    // is activated later, which BuildMainScene does in its closing loop.
    engine::Object* o = scene.CreateObject(name, parent);
    o->SetActive(false);
    return o;
}

/// Logs the manifest's bad entries; keys that are not sound manager fields are level clips.
class ManifestSink final : public engine::FieldReadSink {
public:
    explicit ManifestSink(std::string file) : file_(std::move(file)) {}
    void Error(std::string_view field, std::string_view what) override {
        engine::Log::Error(file_ + ": SoundManager: " + std::string(field) + ": " + std::string(what));
    }
    // The parameters describing the reference are ignored; any reference in the manifest is
    // reported as an error on its field.
    void Reference(engine::HandleRef, std::string_view, std::string_view field, std::string_view) override {
        Error(field, "a clip manifest holds no references");
    }

private:
    std::string file_;
};

void LoadSoundClips(SoundManager& sm) {
    const nlohmann::json* manifest = engine::Resources::GetJson(kSoundsManifest);
    if (!manifest) return;  // the missing file is logged; the game runs silent
    ManifestSink sink(engine::Resources::JsonFileLabel(kSoundsManifest));
    engine::JsonFieldReader reader(*manifest, {}, sink);
    // SoundManager's own Fields method picks the values out of the manifest. Bad entries reach the
    // sink, which only logs them, so this function reports no failure to its caller.
    sm.Fields(reader);
}

/// Copies a prefab under the inactive templates object; none when it cannot be loaded (logged).
engine::Object* LoadEffectTemplate(engine::Scene& scene, engine::Object& templates, const char* path) {
    engine::TemplateResult t = engine::LoadTemplate(path);
    // The null ends up in the controller's effect field, so a prefab that fails to load does not
    // stop the scene from being built.
    if (!t.ok()) return nullptr;
    return scene.Instantiate(*t.root, &templates);
}

}  // namespace

// These are static, so without this a second session in the same process would start with
// instances and flags left by the first, some of them naming objects already destroyed.
void ResetMainSceneReferences() {
    GameController::Instance.Reset();
    GameManager::ResetInstance();
    SoundManager::ResetInstance();
    RateController::instance.Reset();
    UiHitTest::Reset();
    LoadingScreen::isLoadingComplete = false;
    QuillorySDK::AnalyticsManager::ResetStatics();
    QuillorySDK::SDKManager::ResetStatics();
    ResetAds();
}

// The tuning's default maxLevel caps the count, so files numbered beyond it are not counted.
int CountShippedLevels() { return CountShippedLevels(GameTuning{}.maxLevel); }

void BuildMainScene(engine::Scene& scene) { BuildMainScene(scene, MainSceneDef{}); }

// Expects the game's components to be registered and the old static references cleared, as
// GameSession arranges before calling it.
void BuildMainScene(engine::Scene& scene, const MainSceneDef& def) {
    engine::Object* cameraObject = Inactive(scene, "Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition(kDefaultCameraPosition);
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = def.cameraSize;
    // A narrower screen widens the view from this same size, so a level's width always shows.
    cameraObject->AddComponent<CameraScale>()->sizeCameraDefault = def.cameraSize;

    // Left out of the closing activation loop, so the effect prefabs beneath it stay dormant. It
    // is kept across scene loads because the controller's effect fields refer to its children.
    engine::Object* templates = Inactive(scene, "Templates");
    scene.KeepAcrossLoads(templates);

    engine::Object* soundObject = Inactive(scene, "SoundManager");
    auto* sound = soundObject->AddComponent<SoundManager>();
    sound->bgmAudioSource = scene.CreateObject("Music", soundObject)->AddComponent<engine::AudioSource>();
    sound->envAudioSource = scene.CreateObject("Environment", soundObject)->AddComponent<engine::AudioSource>();
    // Loaded while the sound object is still inactive, so the clips are in place when it is
    // switched on.
    if (def.loadSounds) LoadSoundClips(*sound);

    ScreensDef screensDef;
    // Starting directly on a level skips the loading wait: startLevel 7 gives a duration of 0,
    // while startLevel 0 keeps the def's own value.
    screensDef.loadingDuration = def.startLevel > 0 ? 0 : def.loadingDuration;
    // The panel is requested under the same flag that adds LevelWatch below, which is given the
    // panel and its text lines.
    screensDef.loadErrorsPanel = def.watch;
    const Screens screens = BuildScreens(scene, screensDef);
    engine::Object* ui = screens.root;
    ViewController* views = screens.viewController;

    engine::Object* managerObject = Inactive(scene, "GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->viewController = views;
    manager->startLevel = def.startLevel;
    managerObject->AddComponent<AssetPrefetch>();  // windowed runs paint the next pictures meanwhile

    engine::Object* controllerObject = Inactive(scene, "GameController");
    controllerObject->AddComponent<LoadLevel>();
    auto* controller = controllerObject->AddComponent<GameController>();
    if (def.watch) {
        auto* watch = controllerObject->AddComponent<LevelWatch>();
        watch->errorPanel = screens.loadErrors;
        for (engine::Text* line : screens.loadErrorLines) watch->errorLines.emplace_back(line);
    }
    controller->limitLengthTwoHands = def.limitLengthTwoHands;
    // A positive def value wins without looking at the files. Otherwise the controller's own
    // default is the cap: with a cap of 50 and files Level1 to Level12 present, the result is 12.
    controller->maxLevel = def.maxLevel > 0 ? def.maxLevel : CountShippedLevels(controller->maxLevel);
    controller->gameplayView = screens.gameplayView;
    controller->fadeScene = screens.fadeScene;
    controller->trapHitVfx = LoadEffectTemplate(scene, *templates, "Prefabs/TrapHitVfx");
    controller->brokenTrapVfx = LoadEffectTemplate(scene, *templates, "Prefabs/BrokenTrapVfx");
    controller->getItemVfx = LoadEffectTemplate(scene, *templates, "Prefabs/GetItemVfx");
    // This effect is copied to the scene's root, not under the templates object, so nothing above
    // it keeps it hidden. The template is switched off before the copy is made, and the copy is
    // absent from the closing loop. If loading fails, winVfx keeps its default.
    if (engine::TemplateResult win = engine::LoadTemplate("Prefabs/WinVfx"); win.ok()) {
        win.root->SetActive(false);  // shown only by a win
        controller->winVfx = scene.Instantiate(*win.root);
    }

    engine::Object* rating = Inactive(scene, "RateController");
    rating->AddComponent<RateController>()->ratePopup = screens.ratePopup;

    // The SDK managers: the attribution and game-analytics start, then remote config and analytics.
    engine::Object* sdk = Inactive(scene, "SDKManager");
    sdk->AddComponent<QuillorySDK::SDKManager>();
    engine::Object* analytics = Inactive(scene, "AnalyticsManager");
    analytics->AddComponent<QuillorySDK::AnalyticsManager>();
    // Null when ads are off; the loop below skips it.
    engine::Object* ads = def.ads ? BuildAds(scene) : nullptr;

    // Activation follows the order of this list, from the camera to the ads. It must stay after
    // all the assignments above, because an object switched on earlier could run with fields still
    // unset.
    for (engine::Object* root : {cameraObject, soundObject, ui, managerObject, controllerObject, rating, sdk, analytics, ads}) {
        if (root) root->SetActive(true);
    }
}
