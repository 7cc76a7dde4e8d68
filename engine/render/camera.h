// The orthographic game camera: what part of the world the screen shows and the conversions between
// screen pixels and world coordinates.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/view_transform.h"

namespace engine {

/// Looks from its transform's position (x, y; the camera's rotation turns the view). Screen pixels
/// have y growing downward, world units y growing upward.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    /// Half the screen's height in world units; > 0.
    float orthographicSize = 5;
    /// The colour the frame is cleared to.
    Color backgroundColor = Color::Hex(0x2B3A55);

    void Fields(FieldVisitor& v) override;

    /// The world point under a screen pixel; z is 0.
    Vec3 ScreenToWorldPoint(Vec2 screenPx) const;
    /// The screen pixel of a world point; its z is ignored.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The screen in pixels, as the renderer draws it (Screen::width/height).
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the screen.
    float aspect() const;
    /// The mapping used for drawing and the conversions above.
    ViewTransform view() const;

    /// The first active camera tagged "MainCamera", else the first active camera, else null.
    /// "First" is the order the cameras were made in.
    static Camera* main();

private:
    void Enlist();
};

}  // namespace engine
