// Where UI graphics draw to: the renderer's screen pass implements it, tests record through it.
#pragma once

#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Texture;

class UIPainter {
public:
    virtual ~UIPainter() = default;
    /// Triangles in screen pixels sampling `texture`; null draws plain vertex colours.
    virtual void DrawMesh(const UIMesh& mesh, Texture* texture) = 0;
    /// Limits what follows to `screenRect` (pixels, origin top-left); null lifts the limit.
    virtual void SetClip(const UIRect* screenRect) = 0;
};

}  // namespace engine
