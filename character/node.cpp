#include "character/node.h"

#include "engine/core/object.h"

// Picture, highlight and particle wiring arrive with the render module.

void Node::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "nodeType", nodeType);
    engine::Field(v, "hasHand", hasHand);
    engine::Field(v, "focus", focus);
    engine::Field(v, "handed", handed);
}

void Node::Awake() {}

void Node::Update() {}

void Node::Focus(bool isFocus) {
    if (auto* f = focus.Get()) f->SetActive(isFocus);
}

void Node::ShowHanded() {
    if (auto* h = handed.Get()) h->SetActive(true);
}

void Node::ShowHandRenderer(bool) {}

void Node::Fadeout(float) { Focus(false); }
