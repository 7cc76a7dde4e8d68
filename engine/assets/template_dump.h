// Object trees back to template JSON, for the level dump and the level tools.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class Object;

/// The tree under `root` as template JSON that BuildTemplate reads back to an equal tree: each
/// object's name, tag, active flag, layer and local transform, each component's type, enabled flag
/// (written only when off) and declared fields, and the children. References become paths relative
/// to `root` (see JsonFieldWriter); destroyed components and objects waiting to be destroyed are left out.
nlohmann::json DumpObject(const Object& root);

/// One component as a "components" entry, references relative to `root`.
nlohmann::json DumpComponent(const Component& component, const Object& root);

}  // namespace engine
