// A scene object: name, tag, active flag, transform, components and children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class Object {
public:
    /// Use Scene::CreateObject, or Object::CreateDetached for a template.
    Object(std::string name, Scene* scene);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    /// An object in no scene: its components get no callbacks. Templates are built this way.
    static std::unique_ptr<Object> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// A free number for filtering (physics, rendering); 0 by default, copied by Instantiate.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Delivers OnEnable/OnDisable (and a deferred Awake) down the subtree whose state changes.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* child(size_t i) const { return children_[i].get(); }
    size_t childCount() const { return children_.size(); }
    /// Moves this object under `parent` (nullptr: to the scene root). Keeps the world pose by default.
    void SetParent(Object* parent, bool worldPositionStays = true);
    /// A new child; in a scene it goes through Scene::CreateObject, in a template it stays detached.
    Object* CreateChild(std::string name);
    /// Template building: makes `child` the last child of this object. Both must be detached (in no
    /// scene) and `child` must have no parent. Returns the child.
    Object* AdoptDetachedChild(std::unique_ptr<Object> child);
    /// A descendant by a slash-separated path of names ("Body/Head"), or nullptr.
    Object* FindChild(std::string_view path) const;
    /// "Root/Child/Grandchild", for error lines.
    std::string Path() const;

    /// Grows whenever any object is moved to another parent, so a cache of what lies above an
    /// object knows when to look again.
    static uint32_t reparentCount() { return reparentCount_; }

    Scene* scene() const { return scene_; }
    HandleRegistry::Id handleId() const { return handleId_; }
    Handle<Object> handle() const { return Handle<Object>(handleId_); }
    bool isPendingDestroy() const { return pendingDestroy_; }

    /// The new component, or null when it destroyed itself at once in Awake or OnEnable.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        return Attach(std::move(c)) ? raw : nullptr;
    }
    /// Takes ownership; runs Awake/OnEnable when the object is live and active. Null when the
    /// component destroyed itself at once in one of them.
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    /// Searches this object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_) {
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && scene_) return;
        GetComponents<T>(out);
        for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;

    void RefreshActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    HandleRegistry::Id handleId_{};
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    static inline uint32_t reparentCount_ = 0;
};

}  // namespace engine
