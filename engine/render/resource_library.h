// Render resources by name, so data files can name a sprite, a texture or a material: the game
// registers what it bakes at load, and an asset loader can be plugged in for names not registered.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

/// One library per resource type (Sprite, Texture, Material). Main thread only.
template <class T>
class ResourceLibrary {
public:
    using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

    /// Replaces any resource of the same name.
    static void Register(std::string name, std::shared_ptr<T> resource) { Map()[std::move(name)] = std::move(resource); }
    /// The registered resource, else what the loader gives (kept for next time), else null.
    static std::shared_ptr<T> Find(std::string_view name) {
        auto& map = Map();
        if (auto it = map.find(name); it != map.end()) return it->second;
        if (!LoaderSlot()) return nullptr;
        auto loaded = LoaderSlot()(name);
        if (loaded) map.emplace(std::string(name), loaded);
        return loaded;
    }
    static void SetLoader(Loader loader) { LoaderSlot() = std::move(loader); }
    /// Forgets every resource and the loader; tests call it in their set-up.
    static void Reset() {
        Map().clear();
        LoaderSlot() = nullptr;
    }

private:
    static std::map<std::string, std::shared_ptr<T>, std::less<>>& Map() {
        static std::map<std::string, std::shared_ptr<T>, std::less<>> map;
        return map;
    }
    static Loader& LoaderSlot() {
        static Loader loader;
        return loader;
    }
};

/// Looks up a component's resource field once: an empty name gives null quietly, an unknown one
/// gives null and an error line naming the object, the component and the field.
template <class T>
std::shared_ptr<T> ResolveResourceField(const Component& owner, const char* field, std::string_view name) {
    if (name.empty()) return nullptr;
    auto found = ResourceLibrary<T>::Find(name);
    if (!found) {
        Log::Error(std::string(owner.TypeName()) + " on " + owner.object().Path() + ": field \"" + field +
                   "\": no resource named \"" + std::string(name) + "\"");
    }
    return found;
}

}  // namespace engine
