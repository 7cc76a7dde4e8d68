// Picks a grab node's pictures by its kind, so a level only has to say which nodes are finish nodes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"

class NodeLook : public engine::Component {
    ENGINE_COMPONENT(NodeLook)

    /// Sprite names of the bolt (on the node's object) and of the free ring, per kind.
    std::string normalBase = "Node/Base";
    std::string normalRing = "Node/Free";
    std::string finishBase = "Node/FinishBase";
    std::string finishRing = "Node/FinishFree";

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};
