/*
 * Turns the process locale into a language name: EnglishName() picks the first variable that is
 * set, and EnglishNameOfLocale() cuts it down to its language code and looks that up in a table.
 */
#include "texts/DeviceLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> NAMES = {{
    {"en", "English"},
    {"de", "German"},
    {"it", "Italian"},
    {"fr", "French"},
    {"es", "Spanish"},
    {"pt", "Portuguese"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"ru", "Russian"},
    {"tr", "Turkish"},
    {"sv", "Swedish"},
    {"da", "Danish"},
    {"nb", "Norwegian Bokmal"},
    {"ja", "Japanese"},
    {"zh", "Chinese"},
    {"ko", "Korean"},
}};

}  // namespace

std::string DeviceLanguage::EnglishNameOfLocale(std::string_view locale) {
    // "pt-BR" and "pt_BR.UTF-8" both give "pt", and "C.UTF-8" gives "C". Without a separator the
    // whole text is the code.
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code.empty() || code == "C" || code == "POSIX") return "English";
    std::string lower;
    // Lowers ASCII letters only, so the result does not depend on the C locale.
    for (char c : code) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const auto& [known, name] : NAMES)
        if (known == lower) return std::string(name);
    return lower;
}

std::string DeviceLanguage::EnglishName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the next one is tried.
        if (value != nullptr && *value != '\0') return EnglishNameOfLocale(value);
    }
    return "English";
}
