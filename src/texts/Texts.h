#pragma once
// The text table: every text the player reads, in the device's language (English, or German over English),
// plus the daily word list and the loading-screen tips. Class-wide and filled once on first use; a failed
// fill (missing resource, table the JSON reader rejects) makes that and every later use throw.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "texts/LANGS.h"
#include "texts/TextKeys.h"

class JsonValue;

class Texts {
  public:
    // The detected language; EN until the table is first used (EnsureInitialised fills it).
    static inline LANGS lang = LANGS::EN;

    // One read-only property per key, e.g. GameOver() for "game_over". A key in neither table throws
    // std::out_of_range naming the key when it is read.
#define HOLDLINE_DECLARE_TEXT_PROPERTY(Name, key) static const std::string& Name();
    HOLDLINE_TEXT_PROPERTIES(HOLDLINE_DECLARE_TEXT_PROPERTY)
#undef HOLDLINE_DECLARE_TEXT_PROPERTY

    using Property = const std::string& (*)();
    // The property of that exact name ("GameOver"), or nullptr.
    static Property FindProperty(std::string_view name);

    // Uniform over the tips; throws std::out_of_range when there are none.
    static std::string GetARandomTip();
    // words[dayOfYear mod count]; throws std::out_of_range when there is no word list.
    static std::string GetWordForDayOfYear(int dayOfYear);

    // The steps of the class initialisation.
    static std::string DetectLang();  // the device language's English name; sets lang
    static void ReadTexts(std::string_view filename);
    static void ReadTextForKey(std::string_view key, const JsonValue& node);
    static void LoadWords(std::string_view filename);
    static void LoadTips(LANGS forLang);
    static void LoadTips(const JsonValue& array);

    static void EnsureInitialised();
    // Forget everything; the next use detects the language and reads the resources again.
    static void Reset();
    // What DetectLang takes as the device's language ("German", "English", ...); none asks the platform.
    static void SetDeviceLanguage(std::optional<std::string> englishName);

    static const std::map<std::string, std::string, std::less<>>& Table();
    static const std::vector<std::string>& Words();
    static const std::vector<std::string>& Tips();

  private:
    static const std::string& Get(std::string_view key);
};

// Thrown by every use of Texts after its initialisation failed.
class TextsInitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
