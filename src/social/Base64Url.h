#pragma once
// Unpadded base64url (RFC 4648, section 5): the form a challenge travels in inside a link, where '+', '/'
// and '=' would need escaping. Decoding is strict, so every text has exactly one accepted spelling.
#include <optional>
#include <string>
#include <string_view>

class Base64Url {
  public:
    static std::string Encode(std::string_view bytes);
    // None when the text holds a character outside A-Z a-z 0-9 '-' '_' (padding '=' included), has a length
    // that no byte sequence encodes to (4n + 1), or sets bits past the last byte.
    static std::optional<std::string> Decode(std::string_view text);
    // Characters of the encoding of n bytes.
    static constexpr std::size_t EncodedLength(std::size_t n) {
        return n / 3 * 4 + (n % 3 == 0 ? 0 : n % 3 + 1);
    }
};
