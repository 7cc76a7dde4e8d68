// The main scene's long-lived objects: camera, sound manager, screens, app manager, game controller.
#pragma once

namespace engine {
class Scene;
}

/// Scene data of the main scene that tests and tools may change.
struct MainSceneDef {
    /// The character's arm reach, world units (GameController.limitLengthTwoHands).
    float limitLengthTwoHands = 3.0f;
    /// Half the screen's height in world units (the game camera's orthographic size): 16 units tall,
    /// 9 wide on a portrait 9:16 screen, so the character stands a fifth of the screen high and a
    /// level spans three arm lengths across. The level files are laid out for it.
    float cameraSize = 8.0f;
    /// Fill the sound manager's clips from "Sounds/sounds" (field name to clip resource path).
    bool loadSounds = true;
    /// GameController.maxLevel; 0 counts the level files shipped (Levels/Level1, Level2, ... without a
    /// gap), so Next and Skip never lead to a level that does not exist.
    int maxLevel = 0;
    /// Seconds of the loading screen's fake progress (LoadingScreen.duration); the shipped ten unless
    /// a quick start is wanted.
    float loadingDuration = 10;
    /// A level to start on, past the loading screen, storing no progress (GameManager.startLevel);
    /// 0 starts as a player's launch does.
    int startLevel = 0;
    /// Load the level being played again when its file or a prefab it uses changes on disk, and show
    /// a file's errors on screen, keeping the last good copy (LevelWatch).
    bool watch = false;
    /// The ads: consent on the first frame, the mediation and the second network, the front the game's
    /// ad calls reach. Off, every rewarded request fails at once and nothing else happens (the game's
    /// logic tests).
    bool ads = false;
};

/// Creates the main scene's objects in `scene`, each with its fields set before its creation step
/// runs, in the order the creation steps rely on: the camera, the sound manager, the screens, the app
/// manager, the game controller (with the level loader), the rating controller and the SDK managers. The effect
/// templates sit under an inactive "Templates" object. Registers nothing: call RegisterGameComponents()
/// first (it also bakes the character's pictures the prefabs name).
void BuildMainScene(engine::Scene& scene, const MainSceneDef& def);

/// Level files present from Level1 on without a gap, at most GameTuning::maxLevel; at least 1.
int CountShippedLevels();
void BuildMainScene(engine::Scene& scene);

/// Clears every class-wide reference the main scene sets (the controllers, the app manager, the sound
/// manager, the rating controller, the UI hit test, the loading-complete flag, the ads), so a new main scene in
/// the same process starts as a fresh launch would. Tests and benchmarks call it before building one.
void ResetMainSceneReferences();
