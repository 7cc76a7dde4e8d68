/*
 * Turns recorded paths into handles by running each component's field declarations a second time.
 * Add files a path under its component and a textual field key; Resolve then hands each component
 * a ResolveVisitor, which rebuilds the same keys as it descends through lists and records and sets
 * the handles whose key it finds. Both sides must therefore spell keys alike. Components and base
 * objects are held as raw pointers, so they have to stay alive from Add until Resolve.
 */
#include "engine/assets/template_references.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace engine {
namespace {

using Entries = std::unordered_map<std::string, PendingReferences::Entry>;

/// Walks a component's fields again and sets each reference that has a recorded path.
class ResolveVisitor final : public ReferenceVisitor {
public:
    /// `key` is an element's own label when `element` is set, else the prefix of a record's keys.
    ResolveVisitor(const Entries& entries, const PendingReferences::ErrorFn& error, std::string key = {},
                   bool element = false)
        : entries_(entries), error_(error), key_(std::move(key)), element_(element) {}

    using ReferenceVisitor::Visit;

    void Visit(std::string_view name, HandleRef ref) override {
        auto it = entries_.find(Key(name));
        if (it != entries_.end()) Set(ref, it->second);
    }

    void Visit(std::string_view name, ListRef ref) override {
        const std::string key = Key(name);
        const size_t n = ref.size(ref.list);
        for (size_t i = 0; i < n; ++i) {
            ResolveVisitor element(entries_, error_, key + "[" + std::to_string(i) + "]", true);
            ref.visitElement(ref.list, i, element, name);
        }
    }

    void Visit(std::string_view name, RecordRef ref) override {
        ResolveVisitor record(entries_, error_, Key(name) + ".");
        ref.visitFields(ref.record, record);
    }

private:
    // A field "target" in record 2 of list "nodes" gets its key in steps: the element label
    // "nodes[2]", the prefix "nodes[2].", then "nodes[2].target". An element ignores the name it
    // is visited with, since its label is already complete.
    std::string Key(std::string_view name) const { return element_ ? key_ : key_ + std::string(name); }

    void Set(HandleRef ref, const PendingReferences::Entry& e) const {
        // Cleared first, so an empty path or a failed lookup ends as no reference rather than
        // keeping an earlier value.
        ref.handle->Reset();
        if (e.path.empty()) return;
        const Object* target = e.path == "." ? e.base : e.base->FindChild(e.path);
        if (!target) {
            error_(e.site, "no object at \"" + e.path + "\" under " + e.base->name());
            return;
        }
        if (!ref.accepts) {
            ref.handle->SetId(target->handleId());
            return;
        }
        for (const auto& c : target->components()) {
            if (!c->isDestroyed() && ref.accepts(c.get())) {
                ref.handle->SetId(c->handleId());
                return;
            }
        }
        error_(e.site, "\"" + e.path + "\" has no " + ref.typeName);
    }

    const Entries& entries_;
    const PendingReferences::ErrorFn& error_;
    std::string key_;
    bool element_;
};

}  // namespace

void PendingReferences::Add(Component& component, std::string_view key, std::string path, Object& base,
                            ReferenceSite site) {
    auto [it, inserted] = byComponent_.try_emplace(&component);
    // Kept beside the map because an unordered map would give errors in no stable order.
    if (inserted) order_.push_back(&component);
    it->second.insert_or_assign(std::string(key), Entry{std::move(path), &base, std::move(site)});
}

void PendingReferences::Resolve(const ErrorFn& error) {
    for (Component* c : order_) {
        ResolveVisitor visitor(byComponent_.at(c), error);
        c->Fields(visitor);
    }
    order_.clear();
    byComponent_.clear();
}

}  // namespace engine
