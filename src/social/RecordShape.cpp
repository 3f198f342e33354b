/*
 * Scans a JSON text once, without building anything, and stops at the first limit exceeded. It
 * follows only strings, brackets and commas, and derives the number of members and values from
 * them.
 */
#include "social/RecordShape.h"

#include <array>

#include "engine/Json.h"

std::optional<std::string> RecordShape::Exceeds(std::string_view text, const RecordShapeLimits& limits) {
    // Members counted so far in each open object; arrays are marked and not counted.
    constexpr std::size_t NOT_AN_OBJECT = static_cast<std::size_t>(-1);
    std::array<std::size_t, JSON_MAX_DEPTH> members{};
    std::size_t depth = 0;
    // One, plus one for each opening bracket and each comma: {"a":1,"b":2} gives 3, the object and
    // its two numbers. An empty container counts one too many.
    std::size_t values = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '{':
            case '[':
                // Tested before the write below, which would otherwise go past the array.
                if (depth == members.size())
                    return "nesting deeper than " + std::to_string(JSON_MAX_DEPTH) + " levels";
                // Starts at 1 because n members have n - 1 commas.
                members[depth++] = c == '{' ? 1 : NOT_AN_OBJECT;
                ++values;
                break;
            case '}':
            case ']':
                // A stray closing bracket must not take depth below zero, where it would wrap
                // round.
                if (depth > 0) --depth;
                break;
            case ',':
                ++values;
                if (depth > 0 && members[depth - 1] != NOT_AN_OBJECT &&
                    ++members[depth - 1] > limits.maxMembersPerObject)
                    return "an object of more than " + std::to_string(limits.maxMembersPerObject) +
                           " members";
                break;
            default:
                break;
        }
        if (values > limits.maxValues) return "more than " + std::to_string(limits.maxValues) + " values";
    }
    return std::nullopt;
}
