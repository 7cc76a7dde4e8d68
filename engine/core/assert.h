// Assertions for a programmer's mistake (a reference the scene must wire, a call made in the wrong
// phase), as opposed to bad data, which is logged and survived. On in debug builds and in sanitizer
// builds (HANDHOLD_ASSERTS); in release builds a check costs only its test.
#pragma once

#if !defined(NDEBUG) || defined(HANDHOLD_ASSERTS)
#define ENGINE_ASSERTS_ENABLED 1
#else
#define ENGINE_ASSERTS_ENABLED 0
#endif

namespace engine::detail {

/// Writes "Assertion failed: <condition> (<file>:<line>): <what>" to standard error and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* what, const char* file, int line);

inline bool Check(bool ok, const char* condition, const char* what, const char* file, int line) {
    if (ENGINE_ASSERTS_ENABLED && !ok) AssertFailed(condition, what, file, line);
    return ok;
}

}  // namespace engine::detail

/// Stops a debug or sanitizer build when `cond` is false; nothing in release builds.
#define ENGINE_ASSERT(cond, what)                                                                      \
    do {                                                                                               \
        if (ENGINE_ASSERTS_ENABLED && !(cond)) ::engine::detail::AssertFailed(#cond, what, __FILE__, __LINE__); \
    } while (0)

/// `cond`, asserted: a debug or sanitizer build stops when it is false, a release build carries on
/// with the caller's guard, so a wiring mistake is loud in tests and harmless for the player:
///   if (!ENGINE_CHECK(loader, "GameController needs a LoadLevel beside it")) return;
#define ENGINE_CHECK(cond, what) (::engine::detail::Check(static_cast<bool>(cond), #cond, what, __FILE__, __LINE__))
