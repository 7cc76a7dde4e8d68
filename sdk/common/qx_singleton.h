// Base of the SDK's manager components (AnalyticsManager, SDKManager, the mediation managers).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace QuillorySDK {

/// T is the concrete component (`class AnalyticsManager : public QX_Singleton<AnalyticsManager>`).
///
/// Unlike the game's Singleton it neither keeps its object across scene loads nor removes duplicates;
/// the instance is only ever taken lazily by Instance(). Once any T has been destroyed, Instance()
/// returns none for the rest of the run. A subclass that overrides OnDestroy calls the base first.
template <class T>
class QX_Singleton : public engine::Component {
public:
    /// The T in use: any T in the scene, else a new scene object named after T carrying a new T; none
    /// once a T was destroyed or when no runtime exists.
    static T* Instance() {
        if (_isQuit) return nullptr;
        if (T* t = instance.Get()) return t;
        if (!engine::Runtime::HasCurrent()) return nullptr;
        engine::Scene& scene = engine::Runtime::Current().scene();
        T* found = scene.template FindObjectOfType<T>(true);
        if (!found) found = scene.CreateObject(T::kTypeName)->template AddComponent<T>();
        instance = found;
        return found;
    }
    /// Forgets the instance in use; the next Instance() looks again.
    static void Reset() { instance.Reset(); }
    static bool Exists() { return static_cast<bool>(instance); }
    /// A fresh launch in the same process (tests): forgets the instance and that one was destroyed.
    static void ResetStatics() {
        instance.Reset();
        _isQuit = false;
    }

    void OnDestroy() override { _isQuit = true; }

protected:
    static inline engine::Handle<T> instance;
    static inline bool _isQuit = false;
};

}  // namespace QuillorySDK
