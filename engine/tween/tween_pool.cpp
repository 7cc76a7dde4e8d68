/*
 * Hands out tween slots and takes them back in two stages. Release zeroes the serial, which makes
 * handles stop matching at once, and parks the slot; Recycle clears its callbacks and puts it on
 * the free list once no BusyScope is open.
 */
#include "engine/tween/tween_pool.h"

#include "engine/core/time.h"
#include "engine/tween/tween_key.h"

namespace engine::detail {

uint32_t TweenPool::Allocate(TweenKind kind) {
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = size();
        // Growing this vector may move it, so a TweenState reference must not be kept across a
        // call that can allocate.
        states_.emplace_back();
        extras_.emplace_back();
    }
    if (++nextSerial_ == 0) nextSerial_ = 1;
    TweenState& s = states_[i];
    // The state is reset here because Recycle clears only the extras.
    s = TweenState{};
    s.serial = nextSerial_;
    s.kind = kind;
    s.createdFrame = Time::frameCount();
    return i;
}

void TweenPool::Release(uint32_t i) {
    TweenState& s = states_[i];
    if (s.serial == 0) return;
    s.serial = 0;
    if (s.kind == TweenKind::Sequence) {
        for (const SequenceItem& item : extras_[i].items) {
            if (item.tween != kNoSlot) Release(item.tween);
        }
    }
    // Queued after its children: with no scope open each child's Release recycles at once, and a
    // sequence already in the list would lose the items being walked.
    retired_.push_back(i);
    if (busy_ == 0) Recycle();
}

void TweenPool::Recycle() {
    // Clearing here, never inside a callback, keeps a running std::function alive until it returns.
    for (uint32_t i : retired_) {
        extras_[i] = TweenExtras{};
        free_.push_back(i);
    }
    retired_.clear();
}

bool TweenPool::IsLiveTopLevel(uint32_t i) const {
    const TweenState& s = states_[i];
    if (s.serial == 0 || s.parent != kNoSlot) return false;
    return s.target.generation == 0 || HandleRegistry::Resolve(s.target) != nullptr;
}

bool TweenPool::Matches(uint32_t i, const TweenKey& key) const {
    const TweenExtras& x = extras_[i];
    switch (key.kind()) {
        case TweenKey::Kind::Target: return states_[i].target == key.target() && key.target().generation != 0;
        case TweenKey::Kind::IntId: return x.idKind == TweenExtras::IdKind::Int && x.intId == key.intId();
        case TweenKey::Kind::StringId:
            return x.idKind == TweenExtras::IdKind::String && x.stringId == key.stringId();
    }
    return false;
}

}  // namespace engine::detail
