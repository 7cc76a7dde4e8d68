// Base of a level's active features (ending displays, switches).
#pragma once

#include <array>
#include <utility>

#include "engine/core/component.h"

enum class FeatureType { Ending = 0, Switch = 1 };

template <>
struct engine::EnumNames<FeatureType> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{{0, "Ending"}, {1, "Switch"}}};
};

/// The base operations do nothing; kinds override what they need.
class Feature : public engine::Component {
public:
    static constexpr const char* kTypeName = "Feature";

    /// Stored by the level asset; read by no operation.
    FeatureType featureType = FeatureType::Ending;
    bool isActivated = false;

    void Fields(engine::FieldVisitor& v) override;
    virtual void ActiveFeature() {}
    virtual void Deactivate() {}
};
