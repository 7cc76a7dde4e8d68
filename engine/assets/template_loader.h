// Scene object templates from JSON: a tree of named objects with transforms, components filled
// through their declared fields, and instances of prefabs (other template files) with overrides.
//
//   { "name": "Character", "tag": "Player", "active": true, "layer": 0,
//     "position": [0, 1.5, 0], "rotation": 0, "scale": [1, 1, 1],
//     "components": [ { "type": "HingeJoint2D", "connectedBody": "Body/Torso" } ],
//     "children": [ { "name": "Body" },
//                   { "prefab": "Prefabs/GrabNode", "name": "Node1", "position": [2, 0],
//                     "overrides": { "Node.nodeType": "Finish", "Icon/SpriteRenderer.color": "#FF0000" } } ] }
//
// Every object needs "name", except a prefab instance, which takes its prefab's. "rotation" is in
// degrees; a two-element "position" or "scale" keeps its z. References are object paths relative to
// the root of the file that holds them ("." the root, "" or null none); a reference to a component
// takes the first component of the field's type on that object. A prefab instance's own keys win
// over the prefab's; its "components" entries fill the prefab's components of the same type in order
// (or add one when the prefab has no further one); its "overrides" set single fields by
// "[ChildPath/]ComponentType.field"; its "children" are added to the prefab's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace engine {

struct TemplateResult {
    /// The tree as far as it could be built: bad parts are left out or keep their defaults. Null
    /// when the file itself could not be read.
    std::unique_ptr<Object> root;
    /// One line per problem, "<file>: <object path>: <field>: <what is wrong>", each also logged as
    /// an error. A caller that needs a correct template treats any line as failure.
    std::vector<std::string> errors;

    bool ok() const { return root && errors.empty(); }
};

/// Loads the template at a resource path ("Levels/Level12"). Files are parsed once and cached
/// (see Resources), prefabs included; each call builds a new detached tree.
TemplateResult LoadTemplate(std::string_view path);

/// Builds a template from JSON in memory; `file` names it in error lines. Prefabs load by path.
TemplateResult BuildTemplate(const nlohmann::json& json, std::string_view file);

}  // namespace engine
