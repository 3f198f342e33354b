#pragma once
// The device's language as its English name ("German", "English", ...), from the process locale
// (LC_ALL, then LC_MESSAGES, then LANG). "C", "POSIX" and an unset locale count as English; a language
// without a known name answers its code.
#include <string>
#include <string_view>

struct DeviceLanguage {
    static std::string EnglishName();
    // "de_DE.UTF-8" -> "German"
    static std::string EnglishNameOfLocale(std::string_view locale);
};
