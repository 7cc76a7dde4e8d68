// Puts the app's ads in place: their scene objects, the front the game calls, and the links the
// SDK's ad modules need from the game. And takes them all away again for a fresh launch.
#pragma once

namespace engine {
class Object;
class Scene;
}

/// Creates (inactive, for the caller to activate with the rest of the scene) the consent manager,
/// the mediation manager with its interstitial, rewarded and banner modules, the app-open ad manager
/// and the collapsible banner; installs the mediation front. Returns the objects' common root.
engine::Object* BuildAds(engine::Scene& scene);

/// Every class-wide piece of ad state back to a fresh launch: the front, the managers' statics, the
/// stand-ins.
void ResetAds();
