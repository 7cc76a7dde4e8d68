// A material: how a line or a particle is painted (tint, optional texture, blend mode), shared by
// name between the renderers that use it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

struct Material {
    std::string name;
    /// Multiplies the renderer's own colours.
    Color color{1, 1, 1, 1};
    /// Null: a plain colour.
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Alpha;

    static std::shared_ptr<Material> Create(std::string name, Color color, std::shared_ptr<Texture> texture = nullptr,
                                            BlendMode blend = BlendMode::Alpha) {
        auto m = std::make_shared<Material>();
        m->name = std::move(name);
        m->color = color;
        m->texture = std::move(texture);
        m->blend = blend;
        return m;
    }
};

}  // namespace engine
