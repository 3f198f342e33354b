#pragma once
// Small ASCII helpers for reading outside text such as links: a case-blind prefix test, and a short printable
// excerpt for a log line (at most 40 characters, anything outside printable ASCII as '?', "..." when cut).
#include <string>
#include <string_view>

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (AsciiLower(text[i]) != AsciiLower(prefix[i])) return false;
    return true;
}

inline std::string TextExcerpt(std::string_view text) {
    constexpr std::size_t MAX = 40;
    std::string out;
    for (char c : text.substr(0, MAX)) {
        const auto u = static_cast<unsigned char>(c);
        out += u >= 0x20 && u < 0x7F ? c : '?';
    }
    if (text.size() > MAX) out += "...";
    return out;
}
