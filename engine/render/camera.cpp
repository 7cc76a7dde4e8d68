/*
 * Keeps a list of living cameras, which constructors join and the destructor leaves, so main() can
 * pick one without searching the scene. Conversions build a fresh ViewTransform from the transform
 * and screen size, so they follow changes at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Every camera that exists, in the order they were made (cameras are few).
std::vector<Camera*>& Cameras() {
    // Never freed, so a camera destroyed late during program exit can still remove itself from it.
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera::Camera() { Enlist(); }

// Written out because a copy must enlist itself too; a field added to the class has to be copied
// here by hand.
Camera::Camera(const Camera& other)
    : Component(other), orthographicSize(other.orthographicSize), backgroundColor(other.backgroundColor) {
    Enlist();
}

Camera::~Camera() { std::erase(Cameras(), this); }

void Camera::Enlist() { Cameras().push_back(this); }

void Camera::Fields(FieldVisitor& v) {
    Field(v, "orthographicSize", orthographicSize);
    Field(v, "backgroundColor", backgroundColor);
}

ViewTransform Camera::view() const {
    const Transform& t = transform();
    return ViewTransform(t.position().xy(), orthographicSize, t.rotation(),
                         {float(Screen::width()), float(Screen::height())});
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPx) const { return Vec3(view().ScreenToWorld(screenPx), 0); }

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return view().WorldToScreen(world.xy()); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->object().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
