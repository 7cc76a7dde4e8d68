/*
 * Builds detached object trees from template JSON, expanding prefabs and collecting problems
 * instead of stopping at the first. LoadTemplate gets its JSON through Resources and BuildTemplate
 * is given it; both run one TemplateBuilder. BuildEntry recurses over the entries: a plain entry
 * creates an object and fills it, while one with a "prefab" key has the prefab's tree built first
 * and its own data laid on top. References are only recorded during this walk and are resolved
 * once the whole tree exists, after which the components check their data.
 */
#include "engine/assets/template_loader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/json_field_reader.h"
#include "engine/assets/json_values.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_references.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

/// Deeper trees are refused, so hostile data cannot exhaust the stack.
constexpr int kMaxDepth = 100;
// Stands in error lines for an entry that has neither a name nor a place in a parent's list.
constexpr const char* kRootPath = "(root)";

/// The file being read and the root its references are relative to (null until it exists).
struct Frame {
    std::string file;
    // Set by the first object built from the file and copied down to its descendants. A prefab
    // file starts with its own null base, so its references stay relative to the prefab's root
    // wherever it is placed.
    Object* base = nullptr;
};

// An empty parent adds no slash: "" and "Level" give "Level", then "Level" and "Door" give
// "Level/Door".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

/// The n-th live component named `type` on `o`, counting from 0.
Component* NthOfType(const Object& o, std::string_view type, size_t n) {
    for (const auto& c : o.components()) {
        // The order of the tests matters: n is only counted down on a live component of the right
        // type. With types A, B, A and n = 1, the first A lowers n to 0 and the second is
        // returned.
        if (!c->isDestroyed() && type == c->TypeName() && n-- == 0) return c.get();
    }
    return nullptr;
}

// Empty when the name is missing or not a string. Callers use it to pick a path for error lines
// before ReadObjectKeys judges the name.
std::string NameOf(const json& entry) {
    auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Meant for a single Build, which moves the collected errors out at the end. The prefab stack
// starts with the path of the loaded file, if it has one, so a file that names itself as a prefab
// is caught at the first step.
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::vector<std::string> prefabStack) : prefabStack_(std::move(prefabStack)) {}

    TemplateResult Build(const json& root, const std::string& file) {
        TemplateResult result;
        result.root = BuildEntry(root, Frame{file, nullptr}, "", "", 0, nullptr);
        // Has to wait for the full tree, since a reference may point to an object that comes later
        // in the file. It must also precede the move of errors_, because unresolved references add
        // lines there.
        references_.Resolve([this](const ReferenceSite& s, const std::string& what) {
            Error(s.file, s.objectPath, s.field, what);
        });
        // The root is null when the top entry was not an object; the errors then tell why.
        if (result.root) CheckData(*result.root, file);
        result.errors = std::move(errors_);
        return result;
    }

    // Logs the line at once and keeps it for the result, so callers need not log the errors again.
    // A line reads "Levels/Level12.json: Level/Door: components[0].type: missing component type".
    void Error(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view what) {
        std::string line;
        line.append(file).append(": ").append(objectPath).append(": ").append(field).append(": ").append(what);
        Log::Error(line);
        errors_.push_back(std::move(line));
    }

    PendingReferences& references() { return references_; }

private:
    std::unique_ptr<Object> BuildEntry(const json& e, Frame frame, const std::string& parentPath,
                                       const std::string& slot, int depth, const std::string* instanceName);
    std::unique_ptr<Object> BuildInstance(const json& e, Frame frame, const std::string& parentPath,
                                          std::string path, const std::string& slot, int depth);
    std::unique_ptr<Object> BuildPrefab(const std::string& prefab, const json& e, const Frame& frame,
                                        const std::string& parentPath, const std::string& path,
                                        const std::string& slot, int depth);
    void ReadObjectKeys(const json& e, Object& o, const Frame& frame, const std::string& path, bool isInstance);
    void BuildComponents(const json& e, Object& o, const Frame& frame, const std::string& path, bool matchExisting);
    void ApplyOverrides(const json& e, Object& o, const Frame& frame, const std::string& path);
    void BuildChildren(const json& e, Object& o, const Frame& frame, const std::string& path, int depth);
    void ReadComponent(Component& c, const json& fields, std::string prefix, const Frame& frame,
                       const std::string& path);
    /// What each component says of its values once the whole tree, transforms included, is final.
    void CheckData(const Object& o, const std::string& file);

    std::vector<std::string> errors_;
    std::vector<std::string> prefabStack_;  ///< resource paths being expanded, outermost first
    PendingReferences references_;
};

/// Locates the problems of one object's keys or one component's fields and records its references.
class EntrySink final : public FieldReadSink {
public:
    EntrySink(TemplateBuilder& builder, const Frame& frame, const std::string& path, Component* component)
        : builder_(builder), frame_(frame), path_(path), component_(component) {}

    void Error(std::string_view field, std::string_view what) override {
        builder_.Error(frame_.file, path_, field, what);
    }

    void Reference(HandleRef, std::string_view key, std::string_view field, std::string_view path) override {
        if (!component_) return;
        // The base is never null here: BuildEntry and BuildInstance set it before they read any
        // component. File, object path and field are copied into the site, as the sink is gone by
        // the time references are resolved.
        builder_.references().Add(*component_, key, std::string(path), *frame_.base,
                                  ReferenceSite{frame_.file, path_, std::string(field)});
    }

private:
    TemplateBuilder& builder_;
    // Frame and path are borrowed from the caller, so a sink must not outlive the call that made
    // it.
    const Frame& frame_;
    const std::string& path_;
    Component* component_;  ///< null for an object's own keys, which hold no references
};

// `slot` is the entry's place in its parent, such as "children[2]", and stands in for a missing
// name. `instanceName` is given only for the root of a prefab file, so that its error lines show
// the name of the instance. The frame is taken by value: a base set here reaches this entry's
// descendants but not the caller. Returns null when the entry is no object or too deep, and
// otherwise an object even if errors were found.
std::unique_ptr<Object> TemplateBuilder::BuildEntry(const json& e, Frame frame, const std::string& parentPath,
                                                    const std::string& slot, int depth,
                                                    const std::string* instanceName) {
    const std::string& where = parentPath.empty() ? std::string(kRootPath) : parentPath;
    if (!e.is_object()) {
        Error(frame.file, where, slot.empty() ? "(object)" : slot, "expected an object, got " + DescribeJson(e));
        return nullptr;
    }
    // The top entry has depth 0, so depth 100 still loads and 101 is refused. Expanding a prefab
    // also adds one, which bounds long prefab chains too.
    if (depth > kMaxDepth) {
        Error(frame.file, where, slot, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
        return nullptr;
    }
    const std::string ownName = NameOf(e);
    const std::string& shown = instanceName && !instanceName->empty() ? *instanceName : ownName;
    // Under "Level", an unnamed third child gets the path "Level/children[2]".
    const std::string path = JoinPath(parentPath, !shown.empty() ? shown : slot.empty() ? kRootPath : slot);
    if (e.contains("prefab")) return BuildInstance(e, std::move(frame), parentPath, path, slot, depth);

    auto o = Object::CreateDetached(ownName);
    if (!frame.base) frame.base = o.get();
    ReadObjectKeys(e, *o, frame, path, false);
    BuildComponents(e, *o, frame, path, false);
    BuildChildren(e, *o, frame, path, depth);
    return o;
}

// Builds the prefab's tree in the prefab's own frame, then applies the instance's keys,
// components, overrides and children in the frame of the file that holds the instance. Problems
// are thus reported against the file in which the faulty line stands.
std::unique_ptr<Object> TemplateBuilder::BuildInstance(const json& e, Frame frame, const std::string& parentPath,
                                                       std::string path, const std::string& slot, int depth) {
    std::unique_ptr<Object> o;
    const json& prefab = e.at("prefab");
    if (prefab.is_string()) {
        o = BuildPrefab(prefab.get<std::string>(), e, frame, parentPath, path, slot, depth);
    } else {
        Error(frame.file, path, "prefab", "expected a resource path, got " + DescribeJson(prefab));
    }
    const bool expanded = o != nullptr;
    // An instance without its own name goes by its prefab's.
    if (expanded && NameOf(e).empty() && !o->name().empty()) path = JoinPath(parentPath, o->name());
    // A stand-in keeps the instance's own keys and children loading, so one bad prefab line does
    // not hide the rest of the file's problems.
    if (!o) o = Object::CreateDetached(NameOf(e));
    // Applies when the instance is the top entry of its file: the expanded prefab's root then
    // serves as the base.
    if (!frame.base) frame.base = o.get();
    ReadObjectKeys(e, *o, frame, path, true);
    BuildComponents(e, *o, frame, path, true);
    if (expanded) ApplyOverrides(e, *o, frame, path);
    BuildChildren(e, *o, frame, path, depth);
    return o;
}

std::unique_ptr<Object> TemplateBuilder::BuildPrefab(const std::string& prefab, const json& e, const Frame& frame,
                                                     const std::string& parentPath, const std::string& path,
                                                     const std::string& slot, int depth) {
    // Only prefabs still being expanded are on the stack, so the same prefab may appear many times
    // side by side. With A, B, C on the stack, a further B is reported as "B -> C -> B".
    auto seen = std::find(prefabStack_.begin(), prefabStack_.end(), prefab);
    if (seen != prefabStack_.end()) {
        std::string chain;
        for (auto it = seen; it != prefabStack_.end(); ++it) chain += *it + " -> ";
        Error(frame.file, path, "prefab", "prefab cycle: " + chain + prefab);
        return nullptr;
    }
    std::string why;
    // Asking for the message keeps Resources from logging it, so Error can log it once with the
    // object's path. The pointer stays good during the expansion below, as loading further prefabs
    // only adds to the cache.
    const json* source = Resources::GetJson(prefab, &why);
    if (!source) {
        Error(frame.file, path, "prefab", why);
        return nullptr;
    }
    const std::string instanceName = NameOf(e);
    prefabStack_.push_back(prefab);
    // The parent path and slot are those of the instance, so error paths run on through the prefab
    // as if its objects stood in the outer tree.
    auto o = BuildEntry(*source, Frame{Resources::JsonFileLabel(prefab), nullptr}, parentPath, slot, depth + 1,
                        &instanceName);
    prefabStack_.pop_back();
    return o;
}

void TemplateBuilder::ReadObjectKeys(const json& e, Object& o, const Frame& frame, const std::string& path,
                                     bool isInstance) {
    EntrySink sink(*this, frame, path, nullptr);
    JsonFieldReader r(e, "", sink);
    // The locals start from the object's current values, which for an instance are the prefab's,
    // so a key left out of the entry does not reset them.
    std::string name = o.name(), tag = o.tag();
    bool active = o.activeSelf();
    int layer = o.layer();
    Vec3 position = o.transform().localPosition(), scale = o.transform().localScale();
    float rotation = o.transform().localRotation();
    Field(r, "name", name);
    Field(r, "tag", tag);
    Field(r, "active", active);
    Field(r, "layer", layer);
    Field(r, "position", position);
    Field(r, "rotation", rotation);
    Field(r, "scale", scale);
    // These keys are handled by other methods; marking them keeps ReportUnknownFields from listing
    // them. "overrides" is marked on a plain entry too, because it gets its own error there.
    r.MarkKnown("components");
    r.MarkKnown("children");
    r.MarkKnown("prefab");
    if (!isInstance && e.contains("overrides")) {
        r.MarkKnown("overrides");
        Error(frame.file, path, "overrides", "overrides need a \"prefab\" to apply to");
    }
    if (isInstance) r.MarkKnown("overrides");
    r.ReportUnknownFields();

    auto given = e.find("name");
    if (given == e.end()) {
        // An instance may leave the name out and keep that of its prefab.
        if (!isInstance) Error(frame.file, path, "name", "missing required name");
    } else if (given->is_string()) {
        if (name.empty()) Error(frame.file, path, "name", "empty name");
        // '/' separates the names in object paths and in override keys, so a name holding one
        // could not be told from two levels.
        if (name.find('/') != std::string::npos) Error(frame.file, path, "name", "a name must not contain '/'");
    }
    // Values are applied even after errors, so the rest of the entry still loads and its problems
    // show up in the same run.
    o.SetName(std::move(name));
    o.SetTag(std::move(tag));
    o.SetActive(active);
    o.SetLayer(layer);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalRotation(rotation);
    o.transform().SetLocalScale(scale);
}

// With `matchExisting`, entries first go to the prefab's components of the same type, in order,
// and only the surplus creates new ones. A faulty entry is reported and skipped without stopping
// the others.
void TemplateBuilder::BuildComponents(const json& e, Object& o, const Frame& frame, const std::string& path,
                                      bool matchExisting) {
    auto list = e.find("components");
    if (list == e.end()) return;
    if (!list->is_array()) {
        Error(frame.file, path, "components", "expected an array, got " + DescribeJson(*list));
        return;
    }
    std::unordered_map<std::string, size_t> claimed;  // per type: entries matched to the prefab's so far
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string label = "components[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Error(frame.file, path, label, "expected an object, got " + DescribeJson(entry));
            continue;
        }
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            Error(frame.file, path, label + ".type",
                  type == entry.end() ? "missing component type" : "expected a string, got " + DescribeJson(*type));
            continue;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        // The count for a type starts at 0. If the prefab has two components of a type and the
        // instance lists three, the entries ask for numbers 0, 1 and 2; the last finds none and is
        // created.
        Component* target = matchExisting ? NthOfType(o, typeName, claimed[typeName]++) : nullptr;
        if (!target) {
            auto made = ComponentRegistry::Create(typeName);
            if (!made) {
                Error(frame.file, path, label + ".type", "unknown component type \"" + typeName + "\"");
                continue;
            }
            target = o.Attach(std::move(made));
        }
        ReadComponent(*target, entry, label + ".", frame, path);
    }
}

void TemplateBuilder::ApplyOverrides(const json& e, Object& o, const Frame& frame, const std::string& path) {
    auto overrides = e.find("overrides");
    if (overrides == e.end()) return;
    if (!overrides->is_object()) {
        Error(frame.file, path, "overrides", "expected an object, got " + DescribeJson(*overrides));
        return;
    }
    for (const auto& [key, value] : overrides->items()) {
        const std::string label = "overrides." + key;
        // Splits at the last '/' and then at the first '.': "Door/Handle/Lamp.color" gives child
        // "Door/Handle", type "Lamp" and field "color". Without a slash the target is the
        // instance's own root.
        const size_t slash = key.rfind('/');
        const std::string child = slash == std::string::npos ? std::string() : key.substr(0, slash);
        const std::string rest = slash == std::string::npos ? key : key.substr(slash + 1);
        const size_t dot = rest.find('.');
        // Rejects keys with no dot, with nothing before it, or with nothing after it.
        if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) {
            Error(frame.file, path, label, "expected a key \"[ChildPath/]ComponentType.field\"");
            continue;
        }
        const std::string type = rest.substr(0, dot), field = rest.substr(dot + 1);
        const Object* target = child.empty() ? &o : o.FindChild(child);
        if (!target) {
            Error(frame.file, path, label, "the prefab has no child \"" + child + "\"");
            continue;
        }
        // An override reaches the first live component of its type; a second one has to be matched
        // through "components".
        Component* c = NthOfType(*target, type, 0);
        if (!c) {
            Error(frame.file, path, label, "no " + type + " on " + target->name());
            continue;
        }
        // Wraps the value in a one-field object so that it takes the same route as a component
        // entry; "enabled" can therefore be overridden too. Cutting the field off
        // "overrides.Lamp.color" leaves the prefix "overrides.Lamp.".
        ReadComponent(*c, json::object({{field, value}}), label.substr(0, label.size() - field.size()), frame, path);
    }
}

void TemplateBuilder::BuildChildren(const json& e, Object& o, const Frame& frame, const std::string& path, int depth) {
    auto list = e.find("children");
    if (list == e.end()) return;
    if (!list->is_array()) {
        Error(frame.file, path, "children", "expected an array, got " + DescribeJson(*list));
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // The frame already has its base here, so children share the base of their file. A child
        // that fails is left out, while the slot keeps counting positions in the JSON list.
        auto child = BuildEntry((*list)[i], frame, path, "children[" + std::to_string(i) + "]", depth + 1, nullptr);
        if (child) o.AdoptDetachedChild(std::move(child));
    }
}

// Serves new components, matched prefab components and single overrides alike. The enabled flag
// starts from the component's present state, as the object's keys do.
void TemplateBuilder::ReadComponent(Component& c, const json& fields, std::string prefix, const Frame& frame,
                                    const std::string& path) {
    EntrySink sink(*this, frame, path, &c);
    JsonFieldReader r(fields, std::move(prefix), sink);
    r.MarkKnown("type");
    bool enabled = c.enabled();
    Field(r, "enabled", enabled);
    c.SetEnabled(enabled);
    c.Fields(r);
    // Has to follow Fields, since only then has the component asked for the keys it declares.
    r.ReportUnknownFields();
}

// `file` stays the top-level file throughout, even for objects that came from a prefab; the
// object's path tells where the problem lies.
void TemplateBuilder::CheckData(const Object& o, const std::string& file) {
    std::vector<DataProblem> problems;
    for (const auto& c : o.components()) {
        // The list is shared by the components of this object, so it is emptied before each one.
        problems.clear();
        c->CheckData(problems);
        for (const DataProblem& p : problems) Error(file, o.Path(), std::string(c->TypeName()) + "." + p.field, p.what);
    }
    for (const auto& child : o.children()) CheckData(*child, file);
}

}  // namespace

TemplateResult LoadTemplate(std::string_view path) {
    std::string why;
    const json* source = Resources::GetJson(path, &why);
    if (!source) {
        // GetJson stored the message instead of logging it, so it is logged here once and also
        // returned.
        Log::Error(why);
        return TemplateResult{nullptr, {why}};
    }
    return TemplateBuilder({std::string(path)}).Build(*source, Resources::JsonFileLabel(path));
}

// `file` only labels error lines; nothing is read from it. The prefab stack starts empty, as the
// JSON has no resource path of its own.
TemplateResult BuildTemplate(const json& json, std::string_view file) {
    return TemplateBuilder({}).Build(json, std::string(file));
}

}  // namespace engine
