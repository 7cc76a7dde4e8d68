// Base of the app-wide game components that exist once per run (GameManager, SoundManager, ...).
#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

/// T is the concrete component (`class GameManager : public Singleton<GameManager>`).
///
/// `Instance()` finds or creates the one T; the creation step (Awake) registers the first T, keeps its
/// scene object across scene loads and destroys the object of any later T at the end of the frame. A
/// subclass that overrides Awake calls `Singleton<T>::Awake()` first.
template <class T>
class Singleton : public engine::Component {
public:
    /// The one T: the registered one while it exists, else the first T in the scene, else a new scene
    /// object named after T carrying a new T. Needs a current runtime.
    static T* Instance() {
        if (T* t = _instance.Get()) return t;
        engine::Scene& scene = engine::Runtime::Current().scene();
        T* found = scene.template FindObjectOfType<T>(true);
        if (!found) {
            engine::Object* holder = scene.CreateObject(T::kTypeName);
            found = holder->AddComponent<T>();
        }
        _instance = found;
        return found;
    }
    /// Forgets the registered instance (tests).
    static void ResetInstance() { _instance.Reset(); }

    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            object().scene()->KeepAcrossLoads(&object());
        } else if (_instance.Get() != this) {
            engine::Destroy(&object());
        }
    }

protected:
    static inline engine::Handle<T> _instance;
};
