// Shared set-up for the rendering tests: a headless runtime with a renderer and a camera, and
// helpers to make solid sprites and read frame pixels at world positions.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/render.h"

namespace engine::testing {

inline std::shared_ptr<Sprite> SolidSprite(Color c, int pixels = 100) {
    return Sprite::Create(Texture::FromRaster(Raster(pixels, pixels, c), "solid"));
}

/// True when each channel of `got` is within `tolerance` of `want`.
inline ::testing::AssertionResult ColorNear(Rgba8 got, Rgba8 want, int tolerance = 3) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
                                         << ")";
}

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), RendererDef{}));
        ASSERT_TRUE(renderer->ok());
        Object* cam = runtime.scene().CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::Hex(0x102030);
    }

    SpriteRenderer* AddSprite(const char* name, Color c, Vec3 at, int order = 0) {
        Object* o = runtime.scene().CreateObject(name);
        o->transform().SetPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(SolidSprite(c));
        sr->orderInLayer = order;
        return sr;
    }

    /// The pixel of `frame` under a world point.
    Rgba8 At(const Raster& frame, Vec2 world) const {
        const Vec2 s = camera->WorldToScreenPoint(Vec3(world));
        return frame.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    Runtime runtime;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
};

}  // namespace engine::testing
