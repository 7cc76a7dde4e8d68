#include "ui/camera_scale.h"

#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

void CameraScale::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "ratioDefaultVector2", ratioDefaultVector2);
    engine::Field(v, "sizeCameraDefault", sizeCameraDefault);
}

void CameraScale::Start() {
    ratioDefault = ratioDefaultVector2.x / ratioDefaultVector2.y;
    engine::Log::Info("ratio default = " + Number(ratioDefault));
    ratioReal = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    engine::Log::Info("ratio real = " + Number(ratioReal));
    if (ratioDefault > ratioReal) {
        if (engine::Camera* cam = object().GetComponent<engine::Camera>()) {
            cam->orthographicSize = ratioDefault * sizeCameraDefault / ratioReal;
        }
    }
}
