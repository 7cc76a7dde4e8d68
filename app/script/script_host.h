// What the running game offers the script driver: pointer, taps, screenshots, the level dump.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace app {

/// Each action returns an empty string on success or the reason it failed.
class ScriptHost {
public:
    static constexpr const char* kNotAvailable = "not available yet";

    virtual ~ScriptHost() = default;
    virtual std::string PointerDown(engine::Vec2 world) { (void)world; return kNotAvailable; }
    virtual std::string PointerMove(engine::Vec2 world) { (void)world; return kNotAvailable; }
    virtual std::string PointerUp() { return kNotAvailable; }
    virtual std::string Tap(const std::string& objectName) { (void)objectName; return kNotAvailable; }
    virtual std::string Screenshot(const std::string& file) { (void)file; return kNotAvailable; }
    /// Fills `json` with the current level's layout.
    virtual std::string DumpLevel(std::string& json) { (void)json; return kNotAvailable; }
    /// Fills `json` with the screen that is up, its open popups and the level cells in view.
    virtual std::string DumpScreen(std::string& json) { (void)json; return kNotAvailable; }
    virtual void SetFocus(bool focused) = 0;
};

}  // namespace app
