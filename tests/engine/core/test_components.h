// Small components that record their callbacks, shared by the core tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::testing {

/// Appends "<tag>.<Callback>" to a shared journal.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
    Recorder() = default;
    // The journal is borrowed, not owned, and must outlive the component. Several recorders may
    // share one, told apart by their tags.
    Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // A default-constructed recorder has no journal and stays silent. Otherwise each callback
        // adds one entry such as "a.Start", so the order across components can be compared as a
        // single list.
        if (journal_) journal_->push_back(tag_ + "." + what);
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string tag_;
};

/// Holds references for the instantiate tests.
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
    Handle<Object> target;
    Handle<Recorder> recorder;
    std::vector<Handle<Object>> list;
    int value = 0;

    // Shows each member to the visitor under a fixed name. A member added to this class reaches
    // visitors only if it gets a line here too.
    void Fields(FieldVisitor& v) override {
        Field(v, "target", target);
        Field(v, "recorder", recorder);
        Field(v, "list", list);
        Field(v, "value", value);
    }
};

}  // namespace engine::testing
