// Two small components covering every field kind, for the asset tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/object.h"

namespace engine {

// The gap between 1 and 5 leaves numbers such as 3 without a member, which the loader has to
// refuse.
enum class ProbeKind { Normal = 0, Finish = 1, Big = 5 };

// The pairs repeat the enum's values by hand, so a change to one needs the other. The expected
// error texts list the names in this order.
template <>
struct EnumNames<ProbeKind> {
    static constexpr std::pair<int, const char*> kNames[] = {{0, "Normal"}, {1, "Finish"}, {5, "Big"}};
};

/// The target of component references.
class TestMarker : public Component {
    ENGINE_COMPONENT(TestMarker)
    int id = 0;
    void Fields(FieldVisitor& v) override { Field(v, "id", id); }
};

// The loader tests assert several of these defaults, such as count 3, speed 1.5 and point z 5, so
// changing one breaks them.
class TestProbe : public Component {
    ENGINE_COMPONENT(TestProbe)
    bool flag = true;
    int count = 3;
    float speed = 1.5f;
    std::string label = "none";
    Vec2 offset{1, 2};
    Vec3 point{0, 0, 5};
    Color tint{0.5f, 0.5f, 0.5f, 0.5f};
    ProbeKind kind = ProbeKind::Finish;
    std::vector<float> weights{1, 2};
    Handle<Object> target;
    Handle<TestMarker> marker;
    std::vector<Handle<Object>> nodes;

    // The strings are the JSON keys, which templates and override keys must match exactly.
    void Fields(FieldVisitor& v) override {
        Field(v, "flag", flag);
        Field(v, "count", count);
        Field(v, "speed", speed);
        Field(v, "label", label);
        Field(v, "offset", offset);
        Field(v, "point", point);
        Field(v, "tint", tint);
        Field(v, "kind", kind);
        Field(v, "weights", weights);
        Field(v, "target", target);
        Field(v, "marker", marker);
        Field(v, "nodes", nodes);
    }
};

// Must run before a template naming these types is built, or they count as unknown.
inline void RegisterTestComponents() {
    ComponentRegistry::Register<TestMarker>();
    ComponentRegistry::Register<TestProbe>();
}

}  // namespace engine
