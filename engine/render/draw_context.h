// What a renderer component gets to draw with: the SDL renderer, the shared triangle batch, the
// camera's view and a white texture for plain colours.
#pragma once

#include <SDL_render.h>

#include "engine/render/draw_batch.h"
#include "engine/render/texture.h"
#include "engine/render/view_transform.h"

namespace engine {

struct DrawContext {
    SDL_Renderer* sdl = nullptr;
    DrawBatch* batch = nullptr;
    ViewTransform view;
    Texture* white = nullptr;

    /// The SDL texture of `texture` for this renderer; the white one for none (or a failed upload).
    SDL_Texture* TextureFor(Texture* texture) const {
        SDL_Texture* t = texture ? texture->Get(sdl) : nullptr;
        return t ? t : white->Get(sdl);
    }
};

}  // namespace engine
