/*
 * Turns valid level JSON and scripts into damaged ones, drawing each choice from one seeded
 * generator. JSON is parsed, edited one to three times as a tree and dumped again, while scripts
 * are split, edited by line and rejoined; both can also pass through the same byte-level mutator.
 * Each draw advances the shared generator, so adding, removing or reordering one changes what a
 * given seed produces from there on. The free functions at the end take the case count and base
 * seed from the environment.
 */
#include "tests/fuzz/mutator.h"

#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzz {
namespace {

using nlohmann::json;

/// Every value in the tree, parents before children, so one can be picked at random.
void Collect(json& j, std::vector<json*>& out) {
    // The root goes in even when it is a scalar, so the list is never empty and a draw below its
    // size always hits an entry.
    out.push_back(&j);
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) Collect(value, out);
    } else if (j.is_array()) {
        for (auto& value : j) Collect(value, out);
    }
}

// Kept as text because values such as 1e999 have no finite double and could not survive in a json
// number.
const char* const kNumbersText[] = {"1e999", "-1e999", "1e-400", "3e38", "-3e38", "1e20", "1e-45", "-0.0",
                                    "18446744073709551616", "-9223372036854775809", "2147483648"};
const double kNumbers[] = {0, -1, -1e9, 1e9, 1e20, 3.4e38, -3.4e38, 1e-30, 0.5, 2147483647.0, 1e300};
const char* const kNames[] = {"", ".", "..", "/", "N0", "Character", "Level", "Prefabs/Nope", "Levels/Level1",
                              "\xC3\xA9t\xC3\xA9", "Character/LeftHand", "WinBox", "Missing/Path"};
const char* const kKeys[] = {"name", "prefab", "components", "children", "overrides", "type", "position", "scale",
                             "listNodes", "playerController", "currentNode", "hasHand", "size", "radius",
                             "points", "rotation", "active", "bodyType", "mass", "environmentSound", "nodeType"};

}  // namespace

std::string Mutator::MutateText(std::string text) {
    // Empty text has no byte to cut or overwrite, so it becomes one byte that UTF-8 never allows.
    if (text.empty()) return "\xff";
    switch (Below(6)) {
        // The new length is below the old one, so at least one byte goes: 10 bytes become 0 to 9.
        case 0: text.resize(Below(text.size())); break;                           // truncation
        case 1: text.insert(Below(text.size()), 1, static_cast<char>(0x80 + Below(0x80))); break;  // bad UTF-8
        case 2: text[Below(text.size())] = static_cast<char>(Below(256)); break;  // a flipped byte
        case 3: {                                                                  // a number past any double
            // The search runs from a random offset and does not wrap, so with no digit after it
            // the text stays as it was. Only one digit is replaced: 25 hit at the 2 can become
            // 1e9995.
            const size_t at = text.find_first_of("0123456789", Below(text.size()));
            if (at != std::string::npos) text.replace(at, 1, kNumbersText[Below(std::size(kNumbersText))]);
            break;
        }
        case 4: {                                                                  // nesting past the limit
            const size_t at = text.find('[', Below(text.size()));
            // Adds 300 to 5299 opening brackets and no closing ones.
            if (at != std::string::npos) text.insert(at, std::string(300 + Below(5000), '['));
            break;
        }
        default: text.insert(Below(text.size()), text.substr(Below(text.size()), Below(64))); break;
    }
    return text;
}

std::string Mutator::MutateJson(const std::string& source, const std::string& self) {
    // With exceptions off, bad source comes back as a discarded value, and the next line sends it
    // to the byte mutator.
    json doc = json::parse(source, nullptr, false);
    if (doc.is_discarded() || Below(8) == 0) return MutateText(source);
    const size_t rounds = 1 + Below(3);
    for (size_t r = 0; r < rounds; ++r) {
        // Collected afresh each round, because the previous edit may have freed or moved the
        // values these pointers refer to.
        std::vector<json*> all;
        Collect(doc, all);
        json& v = *all[Below(all.size())];
        switch (Below(12)) {
            case 0: v = kNumbers[Below(std::size(kNumbers))]; break;
            case 1: v = kNames[Below(std::size(kNames))]; break;
            case 2: v = Below(2) == 0; break;
            case 3: v = nullptr; break;
            case 4: v = json::array({v, v}); break;
            case 5: v = json::object({{kKeys[Below(std::size(kKeys))], v}}); break;
            case 6:  // a missing field
                if (v.is_object() && !v.empty()) {
                    auto it = v.begin();
                    std::advance(it, static_cast<std::ptrdiff_t>(Below(v.size())));
                    v.erase(it);
                }
                break;
            case 7:  // an extra or replaced field
                if (v.is_object()) v[kKeys[Below(std::size(kKeys))]] = kNumbers[Below(std::size(kNumbers))];
                break;
            case 8:  // nesting within the limit, which the loader must still walk safely
                // Each pass moves the value into a new one-element array, giving 0 to 199 extra
                // levels.
                for (size_t i = Below(200); i > 0; --i) v = json::array({std::move(v)});
                break;
            case 9:  // an unknown prefab, or one that leads back to this file
                if (v.is_object()) v["prefab"] = Below(2) == 0 ? std::string("Prefabs/Nope") : self;
                break;
            case 10:  // numbers scaled past reason, or negated
                // 3 becomes -3 or 3e30. A product that overflows, such as 1e300 times 1e30, is
                // infinity, which dump writes as null.
                if (v.is_number()) v = v.get<double>() * (Below(2) == 0 ? -1.0 : 1e30);
                break;
            default:  // an element removed from an array
                if (v.is_array() && !v.empty()) v.erase(Below(v.size()));
                break;
        }
    }
    // The replace handler keeps dump from throwing on a string that is not valid UTF-8, which
    // could come in through self.
    std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);
    return Below(6) == 0 ? MutateText(std::move(text)) : text;
}

std::string Mutator::MutateScript(const std::string& script) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes size() so that the text after the last newline counts as a line, even
    // when empty. "a\nb" gives "a" and "b", and an empty script gives one empty line.
    while (start <= script.size()) {
        const size_t end = std::min(script.find('\n', start), script.size());
        lines.push_back(script.substr(start, end - start));
        start = end + 1;
    }
    const char* const kWords[] = {"wait", "wait-log", "down", "move", "up", "tap", "focus", "screenshot",
                                  "dump-level", "quit", "1e-400", "1e400", "-1", "nan", "inf", "0x10", "#"};
    const size_t rounds = 1 + Below(3);
    for (size_t r = 0; r < rounds && !lines.empty(); ++r) {
        std::string& line = lines[Below(lines.size())];
        switch (Below(5)) {
            case 0: line += std::string(" ") + kWords[Below(std::size(kWords))]; break;
            case 1: line = std::string(kWords[Below(std::size(kWords))]) + " " + kWords[Below(std::size(kWords))]; break;
            case 2: line = std::string(Below(2) == 0 ? 5000 : 100, 'x'); break;
            // Draws its own index, so the erased line need not be the one picked above. Erasing
            // can empty the list, hence the check in the loop condition.
            case 3: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(Below(lines.size()))); break;
            default: line = MutateText(line); break;
        }
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

int FuzzCases(int fallback) {
    const char* text = std::getenv("HANDHOLD_FUZZ_CASES");
    const int n = text ? std::atoi(text) : 0;
    // Unset, non-numeric, zero and negative values all end in the fallback.
    return n > 0 ? n : fallback;
}

uint64_t FuzzSeed() {
    const char* text = std::getenv("HANDHOLD_FUZZ_SEED");
    // A variable that is set but does not start with a number gives seed 0, not the default.
    return text ? std::strtoull(text, nullptr, 10) : 0x48484C44u;
}

}  // namespace fuzz
