// How a procedural picture is made: its name, its size and the painter that makes its pixels. A
// texture made from a recipe paints only when it is first drawn (see PictureCache).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/raster.h"

namespace engine {

struct PictureRecipe {
    /// Unique among pictures ("UI/Panel", "Scenery/Backdrop/Night"); also the texture's name.
    std::string name;
    /// The size `paint` gives, pixels; known before painting, so sprites can be laid out unpainted.
    int width = 0, height = 0;
    /// Paints the picture. Must touch nothing but the raster it makes: it may run on a worker thread.
    std::function<Raster()> paint;
};

using PictureRecipePtr = std::shared_ptr<const PictureRecipe>;

inline PictureRecipePtr MakeRecipe(std::string name, int width, int height, std::function<Raster()> paint) {
    return std::make_shared<const PictureRecipe>(PictureRecipe{std::move(name), width, height, std::move(paint)});
}

}  // namespace engine
