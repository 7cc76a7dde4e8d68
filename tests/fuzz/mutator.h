// A seeded mutator of data files, as a careless level designer or an attacker would change them:
// wrong types, missing and extra fields, huge, tiny, negative and out-of-range numbers, deep nesting,
// unknown prefabs, reference cycles, truncation and invalid UTF-8. The same seed gives the same case.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    /// `json` (the text of a level or prefab) with one to three mutations; `self` is the resource path
    /// of the file itself, for cycles.
    std::string MutateJson(const std::string& json, const std::string& self);
    /// `script` with one to three line or byte mutations.
    std::string MutateScript(const std::string& script);

    /// A number in [0, n).
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

private:
    std::string MutateText(std::string text);
    std::mt19937_64 rng_;
};

/// The number of cases a fuzz test runs: HANDHOLD_FUZZ_CASES, else `fallback`.
int FuzzCases(int fallback);
/// The base seed: HANDHOLD_FUZZ_SEED, else a fixed one, so the suite repeats itself.
uint64_t FuzzSeed();

}  // namespace fuzz
