// The scene: owns its root objects, runs the component callbacks of each frame phase, instantiates
// templates and destroys objects at once or at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct HandleIdHash {
    size_t operator()(HandleRegistry::Id id) const { return (size_t(id.index) << 32) ^ id.generation; }
};
/// Original handle id to the id of its copy, built while instantiating.
using HandleRemapTable = std::unordered_map<HandleRegistry::Id, HandleRegistry::Id, HandleIdHash>;

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// A new, active object under `parent` (nullptr: a root).
    Object* CreateObject(std::string name, Object* parent = nullptr);

    /// Copies `original` (a live object or a detached template) with all its children and components
    /// under `parent`. Every reference field inside the copy that pointed into the original's tree
    /// points to the matching part of the copy; references to outside stay as they were.
    Object* Instantiate(const Object& original, Object* parent = nullptr);
    /// As Instantiate, then places the copy's root at a world position.
    Object* Instantiate(const Object& original, Vec3 position, Object* parent = nullptr);

    /// Marks the object to go at the end of this frame; safe from any callback.
    void Destroy(Object* object);
    void Destroy(Component* component);
    /// Destroys the object and its subtree now: OnDisable, OnDestroy, handles turn to none, memory goes.
    /// Never call it on an object whose callback is running further up the stack.
    void DestroyImmediate(Object* object);
    void DestroyImmediate(Component* component);

    /// The first active object with this name, depth first over the roots in order.
    Object* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots_) root->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    /// A kept root survives UnloadAll.
    void KeepAcrossLoads(Object* root);
    /// Destroys every root that is not kept, as loading a new scene would.
    void UnloadAll();
    /// Destroys every root, kept ones included.
    void Clear();

    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    size_t liveComponentCount() const { return live_.size() - nullSlots_; }

    // Frame phases, called by the runtime in this order.
    void RunFixedUpdate();
    void RunStartAndUpdate();
    /// Starts and updates the components queued after this frame's Update pass (by routines, tweens
    /// or systems), so that nothing is drawn before its Start: a level loaded by a routine shows
    /// complete in its first frame. Those queued during the Update pass itself start next frame.
    void RunLateStarts();
    void RunLateUpdate();
    void FlushDestroyed();
    void BroadcastFocus(bool focused);

private:
    friend class Object;
    friend class Component;

    /// False when the component destroyed itself at once in Awake or OnEnable.
    bool OnAttached(Component& c);
    void Wake(Component& c);
    /// Awake (once) and OnEnable if enabled; false when the component is gone by the end.
    bool Activate(Component& c);
    /// Activate over the object's components, missing none when one goes at once.
    void ActivateAll(Object& o);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    void QueueStart(Component& c);
    /// Starts the queued components that are still active; appends them to `started` when given.
    void StartBatch(std::vector<Component*>& queue, std::vector<Handle<Component>>* started);
    void Unregister(Component& c);
    void DestroyTree(Object& o);
    void ReleaseTree(Object& o);
    void WakeTree(Object& o);
    std::unique_ptr<Object> Detach(Object& o);
    /// Puts an enabled component into the lists of the phases it overrides, at its place by wake
    /// order, or takes it out of them.
    void StartTicking(Component& c);
    void StopTicking(Component& c);
    /// Calls `fn` on the started components of one phase's list, in wake order. One that joins the
    /// list during the pass is called when it comes after the component being called; those that
    /// woke during the pass wait for the next one.
    template <class Fn>
    void ForEachStarted(int phase, Fn&& fn);
    /// The first slot of a list (in wake order) whose component woke at `order` or later.
    static size_t SlotByWakeOrder(const std::vector<Component*>& list, uint64_t order);

    using RemapTable = HandleRemapTable;
    static std::unique_ptr<Object> CloneRecursive(const Object& src, RemapTable& map,
                                                  std::vector<Component*>& cloned);

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Handle<Object>> keptRoots_;
    std::vector<Component*> live_;
    size_t nullSlots_ = 0;
    uint64_t nextWakeOrder_ = 0;
    /// Per phase (Update, LateUpdate, FixedUpdate): the components whose OnEnable was delivered and
    /// not yet undone by OnDisable, whose class overrides the phase, in wake order. Disabled
    /// components and those of inactive objects stay out, so the passes never look at them.
    static constexpr int kTickPhases = 3;
    std::vector<Component*> ticking_[kTickPhases];
    /// Grows with every change to those lists, so a pass knows when to find its place again.
    uint32_t tickingEdits_ = 0;
    std::vector<Component*> toStart_;
    std::vector<Component*> startBatch_;
    /// Queued between the Update pass and RunLateStarts, while `lateStartsOpen_`.
    std::vector<Component*> lateStart_;
    std::vector<Handle<Component>> lateUpdates_;
    bool lateStartsOpen_ = false;
    std::vector<Handle<Object>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<Handle<Object>> flushObjects_;
    std::vector<Handle<Component>> flushComponents_;
};

/// Destroys at the end of the frame through the object's own scene; no-op for none.
void Destroy(Object* object);
void Destroy(Component* component);

}  // namespace engine
