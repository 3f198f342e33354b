/*
 * Copies a text while checking it sequence by sequence: SequenceLength() measures what starts at
 * the current byte, and Sanitize() either appends that many bytes or writes a replacement.
 */
#include "storage/Utf8.h"

#include <cstdint>

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at bytes[i], or 0 when there is none (RFC 3629 table).
std::size_t SequenceLength(std::string_view bytes, std::size_t i) {
    auto at = [&](std::size_t k) -> unsigned char { return static_cast<unsigned char>(bytes[k]); };
    unsigned char lead = at(i);
    std::size_t left = bytes.size() - i;
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80 in
    // overlong form.
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && IsContinuation(at(i + 1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3) return 0;
        unsigned char second = at(i + 1);
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // be a surrogate.
        unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return second >= low && second <= high && IsContinuation(at(i + 2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4) return 0;
        unsigned char second = at(i + 1);
        // The same for four bytes: 0xF0 needs 0x90 or more, and 0xF4 stops at 0x8F, which is
        // U+10FFFF.
        unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return second >= low && second <= high && IsContinuation(at(i + 2)) && IsContinuation(at(i + 3)) ? 4
                                                                                                         : 0;
    }
    return 0;
}

}  // namespace

std::string Utf8::Sanitize(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            out += REPLACEMENT;
            // Only one byte is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives two replacements and "A".
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}
