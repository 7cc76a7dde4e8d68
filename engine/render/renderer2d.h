// The base of every component the renderer draws in the world (sprites, lines, particles): its
// place in the drawing order and its drawing operation.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/render/draw_context.h"

namespace engine {

/// Drawn back to front by `sortingLayer`, then `orderInLayer`, then depth (larger z first), then
/// creation order. Every renderer that exists is listed class-wide; the renderer picks the active ones.
class Renderer2D : public Component {
public:
    Renderer2D();
    Renderer2D(const Renderer2D& other);
    ~Renderer2D() override;

    int sortingLayer = 0;
    int orderInLayer = 0;

    /// Declares "sortingLayer" and "orderInLayer"; kinds call it from their own Fields.
    void Fields(FieldVisitor& v) override;

    /// Adds this renderer's triangles to `ctx.batch`, in screen pixels.
    virtual void Draw(DrawContext& ctx) = 0;

    /// Increases with every renderer made; breaks ties in the drawing order.
    uint64_t creationOrder() const { return creationOrder_; }

    /// Every renderer that exists, active or not, in no particular order.
    static std::span<Renderer2D* const> All();

private:
    void Enlist();

    uint64_t creationOrder_ = 0;
    size_t listIndex_ = 0;
};

}  // namespace engine
