/*
 * Maps type names to factory functions in one process-wide table, so components can be created
 * from a name. Registration fills it and lookups read it.
 */
#include "engine/core/component_registry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Built on first use, so static registrars in other object files may run in any order.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    // The map owns its keys, so the caller's view need not outlive the call.
    Factories().insert_or_assign(std::string(typeName), factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto& f = Factories();
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : it->second();
}

bool ComponentRegistry::Contains(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map iterates in key order, which makes the result sorted.
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace engine
