// The picture side of an animated object: what its colour keys tint and what its sprite keys swap,
// looked up once when an animation binds to the object.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Object;
class SpriteRenderer;
class ITweenColorTarget;
struct Sprite;

class SpriteBinding {
public:
    /// Finds on `object` the colour target (the first component that is a tween colour target,
    /// else the sprite renderer) and the sprite renderer. Either may be missing.
    void Bind(const Object& object);

    bool hasColor() const;
    /// White when there is no colour target.
    Color GetColor() const;
    /// Does nothing without a colour target.
    void SetColor(Color color);

    bool hasSprite() const;
    std::shared_ptr<Sprite> GetSprite() const;
    /// Does nothing without a sprite renderer; null shows no picture.
    void SetSprite(const std::shared_ptr<Sprite>& sprite);

    /// The render resource named `name`, or null (quietly: callers name the field in their error).
    static std::shared_ptr<Sprite> FindSprite(std::string_view name);

private:
    Handle<Component> colorOwner_;
    ITweenColorTarget* colorTarget_ = nullptr;  ///< `colorOwner_` seen as a colour target, when it is one
    Handle<SpriteRenderer> renderer_;
};

}  // namespace engine
