/*
 * Serialises visited fields into a JSON tree. Every Visit ends in Put, which either sets a key or,
 * for a list element, replaces the whole value. Lists and records fill a local JSON value through
 * a nested writer and then move it into place, passing root_ along so that references at any depth
 * are relative to the same object.
 */
#include "engine/assets/json_field_writer.h"

#include <vector>

#include "engine/assets/json_values.h"
#include "engine/core/object.h"

namespace engine {

using nlohmann::json;

std::optional<std::string> RelativeObjectPath(const Object& root, const Object& target) {
    if (&target == &root) return ".";
    std::vector<const std::string*> names;
    const Object* at = &target;
    for (; at && at != &root; at = at->parent()) names.push_back(&at->name());
    // Running past the topmost parent without meeting `root` means the target lies outside its
    // tree.
    if (!at) return std::nullopt;
    std::string path;
    // Names were gathered from the target upwards, so they are joined in reverse: "Torso", "Body"
    // becomes "Body/Torso".
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

JsonFieldWriter::JsonFieldWriter(json& out, const Object& root) : out_(out), root_(root) {
    // Keys already in an existing object are kept, and visiting a field of the same name
    // overwrites its key.
    if (!out_.is_object()) out_ = json::object();
}

JsonFieldWriter::JsonFieldWriter(json& out, const Object& root, ElementTag) : out_(out), root_(root), element_(true) {}

void JsonFieldWriter::Put(std::string_view name, json value) {
    if (element_) {
        out_ = std::move(value);
    } else {
        out_[std::string(name)] = std::move(value);
    }
}

void JsonFieldWriter::Visit(std::string_view name, bool& value) { Put(name, value); }
void JsonFieldWriter::Visit(std::string_view name, int& value) { Put(name, value); }
void JsonFieldWriter::Visit(std::string_view name, float& value) { Put(name, FloatToJson(value)); }
void JsonFieldWriter::Visit(std::string_view name, std::string& value) { Put(name, value); }

void JsonFieldWriter::Visit(std::string_view name, Vec2& value) { Put(name, ToJson(value)); }
void JsonFieldWriter::Visit(std::string_view name, Vec3& value) { Put(name, ToJson(value)); }
void JsonFieldWriter::Visit(std::string_view name, Color& value) { Put(name, ToJson(value)); }

void JsonFieldWriter::Visit(std::string_view name, EnumRef& ref) {
    for (const auto& [value, member] : ref.names) {
        if (value == ref.value) {
            Put(name, member);
            return;
        }
    }
    // A value that matches no member is written as its integer, so it is not lost.
    Put(name, ref.value);
}

void JsonFieldWriter::Visit(std::string_view name, HandleRef ref) {
    void* target = HandleRegistry::Resolve(ref.handle->id());
    const Object* object = nullptr;
    if (target) {
        // The resolved pointer is untyped, and `accepts` decides what it is: when set, the target
        // is a component and its owning object supplies the path; otherwise it is the object
        // itself.
        object = ref.accepts ? &static_cast<Component*>(target)->object() : static_cast<Object*>(target);
    }
    const auto path = object ? RelativeObjectPath(root_, *object) : std::nullopt;
    Put(name, path ? json(*path) : json(nullptr));
}

void JsonFieldWriter::Visit(std::string_view name, ListRef ref) {
    json list = json::array();
    const size_t n = ref.size(ref.list);
    for (size_t i = 0; i < n; ++i) {
        // Starts as null and is pushed whatever the visit wrote, so array positions match list
        // positions.
        json element;
        JsonFieldWriter writer(element, root_, ElementTag{});
        ref.visitElement(ref.list, i, writer, name);
        list.push_back(std::move(element));
    }
    Put(name, std::move(list));
}

void JsonFieldWriter::Visit(std::string_view name, RecordRef ref) {
    json record = json::object();
    JsonFieldWriter writer(record, root_);
    ref.visitFields(ref.record, writer);
    Put(name, std::move(record));
}

}  // namespace engine
