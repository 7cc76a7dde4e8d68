/*
 * Carries out script commands against the running app. Pointer commands become events on the
 * engine's input queue, a tap goes straight to the UI, and dumps are passed to the hooks the scene
 * supplied. Commands that can fail return an error text, with an empty string for success. The
 * pointer commands share the last screen position, so a lift lands where the latest press or move
 * did.
 */
#include "app/app_script_host.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace app {

// Without a main camera nothing is queued and lastScreen_ keeps its earlier value, so a later
// PointerUp still uses the last position that could be placed.
std::string AppScriptHost::QueuePointer(int type, engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return "no camera to place the pointer";
    lastScreen_ = camera->WorldToScreenPoint({world.x, world.y, 0});
    engine::PointerEvent e;
    e.type = static_cast<engine::PointerEventType>(type);
    e.position = lastScreen_;
    engine::Input::QueueEvent(e);
    return {};
}

std::string AppScriptHost::PointerDown(engine::Vec2 world) {
    return QueuePointer(static_cast<int>(engine::PointerEventType::Down), world);
}

std::string AppScriptHost::PointerMove(engine::Vec2 world) {
    return QueuePointer(static_cast<int>(engine::PointerEventType::Move), world);
}

// Needs no camera, because it reuses the stored screen position; before any press or move that is
// the member's default value.
std::string AppScriptHost::PointerUp() {
    engine::PointerEvent e;
    e.type = engine::PointerEventType::Up;
    e.position = lastScreen_;
    engine::Input::QueueEvent(e);
    return {};
}

std::string AppScriptHost::Tap(const std::string& objectName) {
    engine::Button* button = engine::UI::FindTappable(objectName);
    if (!button) return "no active, interactable button named '" + objectName + "' can be tapped";
    engine::UI::Tap(*button);
    return {};
}

std::string AppScriptHost::Screenshot(const std::string& file) {
    if (!renderer_ || !renderer_->ok()) return "no renderer to take a screenshot";
    return renderer_->RequestScreenshot(file) ? std::string{} : "cannot write the screenshot " + file;
}

// A scene may leave this hook unset, and calling an empty std::function would throw, so that case
// is answered with an error text.
std::string AppScriptHost::DumpLevel(std::string& json) {
    if (!hooks_.dumpLevel) return "no level to dump";
    return hooks_.dumpLevel(json);
}

std::string AppScriptHost::DumpScreen(std::string& json) {
    if (!hooks_.dumpScreen) return "no screens to dump";
    return hooks_.dumpScreen(json);
}

void AppScriptHost::SetFocus(bool focused) { runtime_.SetFocus(focused); }

}  // namespace app
