// A switch a hand flips: it slides its bar between two points and swaps its two pictures.
#pragma once

#include "level_elements/features/feature.h"

namespace engine {
class Object;
}

class FeatureSwitch : public Feature {
    ENGINE_COMPONENT(FeatureSwitch)

    /// Shown while the switch is open.
    engine::Handle<engine::Object> render;
    /// Shown while the switch is closed.
    engine::Handle<engine::Object> renderOpen;
    /// The bar the switch moves.
    engine::Handle<engine::Object> thanhChan;
    /// The bar's place when closed, and when open.
    engine::Handle<engine::Object> point0, point1;
    /// Seconds of one bar move.
    float timeMove = 1;
    /// A bar move is running.
    bool isMove = false;
    bool isOpen = false;
    /// Optional burst played on every flip (an object under the switch with a particle effect).
    engine::Handle<engine::Object> vfx;

    void Fields(engine::FieldVisitor& v) override;
    void ActiveFeature() override {}
    void Deactivate() override {}
    /// A hand flips the switch; nothing else does.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Starts the bar toward the other point and swaps the pictures; ignored while the bar moves.
    void Switch();
};
