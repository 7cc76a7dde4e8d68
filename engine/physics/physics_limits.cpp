/*
 * Finds numbers too large for the physics layer and adds them to a caller's problem list.
 * CheckFieldRange lets a component's own Fields method drive a visitor, so the fields it lists are
 * the ones tested. CheckWorldExtent instead combines a shape's size with its object's scale and
 * position. Both look through the list first and add nothing for a field already named there, so
 * the field check's message wins when it runs first.
 */
#include "engine/physics/physics_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine::physics_detail {
namespace {

// Six significant digits at most: 100000 prints as "100000", but 1000000 as "1e+06".
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

/// Visits only the numbers; everything else is no concern of the range check.
class RangeCheck final : public FieldVisitor {
public:
    explicit RangeCheck(std::vector<DataProblem>& out) : out_(out) {}

    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view name, float& value) override { Check(name, value); }
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view name, Vec2& value) override { Check(name, std::max(std::fabs(value.x), std::fabs(value.y))); }
    void Visit(std::string_view name, Vec3& value) override {
        Check(name, std::max({std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)}));
    }
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, EnumRef&) override {}
    void Visit(std::string_view, HandleRef) override {}
    void Visit(std::string_view name, ListRef ref) override {
        const size_t n = ref.size(ref.list);
        // Entries are visited under the list's own name, which lets Check fold several bad entries
        // into one problem.
        for (size_t i = 0; i < n; ++i) ref.visitElement(ref.list, i, *this, name);
    }

private:
    void Check(std::string_view name, float magnitude) {
        if (std::fabs(magnitude) <= kMaxPhysicsValue) return;  // also false for NaN
        for (const DataProblem& p : out_) {
            if (p.field == name) return;  // one line for a list, not one per entry
        }
        out_.push_back({std::string(name), Number(magnitude) + " is beyond the physics range (at most " +
                                               Number(kMaxPhysicsValue) + " in size)"});
    }

    std::vector<DataProblem>& out_;
};

}  // namespace

void CheckFieldRange(Component& c, std::vector<DataProblem>& out) {
    RangeCheck check(out);
    c.Fields(check);
}

void CheckWorldExtent(const Component& c, float localExtent, const char* field, std::vector<DataProblem>& out) {
    const Vec3 scale = c.transform().lossyScale();
    const Vec3 at = c.transform().position();
    // Pairs the largest position axis with the largest scale axis, even when they differ. With x
    // at -90000, an extent of 6000 and a scale of 2, the reach is 90000 + 12000 = 102000, past the
    // limit of 100000. The sum is made in double so that large floats do not overflow first.
    const double reach = std::max(std::fabs(double(at.x)), std::fabs(double(at.y))) +
                         double(localExtent) * std::max(std::fabs(double(scale.x)), std::fabs(double(scale.y)));
    if (reach <= kMaxPhysicsCoordinate) return;  // also false for NaN
    for (const DataProblem& p : out) {
        if (p.field == field) return;  // the field's own range error says enough
    }
    out.push_back({field, "the shape reaches " + Number(reach) + " units from the origin after position and scale; "
                              "physics shapes must stay within " + Number(kMaxPhysicsCoordinate)});
}

}  // namespace engine::physics_detail
