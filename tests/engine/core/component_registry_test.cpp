/*
 * Creates components by name after registering their types by hand or with the static macro, and
 * checks which names are found.
 */
#include "engine/core/component_registry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class RegistryProbe : public Component {
    ENGINE_COMPONENT(RegistryProbe)
    int value = 42;
};

class StaticallyRegistered : public Component {
    ENGINE_COMPONENT(StaticallyRegistered)
};
ENGINE_REGISTER_COMPONENT(StaticallyRegistered)

TEST(ComponentRegistry, CreatesRegisteredKindsByNameAndNothingForUnknownNames) {
    // This type has no static registration, so its name is unknown until Register runs.
    EXPECT_EQ(ComponentRegistry::Create("RegistryProbe"), nullptr);
    ComponentRegistry::Register<RegistryProbe>();
    ComponentRegistry::Register<RegistryProbe>();  // again: harmless
    auto made = ComponentRegistry::Create("RegistryProbe");
    ASSERT_NE(made, nullptr);
    auto* probe = dynamic_cast<RegistryProbe*>(made.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 42);
    // Names must match exactly, including upper and lower case.
    EXPECT_EQ(ComponentRegistry::Create("registryprobe"), nullptr);
    EXPECT_EQ(ComponentRegistry::Create(""), nullptr);
}

TEST(ComponentRegistry, StaticRegistrationInAnExecutablesObjectFileWorks) {
    // The test registers nothing itself; the macro at namespace scope must have done it before the
    // tests started.
    EXPECT_TRUE(ComponentRegistry::Contains("StaticallyRegistered"));
    const auto names = ComponentRegistry::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
}  // namespace engine
