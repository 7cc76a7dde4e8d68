#include "engine/assets/json_text.h"

namespace engine {
namespace {

/// 1-based line and column of the byte at 0-based `offset`.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, offset - lineStart + 1};
}

/// The offset of the bracket that opens level kMaxJsonDepth + 1, or npos. Brackets inside strings
/// do not count; the parser finds any other fault itself.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

/// The library's message without its "[json.exception.x.n] " tag and "parse error at ...: " lead.
std::string_view Reason(std::string_view what) {
    if (what.starts_with("[json.exception.")) {
        const size_t close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    if (what.starts_with("parse error")) {
        const size_t colon = what.find(": ");
        if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    return what;
}

std::string At(std::string_view text, std::string_view label, size_t offset) {
    const auto [line, column] = LineAndColumn(text, offset);
    std::string at(label);
    at += ": line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte offset " +
          std::to_string(offset) + "): ";
    return at;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string_view label, std::string& error) {
    if (const size_t deep = TooDeepAt(text); deep != std::string_view::npos) {
        error = At(text, label, deep) + "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and points at the character the parser stopped on.
        error = At(text, label, e.byte > 0 ? e.byte - 1 : 0) + "malformed JSON: ";
        error.append(Reason(e.what()));
    } catch (const nlohmann::json::exception& e) {
        // A number past a double's range: the library names the text ("parsing '1e999'") but not
        // where it is, so the first place that text appears stands in.
        const std::string_view reason = Reason(e.what());
        const size_t quote = reason.find("parsing '");
        size_t at = std::string_view::npos;
        if (quote != std::string_view::npos && reason.ends_with('\'')) {
            const std::string_view token = reason.substr(quote + 9, reason.size() - quote - 10);
            if (!token.empty()) at = text.find(token);
        }
        error = at == std::string_view::npos ? std::string(label) + ": " : At(text, label, at);
        error.append(reason);
    }
    return std::nullopt;
}

}  // namespace engine
