// What a colour or opacity tween writes to: render components (sprites, UI images, text, group
// opacity) implement it so the tween library needs to know none of them.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// A component whose colour a tween may animate. Implementers derive from Component too.
class ITweenColorTarget {
public:
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;

protected:
    ~ITweenColorTarget() = default;
};

}  // namespace engine
