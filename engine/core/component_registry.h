// Component kinds by type name, so data files can create components ("HandController") without
// knowing their C++ types.
//
// How kinds get registered. A static registrar in a static library is dropped by the linker when
// nothing else references its object file, and components that only data files create are exactly
// the ones nothing references. So library code registers explicitly: every module has one function
// that registers its kinds (`RegisterPhysicsComponents()` and the like), `RegisterEngineComponents()`
// (engine/register_engine_components.h) calls those of the engine, the game layer has its own, and
// the app calls them once at start-up, before it loads any template. `ENGINE_REGISTER_COMPONENT(Type)`
// is the static form, for object files linked straight into an executable (tests, tools), where
// nothing can drop it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Registers T under T::kTypeName (set by ENGINE_COMPONENT). T must be default-constructible.
    /// Registering a name again replaces its factory, so repeated registration is harmless.
    template <class T>
    static void Register() {
        Register(T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    static void Register(std::string_view typeName, Factory factory);

    /// A new default-constructed component of that kind, attached to nothing; nullptr for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Contains(std::string_view typeName);
    /// Every registered name, sorted (for tools and error hints).
    static std::vector<std::string> Names();
};

namespace detail {
template <class T>
struct ComponentRegistrar {
    ComponentRegistrar() { ComponentRegistry::Register<T>(); }
};
}  // namespace detail

/// Registers `Type` during static initialisation. Only for object files linked directly into an
/// executable; library code registers through its module's registration function (see above).
#define ENGINE_REGISTER_COMPONENT(Type) \
    static const ::engine::detail::ComponentRegistrar<Type> engineComponentRegistrar_##Type{};

}  // namespace engine
