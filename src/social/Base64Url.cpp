/*
 * Turns bytes into base64url text and back through two tables: ALPHABET gives the character for a
 * 6-bit value, and VALUES, built from it at compile time, gives the value for a character. Encode
 * works on whole groups of three bytes and then on the rest, while Decode feeds one character at a
 * time through a bit buffer. Neither keeps state between calls.
 */
#include "social/Base64Url.h"

#include <array>
#include <cstdint>

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    // -1 marks a byte outside the alphabet, which makes Decode refuse the text. With 256 entries,
    // any byte can serve as an index.
    for (auto& v : values) v = -1;
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return values;
}

constexpr std::array<std::int8_t, 256> VALUES = MakeValues();

}  // namespace

std::string Base64Url::Encode(std::string_view bytes) {
    std::string out;
    out.reserve(EncodedLength(bytes.size()));
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast through unsigned char keeps a byte from 0x80 up from being sign-extended over
        // its neighbours.
        const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[n >> 18 & 63];
        out += ALPHABET[n >> 12 & 63];
        out += ALPHABET[n >> 6 & 63];
        out += ALPHABET[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte, 0x4D say, is padded with four zero bits to 12: values 19 and 16, written "TQ".
    if (rest == 1) {
        const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        out += ALPHABET[n >> 18 & 63];
        out += ALPHABET[n >> 12 & 63];
    } else if (rest == 2) {
        const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += ALPHABET[n >> 18 & 63];
        out += ALPHABET[n >> 12 & 63];
        out += ALPHABET[n >> 6 & 63];
    }
    return out;
}

std::optional<std::string> Base64Url::Decode(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const std::int8_t v = VALUES[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(v);
        count += 6;
        // count runs 6, 4, 2, 0 over four characters, so each of them but the first completes a
        // byte.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>(bits >> count & 0xFF);
        }
    }
    // What is left over must be the zero bits that pad the last byte.
    if ((bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return out;
}
