// A headless runtime over a throw-away assets folder, stepped in frames of 1/60 s, for the
// animation tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim.h"
#include "engine/core/engine.h"
#include "engine/register_engine_components.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_color_target.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {

/// Something colour keys can tint without a renderer.
class TintTarget : public Component, public ITweenColorTarget {
    ENGINE_COMPONENT(TintTarget)
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    Color color{0.5f, 0.5f, 0.5f, 1};
};

class AnimTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        RegisterEngineComponents();
        ComponentRegistry::Register<TintTarget>();
        ClearSkeletonDataCache();
        ResourceLibrary<Sprite>::Reset();
        runtime_ = std::make_unique<Runtime>();
    }
    void TearDown() override {
        runtime_.reset();
        ClearSkeletonDataCache();
        ResourceLibrary<Sprite>::Reset();
        AssetTest::TearDown();
    }

    Runtime& runtime() { return *runtime_; }
    Object* Make(std::string name, Object* parent = nullptr) {
        return runtime_->scene().CreateObject(std::move(name), parent);
    }
    /// Runs frames of 1/60 s until Time::frameCount() is `frame`.
    void RunToFrame(int64_t frame) {
        while (Time::frameCount() < frame) runtime_->Frame(1.0 / 60.0);
    }
    void RunFrames(int n) { RunToFrame(Time::frameCount() + n); }
    /// A sprite (without pixels) registered under `name`.
    static std::shared_ptr<Sprite> AddSprite(const std::string& name) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        ResourceLibrary<Sprite>::Register(name, s);
        return s;
    }

    std::vector<std::string> warnings() const { return log_.Warnings(); }

private:
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
