/*
 * Walks an object tree depth first and writes each object, its components and its children as
 * JSON. DumpTree calls DumpComponent for each live component, and the component's own Fields then
 * feeds its members to a JsonFieldWriter. The same root is passed down the whole recursion,
 * because references are written relative to it and not to the object at hand.
 */
#include "engine/assets/template_dump.h"

#include "engine/assets/json_field_writer.h"
#include "engine/assets/json_values.h"
#include "engine/core/object.h"

namespace engine {
namespace {

using nlohmann::json;

json DumpTree(const Object& o, const Object& root) {
    const Transform& t = o.transform();
    json j = {{"name", o.name()},
              {"tag", o.tag()},
              {"active", o.activeSelf()},
              {"layer", o.layer()},
              {"position", ToJson(t.localPosition())},
              {"rotation", FloatToJson(t.localRotation())},
              {"scale", ToJson(t.localScale())}};
    json components = json::array();
    for (const auto& c : o.components()) {
        if (!c->isDestroyed()) components.push_back(DumpComponent(*c, root));
    }
    // An empty list is left out; the loader treats a missing "components" or "children" key as
    // nothing to add.
    if (!components.empty()) j["components"] = std::move(components);
    json children = json::array();
    for (const auto& ch : o.children()) {
        if (!ch->isPendingDestroy()) children.push_back(DumpTree(*ch, root));
    }
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

}  // namespace

json DumpComponent(const Component& component, const Object& root) {
    json j = {{"type", component.TypeName()}};
    if (!component.enabled()) j["enabled"] = false;
    JsonFieldWriter writer(j, root);
    // Fields() takes members by reference for every visitor; the writer only reads them.
    const_cast<Component&>(component).Fields(writer);
    return j;
}

json DumpObject(const Object& root) { return DumpTree(root, root); }

}  // namespace engine
