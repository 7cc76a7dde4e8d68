// References read from template JSON wait here as paths until the whole tree exists, then become
// handles. Internal to the template loader.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;

/// Where a problem with a reference is reported.
struct ReferenceSite {
    std::string file;
    std::string objectPath;
    std::string field;
};

class PendingReferences {
public:
    /// Called for a path that names nothing suitable: the site and what is wrong.
    using ErrorFn = std::function<void(const ReferenceSite&, const std::string& what)>;

    /// Records that field `key` ("listNodes[3]") of `component` names `path` relative to `base`
    /// ("" none, "." `base` itself). A later Add for the same field replaces the earlier one, so an
    /// override wins over its prefab's value.
    void Add(Component& component, std::string_view key, std::string path, Object& base, ReferenceSite site);

    /// Sets every recorded reference field that still exists in its component (a list an override
    /// shortened drops the rest), in the order the components were first recorded.
    void Resolve(const ErrorFn& error);

    struct Entry {
        std::string path;
        Object* base;
        ReferenceSite site;
    };

private:
    std::vector<Component*> order_;
    std::unordered_map<Component*, std::unordered_map<std::string, Entry>> byComponent_;
};

}  // namespace engine
