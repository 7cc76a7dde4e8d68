/*
 * Carries objects and their components from creation or cloning through waking, starting and
 * ticking to destruction. Waking gives a component a slot in live_ and a growing wake order;
 * enabling puts it into the sorted phase lists and queues its Start. The frame passes walk those
 * lists while callbacks may change them, so places are found again by wake order and entries in
 * use are nulled instead of erased. Deferred destruction collects handles, and FlushDestroyed
 * turns them into immediate destruction at the end of the frame.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

Scene::~Scene() { Clear(); }

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(std::move(name), this);
    Object* raw = obj.get();
    raw->parent_ = parent;
    if (parent) {
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

// --- component lifecycle ------------------------------------------------------------------------

bool Scene::OnAttached(Component& c) {
    if (!c.object_->activeInHierarchy_) return true;  // Awake waits for the object to become active
    return Activate(c);
}

bool Scene::Activate(Component& c) {
    // Awake or OnEnable may destroy the component at once; only its handle can tell afterwards.
    const HandleRegistry::Id id = c.handleId_;
    if (!c.awoken_) Wake(c);
    if (!HandleRegistry::Resolve(id)) return false;
    // The flag is read after Awake, so a component that leaves Awake disabled gets no OnEnable.
    if (!c.destroyed_ && c.enabled_) DeliverEnable(c);
    return HandleRegistry::Resolve(id) != nullptr;
}

void Scene::ActivateAll(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->destroyed_) continue;
        // A component gone at once was erased: look at the one that took its place (wraps at 0).
        if (!Activate(*c) && (i >= o.components_.size() || o.components_[i].get() != c)) --i;
    }
}

void Scene::Wake(Component& c) {
    // Set before the callback, so activating the component again from inside Awake cannot wake it
    // twice.
    c.awoken_ = true;
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    // Orders are handed out once and only grow, which lets the phase lists be searched by
    // bisection.
    c.wakeOrder_ = nextWakeOrder_++;
    c.Awake();
}

void Scene::DeliverEnable(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    // Joins the lists before OnEnable runs, so a disable from inside that callback finds the
    // entries to remove.
    StartTicking(c);
    c.OnEnable();
    if (!c.started_) QueueStart(c);
}

void Scene::DeliverDisable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    StopTicking(c);
    c.OnDisable();
}

void Scene::QueueStart(Component& c) {
    // One flag covers all the start queues, so disabling and enabling again before Start adds no
    // second entry.
    if (c.startQueued_) return;
    c.startQueued_ = true;
    (lateStartsOpen_ ? lateStart_ : toStart_).push_back(&c);
}

void Scene::Unregister(Component& c) {
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
        // Nulled, not erased: BroadcastFocus may be walking live_ by index, and the other
        // components' liveIndex_ must stay true. FlushDestroyed closes the gaps later.
        live_[c.liveIndex_] = nullptr;
        ++nullSlots_;
    }
    c.liveIndex_ = SIZE_MAX;
    StopTicking(c);
    if (c.startQueued_) {
        // toStart_ is never iterated while this runs; the batch being started may be.
        std::erase(toStart_, &c);
        std::erase(lateStart_, &c);
        // StartBatch walks this vector by index, so the entry is blanked and the others keep their
        // places.
        std::replace(startBatch_.begin(), startBatch_.end(), &c, static_cast<Component*>(nullptr));
        c.startQueued_ = false;
    }
}

void Scene::WakeTree(Object& o) {
    // An inactive object ends the descent, because everything below it is inactive in the
    // hierarchy too.
    if (!o.activeInHierarchy_) return;
    ActivateAll(o);
    // Indexed with a fresh size check, since a callback may add children and reallocate the
    // vector.
    for (size_t i = 0; i < o.children_.size(); ++i) WakeTree(*o.children_[i]);
}

// --- instantiation ------------------------------------------------------------------------------

namespace {

/// Points reference fields that aim into the original tree at the copy.
class RemapVisitor final : public ReferenceVisitor {
public:
    explicit RemapVisitor(const HandleRemapTable& map) : map_(map) {}
    using ReferenceVisitor::Visit;
    void Visit(std::string_view, HandleRef ref) override {
        // Only ids recorded while cloning are in the map; a handle to anything else keeps its
        // target.
        auto it = map_.find(ref.handle->id());
        if (it != map_.end()) ref.handle->SetId(it->second);
    }
    void Visit(std::string_view name, ListRef ref) override {
        const size_t n = ref.size(ref.list);
        for (size_t i = 0; i < n; ++i) ref.visitElement(ref.list, i, *this, name);
    }

private:
    const HandleRemapTable& map_;
};

}  // namespace

// Builds the copy outside any scene, so no callback runs yet. Both object and component ids go
// into `map`, and the copied components into `cloned`, for the remapping that follows.
std::unique_ptr<Object> Scene::CloneRecursive(const Object& src, RemapTable& map,
                                              std::vector<Component*>& cloned) {
    auto copy = Object::CreateDetached(src.name());
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    copy->transform_.localPosition_ = src.transform_.localPosition_;
    copy->transform_.localRotation_ = src.transform_.localRotation_;
    copy->transform_.localScale_ = src.transform_.localScale_;
    map[src.handleId()] = copy->handleId();
    for (const auto& c : src.components()) {
        if (c->isDestroyed()) continue;
        Component* cc = copy->Attach(c->Clone());
        map[c->handleId()] = cc->handleId();
        cloned.push_back(cc);
    }
    for (const auto& ch : src.children()) {
        // Children about to go are left out, and so are their ids; a reference to one still names
        // the original child.
        if (ch->isPendingDestroy()) continue;
        auto childCopy = CloneRecursive(*ch, map, cloned);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

Object* Scene::Instantiate(const Object& original, Object* parent) {
    RemapTable map;
    std::vector<Component*> cloned;
    auto copy = CloneRecursive(original, map, cloned);
    RemapVisitor remap(map);
    // Remapping waits for the full tree, because a field may point to a part that was cloned after
    // its owner.
    for (Component* c : cloned) c->Fields(remap);

    Object* raw = copy.get();
    raw->parent_ = parent;
    // Scene, parent and active flags are all in place before WakeTree, so Awake already finds a
    // complete, connected copy.
    raw->SetSceneRecursive(this);
    if (parent) {
        parent->children_.push_back(std::move(copy));
    } else {
        roots_.push_back(std::move(copy));
    }
    raw->transform_.MarkDirty();
    raw->activeInHierarchy_ = false;
    // Compute activeInHierarchy down the tree without callbacks, then wake what is active.
    struct Fix {
        static void Run(Object& o, bool parentActive) {
            // Under an active parent, a copy with activeSelf_ false turns its whole subtree
            // inactive, even children whose own flag is true.
            o.activeInHierarchy_ = parentActive && o.activeSelf_;
            for (auto& ch : o.children_) Run(*ch, o.activeInHierarchy_);
        }
    };
    Fix::Run(*raw, parent ? parent->activeInHierarchy_ : true);
    WakeTree(*raw);
    return raw;
}

Object* Scene::Instantiate(const Object& original, Vec3 position, Object* parent) {
    Object* o = Instantiate(original, parent);
    // Placement comes after waking: Awake and OnEnable still see the local position copied from
    // the original.
    o->transform().SetPosition(position);
    return o;
}

// --- destruction --------------------------------------------------------------------------------

void Scene::Destroy(Object* object) {
    if (!object || object->destroyed_ || object->pendingDestroy_) return;
    // The mark takes effect at once: Find and CloneRecursive skip the object from here on, though
    // it lives until the flush.
    object->pendingDestroy_ = true;
    pendingObjects_.push_back(object->handle());
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // A handle is queued, not a pointer, because the component may be destroyed by other means
    // before the flush.
    pendingComponents_.push_back(component->handle());
}

// Runs the callbacks only and frees nothing. For a parent P with child C the order is P OnDisable,
// C OnDisable, C OnDestroy, P OnDestroy, so children end while their parent's components still
// exist.
void Scene::DestroyTree(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) DeliverDisable(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) DestroyTree(*o.children_[i]);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A component that never woke gets no OnDestroy, but is still marked as destroyed below.
        if (c.awoken_ && !c.destroyed_) {
            c.destroyed_ = true;
            c.OnDestroy();
        }
        c.destroyed_ = true;
    }
}

// Runs after the callbacks of the whole subtree, so an OnDestroy can still reach its neighbours
// through handles. It calls no user code itself.
void Scene::ReleaseTree(Object& o) {
    o.destroyed_ = true;
    for (auto& c : o.components_) {
        Unregister(*c);
        HandleRegistry::Release(c->handleId_);
    }
    for (auto& ch : o.children_) ReleaseTree(*ch);
    HandleRegistry::Release(o.handleId_);
}

std::unique_ptr<Object> Scene::Detach(Object& o) {
    // Ownership sits either in the parent's child list or in roots_; the result is null if the
    // object is in neither.
    auto& from = o.parent_ ? o.parent_->children_ : roots_;
    auto it = std::find_if(from.begin(), from.end(), [&o](const auto& p) { return p.get() == &o; });
    if (it == from.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    return owned;
}

void Scene::DestroyImmediate(Object* object) {
    if (!object || object->destroyed_ || object->scene_ != this) return;
    DestroyTree(*object);
    ReleaseTree(*object);
    auto owned = Detach(*object);
    // `owned` goes out of scope here: the memory of the whole subtree is freed.
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_) return;
    DeliverDisable(*component);
    if (component->awoken_) {
        component->destroyed_ = true;
        component->OnDestroy();
    }
    component->destroyed_ = true;
    // The scene's lists hold raw pointers, so they must let go before the erase below frees the
    // component.
    Unregister(*component);
    Object& o = *component->object_;
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [component](const auto& p) { return p.get() == component; });
    if (it != o.components_.end()) o.components_.erase(it);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Swapping leaves the pending list free to take new requests while this batch is walked;
        // the outer loop picks those up.
        flushComponents_.swap(pendingComponents_);
        for (auto& h : flushComponents_) DestroyImmediate(h.Get());
        flushComponents_.clear();
        flushObjects_.swap(pendingObjects_);
        for (auto& h : flushObjects_) DestroyImmediate(h.Get());
        flushObjects_.clear();
    }
    // Closes the gaps in place: [A, null, B] becomes [A, B] and B's liveIndex_ goes from 2 to 1.
    // The write index never passes the read index.
    if (nullSlots_ > 0) {
        size_t w = 0;
        for (size_t r = 0; r < live_.size(); ++r) {
            if (!live_[r]) continue;
            live_[r]->liveIndex_ = w;
            live_[w++] = live_[r];
        }
        live_.resize(w);
        nullSlots_ = 0;
    }
    // Drops entries for kept roots that were destroyed, so the list does not grow with dead
    // handles.
    std::erase_if(keptRoots_, [](const Handle<Object>& h) { return !h.IsAlive(); });
}

void Scene::KeepAcrossLoads(Object* root) {
    if (!root) return;
    while (root->parent_) root = root->parent_;
    for (auto& h : keptRoots_) {
        if (h.Get() == root) return;
    }
    keptRoots_.push_back(root->handle());
}

void Scene::UnloadAll() {
    // Handles, not pointers: an OnDestroy may take another doomed root down with it.
    std::vector<Handle<Object>> doomed;
    // Collected first, because DestroyImmediate erases from roots_ and would upset this loop.
    for (auto& r : roots_) {
        const bool kept = std::any_of(keptRoots_.begin(), keptRoots_.end(),
                                      [&](const Handle<Object>& h) { return h.Get() == r.get(); });
        if (!kept) doomed.push_back(r->handle());
    }
    for (const Handle<Object>& h : doomed) DestroyImmediate(h.Get());
}

// Looks at roots_ afresh each time round, so roots created by an OnDestroy go as well. The pending
// lists are emptied last, since those callbacks may still add to them.
void Scene::Clear() {
    while (!roots_.empty()) DestroyImmediate(roots_.back().get());
    keptRoots_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
}

Object* Scene::Find(std::string_view name) const {
    struct Walk {
        static Object* Run(const std::unique_ptr<Object>& o, std::string_view name) {
            // Cuts off the whole branch: an object below an inactive or pending one is not found,
            // whatever its name.
            if (!o->activeInHierarchy() || o->isPendingDestroy()) return nullptr;
            if (o->name() == name) return o.get();
            for (const auto& ch : o->children()) {
                if (Object* f = Run(ch, name)) return f;
            }
            return nullptr;
        }
    };
    for (const auto& r : roots_) {
        if (Object* f = Walk::Run(r, name)) return f;
    }
    return nullptr;
}

// --- frame phases -------------------------------------------------------------------------------

namespace {

// Indexed by the constants below and in step with ticking_; a change of order must be made in all
// three.
constexpr uint8_t kPhaseBits[] = {Component::kUpdatePhase, Component::kLateUpdatePhase, Component::kFixedUpdatePhase};
constexpr int kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2;

}  // namespace

// For wake orders 2, 5, 9, order 5 gives slot 1, order 6 gives slot 2 and order 10 gives 3, the
// end of the list.
size_t Scene::SlotByWakeOrder(const std::vector<Component*>& list, uint64_t order) {
    return static_cast<size_t>(std::lower_bound(list.begin(), list.end(), order,
                                                [](const Component* c, uint64_t o) { return c->wakeOrder_ < o; }) -
                               list.begin());
}

void Scene::StartTicking(Component& c) {
    if (c.ticking_) return;
    c.ticking_ = true;
    ++tickingEdits_;
    for (int phase = 0; phase < kTickPhases; ++phase) {
        if (!(c.phases_ & kPhaseBits[phase])) continue;
        std::vector<Component*>& list = ticking_[phase];
        // Waking appends in order; only a component enabled again goes back in the middle.
        if (list.empty() || list.back()->wakeOrder_ < c.wakeOrder_) {
            list.push_back(&c);
        } else {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(SlotByWakeOrder(list, c.wakeOrder_)), &c);
        }
    }
}

// Mirrors StartTicking and needs the same phases_ and wakeOrder_ values, or the search would miss
// the entry.
void Scene::StopTicking(Component& c) {
    if (!c.ticking_) return;
    c.ticking_ = false;
    ++tickingEdits_;
    for (int phase = 0; phase < kTickPhases; ++phase) {
        if (!(c.phases_ & kPhaseBits[phase])) continue;
        std::vector<Component*>& list = ticking_[phase];
        const size_t slot = SlotByWakeOrder(list, c.wakeOrder_);
        if (slot < list.size() && list[slot] == &c) list.erase(list.begin() + static_cast<std::ptrdiff_t>(slot));
    }
}

template <class Fn>
void Scene::ForEachStarted(int phase, Fn&& fn) {
    const std::vector<Component*>& list = ticking_[phase];
    const uint64_t wokeBefore = nextWakeOrder_;
    for (size_t i = 0; i < list.size();) {
        Component* c = list[i++];
        // Copied out because `c` may be freed by the callback, while its order is still needed to
        // resume.
        const uint64_t order = c->wakeOrder_;
        // The list is sorted, so the first component that woke during this pass ends it; all after
        // it are newer.
        if (order >= wokeBefore) break;
        if (!c->started_) continue;
        const uint32_t edits = tickingEdits_;
        fn(*c);  // may enable, disable or destroy components, this one included
        // Example with orders 2, 5, 9: if 5 removes 2, the list is 5, 9 and the next index, 2,
        // would skip 9. Searching for 6 gives slot 1, which is 9.
        if (tickingEdits_ != edits) i = SlotByWakeOrder(list, order + 1);
    }
}

void Scene::RunFixedUpdate() {
    ForEachStarted(kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::StartBatch(std::vector<Component*>& queue, std::vector<Handle<Component>>* started) {
    // Leaves `queue` empty, so components queued by a Start wait for a later batch instead of
    // extending this one.
    startBatch_.swap(queue);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        if (!c) continue;
        c->startQueued_ = false;
        startBatch_[i] = nullptr;
        // One that is inactive now simply leaves the queue; DeliverEnable queues it again when it
        // is next enabled.
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
            if (started) started->push_back(c->handle());
        }
    }
    startBatch_.clear();
}

void Scene::RunStartAndUpdate() {
    StartBatch(toStart_, nullptr);
    ForEachStarted(kUpdate, [](Component& c) { c.Update(); });
    // Opened only after the Update pass, so whatever was queued during Start or Update stays in
    // toStart_ for the next frame.
    lateStartsOpen_ = true;
}

void Scene::RunLateStarts() {
    // A Start that adds components may chain a few rounds; a longer chain finishes next frame.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && !lateStart_.empty(); ++round) {
        StartBatch(lateStart_, &lateUpdates_);
        for (const Handle<Component>& h : lateUpdates_) {
            Component* c = h.Get();
            // The Update pass is already over, so the call is made up here. State is checked again
            // because another Start in the batch may have disabled or destroyed it.
            if (c && (c->phases_ & Component::kUpdatePhase) && c->isActiveAndEnabled()) c->Update();
        }
        lateUpdates_.clear();
    }
    lateStartsOpen_ = false;
    // Leftovers keep startQueued_ set, so they move without being queued twice. In a chain of ten,
    // eight links start here and the ninth goes over to the next frame.
    toStart_.insert(toStart_.end(), lateStart_.begin(), lateStart_.end());
    lateStart_.clear();
}

void Scene::RunLateUpdate() {
    ForEachStarted(kLateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastFocus(bool focused) {
    // Fixed up front: components that wake during the broadcast are not told about this change.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->isActiveAndEnabled()) {
            c->OnApplicationFocus(focused);
            // The first callback may have destroyed `c`; Unregister then blanked the slot, so
            // comparing it avoids touching a freed component.
            if (live_[i] == c) c->OnApplicationPause(!focused);
        }
    }
}

void Destroy(Object* object) {
    // An object without a scene, such as a detached template, is left alone.
    if (object && object->scene()) object->scene()->Destroy(object);
}

void Destroy(Component* component) {
    if (component && component->object().scene()) component->object().scene()->Destroy(component);
}

}  // namespace engine
