/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale, so the
 * decimal sign is a point everywhere. Parsing trims the text and then demands that all of it is
 * one number.
 */
#include "storage/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string_view Prepare(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts no plus sign, so "+5" is cut to "5". "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = Prepare(text);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the end of the text rejects "12abc"; a value out of range sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename Number>
std::string Format(Number value) {
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string NumberText::FromInt(int value) { return Format(value); }

std::string NumberText::FromFloat(float value) { return Format(value); }

std::optional<int> NumberText::ToInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> NumberText::ToFloat(std::string_view text) {
    std::optional<float> value = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which count as no number here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}
