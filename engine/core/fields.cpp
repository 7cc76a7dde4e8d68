/*
 * Supplies the fallback report for visitors that do not override it.
 */
#include "engine/core/fields.h"

#include "engine/core/log.h"

namespace engine {

void FieldVisitor::Problem(std::string_view name, std::string_view what) {
    (void)name;
    Log::Error(std::string(what));
}

}  // namespace engine
