#pragma once
// UTF-8 decoding the way the stored records expect it: every byte sequence that is not well-formed UTF-8
// (stray continuation bytes, overlong forms, surrogates, truncated sequences) becomes U+FFFD.
#include <string>
#include <string_view>

struct Utf8 {
    static std::string Sanitize(std::string_view bytes);
};
