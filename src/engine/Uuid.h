#pragma once
// Random (version 4) UUIDs in their 36-character text form, from the cryptographic random source.
#include <string>
#include <string_view>

class Uuid {
  public:
    // 32 lowercase hex digits in groups 8-4-4-4-12, version nibble 4, variant bits 10.
    static std::string NewV4();
    // Whether text has that form (any version), lowercase only.
    static bool IsWellFormed(std::string_view text);
};
