/*
 * Converts curve names to KeyCurve values. "Stepped" sits outside the ease table, so both
 * functions handle it before the loop and must stay in step.
 */
#include "engine/anim/key_curve.h"

namespace engine {

std::optional<KeyCurve> ParseKeyCurve(std::string_view name) {
    if (name == "Stepped") return KeyCurve{Ease::Linear, true};
    for (const auto& [value, member] : EnumNames<Ease>::kNames) {
        if (name == member) return KeyCurve{static_cast<Ease>(value), false};
    }
    return std::nullopt;
}

std::string KeyCurveNames() {
    std::string list = "Stepped";
    for (const auto& [value, member] : EnumNames<Ease>::kNames) {
        list += ", ";
        list += member;
    }
    return list;
}

}  // namespace engine
