/*
 * Keeps the object tree: who owns whom, which scene an object is in and whether it counts as
 * active. Parents own their children through unique_ptr and the scene owns the roots, so a move
 * hands ownership from one list to another. An object's own flag and its parent's effective one
 * combine down the tree, and changes go to the Scene, while detached trees only update their
 * flags.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Object::Object(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), handleId_(HandleRegistry::Register(this)), transform_(*this) {}

Object::~Object() {
    // Children and components go first so their handles are released while this one still resolves.
    children_.clear();
    components_.clear();
    HandleRegistry::Release(handleId_);
}

std::unique_ptr<Object> Object::CreateDetached(std::string name) {
    return std::make_unique<Object>(std::move(name), nullptr);
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    c->handleId_ = HandleRegistry::Register(c);
    c->phases_ = c->OverriddenPhases();
    components_.push_back(std::move(component));
    // Comes last, once owner, handle, phases and ownership are in place, because Awake and
    // OnEnable may run inside and use them.
    if (scene_ && !scene_->OnAttached(*c)) return nullptr;
    return c;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to switch it off, so it counts as being under an active one.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Goes down only where the effective flag changes. A child that is itself switched off stops the
// walk, since nothing below it changes.
void Object::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (scene_ && !destroyed_) {
        if (now) {
            scene_->ActivateAll(*this);
        } else {
            // Indexed, with the size read again each time, because a callback may add a component
            // and reallocate the vector.
            for (size_t i = 0; i < components_.size(); ++i) {
                if (!components_[i]->destroyed_) scene_->DeliverDisable(*components_[i]);
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(now);
}

// Keeps a subtree in one scene, which SetParent relies on when it compares only the two ends.
void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at the new parent itself, so this also stops an object from becoming its own parent.
    for (Object* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // A detached tree has no root list to leave or join, and one object's tree lives in one scene.
    if ((newParent && newParent->scene_ != scene_) || (!scene_ && (!parent_ || !newParent))) {
        Log::Error("SetParent: cannot move " + Path() + " between a scene and a detached template, or out of a template");
        return;
    }
    // The world pose is read before the move, while the old parent still determines it.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<Object> self;
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Moving the pointer out first means the erase removes an empty entry instead of destroying
    // this object.
    self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    ++reparentCount_;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    transform_.dirty_ = false;
    transform_.MarkDirty();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // World scale is divided by the new parent's: 6 under a parent of 2 becomes 3 locally. An
        // axis where the parent's scale is 0 keeps the world number.
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Runs last, so callbacks see the new parent and the final pose.
    RefreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

Object* Object::CreateChild(std::string name) {
    if (scene_) return scene_->CreateObject(std::move(name), this);
    return AdoptDetachedChild(std::make_unique<Object>(std::move(name), nullptr));
}

Object* Object::AdoptDetachedChild(std::unique_ptr<Object> child) {
    ENGINE_ASSERT(child && !scene_ && !child->scene_ && !child->parent_, "only a detached object adopts a detached child");
    Object* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Neither side has a scene, so this only updates flags, without callbacks.
    raw->RefreshActiveInHierarchy(activeInHierarchy_);
    raw->transform_.dirty_ = false;
    raw->transform_.MarkDirty();
    return raw;
}

// Takes one name per round: "Body/Head" finds Body, then looks for Head in it. The first living
// match is followed without going back, so a second Body is not searched. An empty path returns
// this object.
Object* Object::FindChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& ch : at->children_) {
            if (ch->name_ == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

std::string Object::Path() const {
    std::string path = name_;
    // Puts each parent in front, so the text grows from "C" to "B/C" to "A/B/C".
    for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

}  // namespace engine
