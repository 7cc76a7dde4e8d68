/*
 * Checks how sprites and materials are found by name: a component carries the name as text, and
 * instantiating its detached template into a scene turns that name into a pointer. Library state
 * is static per resource type and outlives a test, so the fixture resets it before and after each
 * one. Names are served from explicit registration or from a loader; one that cannot be resolved
 * leaves the field null and logs an error.
 */
#include "engine/render/resource_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/line_renderer.h"
#include "engine/render/raster.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

class ResourceLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceLibrary<Sprite>::Reset();
        ResourceLibrary<Material>::Reset();
    }
    void TearDown() override { SetUp(); }
    Runtime runtime;
};

TEST_F(ResourceLibraryTest, NamedResourcesResolveWhenTheComponentWakes) {
    auto sprite = Sprite::Create(Texture::FromRaster(Raster(4, 4, Color(1, 0, 0, 1))), {0.5f, 0}, 50);
    ResourceLibrary<Sprite>::Register("Sprites/Node", sprite);
    auto tmpl = Object::CreateDetached("Node");
    tmpl->AddComponent<SpriteRenderer>()->spriteName = "Sprites/Node";
    Object* copy = runtime.scene().Instantiate(*tmpl);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite, sprite);
}

TEST_F(ResourceLibraryTest, UnknownNamesLogTheObjectAndField) {
    auto tmpl = Object::CreateDetached("Arm");
    tmpl->AddComponent<LineRenderer>()->materialName = "Materials/Nope";
    // Starts after the template is built, so the single error expected below comes from
    // instantiating it.
    testsupport::ScopedLogCapture log;
    Object* copy = runtime.scene().Instantiate(*tmpl);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(copy->GetComponent<LineRenderer>()->material, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "LineRenderer on Arm: field \"material\": no resource named \"Materials/Nope\"");
}

TEST_F(ResourceLibraryTest, TheLoaderServesNamesNotRegisteredAndIsAskedOnce) {
    int asked = 0;
    // The lambda holds the local counter by reference, so the loader must not be called once the
    // test body has returned.
    ResourceLibrary<Material>::SetLoader([&](std::string_view name) {
        ++asked;
        return name == "Glow" ? Material::Create("Glow", Color(1, 1, 0, 1), nullptr, BlendMode::Additive) : nullptr;
    });
    auto glow = ResourceLibrary<Material>::Find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->blend, BlendMode::Additive);
    EXPECT_EQ(ResourceLibrary<Material>::Find("Glow"), glow);
    EXPECT_EQ(ResourceLibrary<Material>::Find("Other"), nullptr);
    // One call for "Glow", whose second Find reuses the first result, and one for "Other".
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace engine
