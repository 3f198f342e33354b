#pragma once
// Decimal texts of the stored numbers, independent of the locale.
#include <optional>
#include <string>
#include <string_view>

struct NumberText {
    static std::string FromInt(int value);
    static std::string FromFloat(float value);  // shortest text that reads back to the same float
    // None unless the whole text (surrounding ASCII blanks and a leading '+' allowed) is one number in range.
    static std::optional<int> ToInt(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
};
