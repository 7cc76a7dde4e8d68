// Fills a component's declared fields (or any Field() list) from a JSON object, collecting every
// problem instead of stopping at the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/fields.h"

namespace engine {

/// Receives what a JsonFieldReader cannot settle by itself.
class FieldReadSink {
public:
    virtual ~FieldReadSink() = default;
    /// A value that cannot be used; `field` is the full label ("components[1].sortingOrder").
    virtual void Error(std::string_view field, std::string_view what) = 0;
    /// A reference to resolve once the whole tree exists. `key` is the label within the visited
    /// object ("listNodes[3]"), `field` the full label, `path` the object path ("" for none).
    virtual void Reference(HandleRef ref, std::string_view key, std::string_view field, std::string_view path) = 0;
};

/// Reads each visited field from the same-named key of a JSON object. A missing key leaves the member
/// as it is (its declared default); a value of the wrong type is reported and leaves it too.
///
/// Accepted values: bool true/false; int an integral number in range; float any number; string;
/// Vec2 [x, y]; Vec3 [x, y] (z unchanged) or [x, y, z]; Color [r, g, b] (opaque), [r, g, b, a],
/// "#RRGGBB" or "#RRGGBBAA"; enum a member name or one of the members' values; list an array of
/// element values; record an object of the record's own fields; reference an object path string, ""
/// or null for none.
class JsonFieldReader final : public FieldVisitor {
public:
    /// `object` must outlive the reader; `prefix` goes before every field name in labels.
    JsonFieldReader(const nlohmann::json& object, std::string prefix, FieldReadSink& sink);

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
    void Problem(std::string_view name, std::string_view what) override;

    /// Counts a key as known without reading it (keys the caller handles itself).
    void MarkKnown(std::string_view key);
    /// Reports every key that no Visit or MarkKnown asked for as an unknown field. Call once, last.
    void ReportUnknownFields();

private:
    /// One list element: every Visit reads `value`, whatever name it is given.
    JsonFieldReader(const nlohmann::json* value, std::string key, const std::string& prefix, FieldReadSink& sink);
    /// A record's object: keys are labelled `keyPrefix` + name ("clips[0].name").
    JsonFieldReader(const nlohmann::json& object, const std::string& prefix, std::string keyPrefix,
                    FieldReadSink& sink);

    /// The value for `name` and its label within the object, or null when the key is absent.
    const nlohmann::json* Find(std::string_view name, std::string& key);
    template <class T, class Convert>
    void Read(std::string_view name, T& value, const char* expected, Convert convert);

    const nlohmann::json* object_ = nullptr;   ///< object mode
    const nlohmann::json* element_ = nullptr;  ///< element mode
    std::string elementKey_;
    std::string keyPrefix_;  ///< record mode: the record's own label and a dot
    std::string prefix_;
    FieldReadSink& sink_;
    std::vector<std::string> known_;
};

}  // namespace engine
