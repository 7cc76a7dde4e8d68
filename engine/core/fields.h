// Data fields declared once per component: the template loader, the level dump, the cloner's
// reference remapping and the level tools all walk the same declaration.
//
//   void Fields(FieldVisitor& v) override {
//       Field(v, "handVelocity", handVelocity);
//       Field(v, "listNodes", listNodes);
//   }
//
// A plain struct with its own `void Fields(FieldVisitor&)` is a record: a nested group of fields,
// an object in data files (an animation clip in a clip list, say).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class FieldVisitor;

/// A reference field with its target kind erased. `accepts` tells whether a component is of the
/// field's type; it is null for a reference to an Object.
struct HandleRef {
    HandleBase* handle;
    const char* typeName;
    bool (*accepts)(const Component*);
};

/// An enumeration field as its integer value and the names of its members.
struct EnumRef {
    int value;
    std::span<const std::pair<int, const char*>> names;
};

/// A list field: its length can be read and set and each element visited as an unnamed field.
struct ListRef {
    void* list;
    size_t (*size)(const void* list);
    void (*resize)(void* list, size_t n);
    void (*visitElement)(void* list, size_t i, FieldVisitor& v, std::string_view name);
};

/// A record field: a plain struct whose `Fields` declares its own fields.
struct RecordRef {
    void* record;
    void (*visitFields)(void* record, FieldVisitor& v);
};

/// Names of an enumeration's members, specialised next to each enum that a data file may name.
template <class E>
struct EnumNames;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vec2& value) = 0;
    virtual void Visit(std::string_view name, Vec3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    /// The visitor may change `ref.value`; the caller writes it back.
    virtual void Visit(std::string_view name, EnumRef& ref) = 0;
    virtual void Visit(std::string_view name, HandleRef ref) = 0;
    virtual void Visit(std::string_view name, ListRef ref) = 0;
    /// A value that read well but names something that is not there (a sound clip). A reader reports
    /// it as an error of the field; the default logs `what` as an error.
    virtual void Problem(std::string_view name, std::string_view what);
    /// The default walks the record's fields as if they were the caller's own, which suits visitors
    /// that ignore nesting (reference remapping); readers and writers nest them.
    virtual void Visit(std::string_view name, RecordRef ref) {
        (void)name;
        ref.visitFields(ref.record, *this);
    }
};

/// A visitor that cares only about references: every value field is skipped.
class ReferenceVisitor : public FieldVisitor {
public:
    using FieldVisitor::Visit;
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vec2&) override {}
    void Visit(std::string_view, Vec3&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, EnumRef&) override {}
};

namespace detail {
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
const char* TypeNameOf();
template <class T>
concept IsRecord = requires(T& t, FieldVisitor& v) { t.Fields(v); };
}  // namespace detail

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& member);

namespace detail {
template <class Vec>
ListRef MakeListRef(Vec& list) {
    return ListRef{
        &list,
        [](const void* l) { return static_cast<const Vec*>(l)->size(); },
        [](void* l, size_t n) { static_cast<Vec*>(l)->resize(n); },
        [](void* l, size_t i, FieldVisitor& v, std::string_view name) {
            Field(v, name, (*static_cast<Vec*>(l))[i]);
        },
    };
}
}  // namespace detail

/// Declares one data field: `name` as it stands in data files, `member` whose initial value is the default.
template <class T>
void Field(FieldVisitor& v, std::string_view name, T& member) {
    if constexpr (std::is_enum_v<T>) {
        EnumRef ref{static_cast<int>(member), EnumNames<T>::kNames};
        v.Visit(name, ref);
        member = static_cast<T>(ref.value);
    } else if constexpr (detail::IsHandle<T>::value) {
        using Target = typename detail::IsHandle<T>::Target;
        if constexpr (std::is_same_v<Target, Object>) {
            v.Visit(name, HandleRef{&member, "Object", nullptr});
        } else {
            v.Visit(name, HandleRef{&member, Target::kTypeName,
                                    [](const Component* c) { return dynamic_cast<const Target*>(c) != nullptr; }});
        }
    } else if constexpr (detail::IsVector<T>::value) {
        v.Visit(name, detail::MakeListRef(member));
    } else if constexpr (detail::IsRecord<T>) {
        v.Visit(name, RecordRef{&member, [](void* r, FieldVisitor& fv) { static_cast<T*>(r)->Fields(fv); }});
    } else {
        v.Visit(name, member);
    }
}

}  // namespace engine
