/*
 * Keeps the class-wide list of live renderers: constructors, copying included, append the object
 * with a fresh creation order, and the destructor removes it in constant time through its stored
 * index.
 */
#include "engine/render/renderer2d.h"

#include <vector>

namespace engine {
namespace {

/// Never freed, so renderers that outlive other statics may still leave it at exit.
std::vector<Renderer2D*>& List() {
    static auto* list = new std::vector<Renderer2D*>;
    return *list;
}

uint64_t& NextOrder() {
    static uint64_t next = 1;
    return next;
}

}  // namespace

Renderer2D::Renderer2D() { Enlist(); }

Renderer2D::Renderer2D(const Renderer2D& other)
    : Component(other), sortingLayer(other.sortingLayer), orderInLayer(other.orderInLayer) {
    Enlist();
}

Renderer2D::~Renderer2D() {
    auto& list = List();
    // The last entry fills the gap and takes over its index, so list order changes; removing the
    // last entry itself works too.
    list[listIndex_] = list.back();
    list[listIndex_]->listIndex_ = listIndex_;
    list.pop_back();
}

void Renderer2D::Enlist() {
    creationOrder_ = NextOrder()++;
    listIndex_ = List().size();
    List().push_back(this);
}

void Renderer2D::Fields(FieldVisitor& v) {
    Field(v, "sortingLayer", sortingLayer);
    Field(v, "orderInLayer", orderInLayer);
}

std::span<Renderer2D* const> Renderer2D::All() { return List(); }

}  // namespace engine
