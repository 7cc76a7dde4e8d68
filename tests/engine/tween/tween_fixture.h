// A headless runtime with the tween system, stepped in frames of 1/60 s, for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "tests/support/log_capture.h"

namespace engine {

/// A component whose colour tweens animate.
class ColorProbe : public Component, public ITweenColorTarget {
    ENGINE_COMPONENT(ColorProbe)
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        runtime.AddSystem(std::make_unique<TweenManager>());
    }

    /// Runs frames until Time::frameCount() is `frame` (frames of 1/60 s).
    void RunToFrame(int64_t frame) {
        while (Time::frameCount() < frame) runtime.Frame(1.0 / 60.0);
    }
    Object* Make(std::string name, Vec3 position = {}) {
        Object* o = runtime.scene().CreateObject(std::move(name));
        o->transform().SetPosition(position);
        return o;
    }
    float X(const Object* o) const { return o->transform().position().x; }
    float Y(const Object* o) const { return o->transform().position().y; }

    std::vector<std::string> warnings() const { return log_.Warnings(); }

    testsupport::ScopedLogCapture log_;
    Runtime runtime;
};

}  // namespace engine
