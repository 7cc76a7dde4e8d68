/*
 * Counts the game's ad requests and answers them at once or on demand, taking the place of the
 * installed front while it lives.
 */
#include "tests/support/scoped_ad_front.h"

#include <utility>

#include "ads/private_ad_manager.h"

namespace testsupport {

ScopedAdFront::ScopedAdFront(bool answer) : rewardedAnswer(answer), previous_(PrivateAdManager::InstallFront(this)) {}

// Fronts nest, so they must be destroyed in reverse order of creation.
ScopedAdFront::~ScopedAdFront() { PrivateAdManager::InstallFront(previous_); }

void ScopedAdFront::ShowInter(bool, std::function<void(bool)> callback) {
    ++inters;
    if (callback) callback(interAnswer);
}

void ScopedAdFront::ShowRewarded(std::function<void(bool)> callback) {
    ++rewardeds;
    if (holdAnswers) {
        held_.push_back(std::move(callback));
        return;
    }
    callback(rewardedAnswer);
}

int ScopedAdFront::AnswerHeld(bool success) {
    // Taken out first, so a request made inside a callback is held for the next call.
    auto held = std::move(held_);
    held_.clear();
    for (auto& callback : held) callback(success);
    return static_cast<int>(held.size());
}

}  // namespace testsupport
