// Fits the orthographic game camera to screens narrower than the design aspect, so the level's
// width always shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

/// On the game camera's object.
class CameraScale : public engine::Component {
    ENGINE_COMPONENT(CameraScale)

    /// The design resolution (width, height), pixels.
    engine::Vec2 ratioDefaultVector2{1080, 1920};
    /// The camera's orthographic size at the design aspect, world units.
    float sizeCameraDefault = 10.8f;
    /// Design width / height, set on the first frame.
    float ratioDefault = 0;
    /// Screen width / height, set on the first frame.
    float ratioReal = 0;

    void Fields(engine::FieldVisitor& v) override;
    /// Logs "ratio default = " and "ratio real = " with the two ratios; on a narrower screen sets the
    /// camera's size to ratioDefault × sizeCameraDefault / ratioReal.
    void Start() override;
};
