/*
 * Works on names as code points and not as bytes, so that filtering, trimming and cutting do not
 * split a character's bytes. Problem only judges a name and returns the reason for refusing it,
 * while ForDisplay repairs what it gets and returns a text, possibly empty. Both run the name
 * through Utf8::Sanitize before CodePoints, which relies on well-formed input and does not check
 * it.
 */
#include "social/ChallengerName.h"

#include <cstdint>
#include <vector>

#include "storage/Utf8.h"

namespace {

// The code points of well-formed UTF-8 text.
std::vector<std::uint32_t> CodePoints(std::string_view text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length. For C3 A9 it is 2: 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
        // is 0xE9.
        int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::uint32_t cp = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (int k = 1; k < length && i + k < text.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Each branch is the shortest form that holds cp: U+20AC is below 0x10000 and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsControl(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Embeddings, overrides and isolates: they would reorder the rest of a label's line.
bool IsDirectionMark(std::uint32_t cp) {
    return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F;
}

// Counts the zero-width U+200B as blank too, so a name made of nothing else is trimmed to empty.
bool IsBlank(std::uint32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B);
}

}  // namespace

std::optional<std::string> ChallengerName::Problem(std::string_view name) {
    if (Utf8::Sanitize(name) != name) return std::string("the challenger's name is not UTF-8");
    for (std::uint32_t cp : CodePoints(name))
        if (IsControl(cp)) return std::string("the challenger's name holds a control character");
    return std::nullopt;
}

std::string ChallengerName::ForDisplay(std::string_view name) {
    std::vector<std::uint32_t> kept;
    for (std::uint32_t cp : CodePoints(Utf8::Sanitize(name)))
        if (!IsControl(cp) && !IsDirectionMark(cp)) kept.push_back(cp);
    // Trimming follows the filter, so a blank behind a dropped mark goes too. It precedes the
    // length check, so outer blanks do not count towards the limit.
    std::size_t begin = 0, end = kept.size();
    while (begin < end && IsBlank(kept[begin])) ++begin;
    while (end > begin && IsBlank(kept[end - 1])) --end;
    std::string out;
    const bool cut = end - begin > MAX_DISPLAY_LENGTH;
    // One place is kept for the ellipsis: 25 characters become the first 19 and the ellipsis, 20
    // in all.
    if (cut) end = begin + MAX_DISPLAY_LENGTH - 1;
    for (std::size_t i = begin; i < end; ++i) AppendUtf8(out, kept[i]);
    if (cut) out += "\xE2\x80\xA6";  // an ellipsis
    return out;
}
