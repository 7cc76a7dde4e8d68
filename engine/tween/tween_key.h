// Which tweens an operation acts on: those animating a target, or those carrying an id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

/// Built implicitly from the target (`Tweens().Pause(*platform)`), an int id (`Kill(7)`) or a string
/// id (`Pause("moving")`). Int and string ids are separate: 7 never matches "7".
class TweenKey {
public:
    enum class Kind : uint8_t { Target, IntId, StringId };

    /// The tweens animating this object's transform (and value tweens or sequences targeting it).
    TweenKey(const Object& target) : kind_(Kind::Target), target_(target.handleId()) {}
    /// The tweens animating this component (colour and opacity tweens target their component).
    TweenKey(const Component& target) : kind_(Kind::Target), target_(target.handleId()) {}
    TweenKey(int id) : kind_(Kind::IntId), intId_(id) {}
    TweenKey(std::string_view id) : kind_(Kind::StringId), stringId_(id) {}
    TweenKey(const std::string& id) : kind_(Kind::StringId), stringId_(id) {}
    template <size_t N>
    TweenKey(const char (&id)[N]) : kind_(Kind::StringId), stringId_(id) {}

    Kind kind() const { return kind_; }
    HandleRegistry::Id target() const { return target_; }
    int intId() const { return intId_; }
    std::string_view stringId() const { return stringId_; }

private:
    Kind kind_;
    HandleRegistry::Id target_{};
    int intId_ = 0;
    std::string_view stringId_;
};

}  // namespace engine
