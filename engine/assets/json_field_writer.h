// Writes declared fields to JSON in the form JsonFieldReader reads back; references become object
// paths relative to a root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace engine {

class Object;

/// The path of `target` relative to `root` as the loader reads it: "." for the root itself,
/// "Body/Torso" below it; none when `target` is not in `root`'s tree.
std::optional<std::string> RelativeObjectPath(const Object& root, const Object& target);

/// Writes each visited field as a key of a JSON object. A reference is written as the relative path
/// of its target's object, or null when it is none or points outside the root's tree; a reference
/// to the second of two accepting components on one object reads back as the first.
class JsonFieldWriter final : public FieldVisitor {
public:
    /// `out` becomes an object if it is not one; `root` must outlive the writer.
    JsonFieldWriter(nlohmann::json& out, const Object& root);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vec2& value) override;
    void Visit(std::string_view name, Vec3& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, EnumRef& ref) override;
    void Visit(std::string_view name, HandleRef ref) override;
    void Visit(std::string_view name, ListRef ref) override;
    void Visit(std::string_view name, RecordRef ref) override;

private:
    struct ElementTag {};
    /// One list element: every Visit writes `out` itself.
    JsonFieldWriter(nlohmann::json& out, const Object& root, ElementTag);
    void Put(std::string_view name, nlohmann::json value);

    nlohmann::json& out_;
    const Object& root_;
    bool element_ = false;
};

}  // namespace engine
