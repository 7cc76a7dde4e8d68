/*
 * Delays a callback by game time, skipping the call when it is empty.
 */
#include "ui/my_utils.h"

engine::Routine MyUtils::WaitThenTrigger(float f, std::function<void()> action) {
    co_await engine::WaitSeconds(f);
    if (action) action();
}
