// Checks of the shipped resources in content/: what the game relies on when it reads them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "engine/Json.h"
#include "engine/SingleInstance.h"
#include "texts/Resources.h"
#include "texts/Texts.h"

namespace {

// Records a failure for a missing or malformed resource but still returns a value, since neither
// ADD_FAILURE nor EXPECT_TRUE leaves the function. value_or keeps the parse from reading an empty
// optional.
JsonValue ParseShipped(const char* name) {
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) ADD_FAILURE() << name << " is missing";
    JsonParseResult parsed = Json::Parse(text.value_or(""));
    EXPECT_TRUE(parsed.ok) << name << ": " << parsed.error;
    return parsed.value;
}

// Collects the distinct one-digit placeholders, so order and repeats do not count: "{1} of {0},
// {0}" gives {"{0}", "{1}"}. A two-digit "{10}" does not match.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

class ShippedContent : public ::testing::Test {
  protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(ShippedContent, BothTablesHoldEveryKeyWithTheSamePlaceholders) {
    JsonValue english = ParseShipped("texts_en");
    JsonValue german = ParseShipped("texts_de");
    for (std::string_view key : TEXT_KEYS) {
        const JsonValue* en = english.Find(key);
        const JsonValue* de = german.Find(key);
        // These two must be ASSERTs: the pointers are dereferenced just below.
        ASSERT_TRUE(en != nullptr && en->IsScalar()) << "English lacks " << key;
        ASSERT_TRUE(de != nullptr && de->IsScalar()) << "German lacks " << key;
        EXPECT_EQ(Placeholders(en->Text()), Placeholders(de->Text())) << key;
    }
    // The loop has found every known key, and TEXT_KEYS holds 263 different ones, so an equal size
    // means that the table has no key unknown to the code.
    EXPECT_EQ(english.Size(), 263u);
    EXPECT_EQ(german.Size(), 263u);
}

TEST_F(ShippedContent, MissionTextsCarryThePlaceholdersTheirFormattersFill) {
    JsonValue english = ParseShipped("texts_en");
    struct Case {
        const char* key;
        std::set<std::string> placeholders;
    };
    const std::set<std::string> both = {"{0}", "{1}"};
    const std::set<std::string> first = {"{0}"};
    // Only the English table is read here; the German one follows from the test above, which
    // compares the placeholders of both. An empty set means the text must have none, so a stray
    // "{0}" fails as well.
    for (const Case& c : std::vector<Case>{{"collect", both},
                                           {"collect_in_one_run", both},
                                           {"spend", both},
                                           {"complete", both},
                                           {"complete_days_in_a_row", both},
                                           {"pick_up", both},
                                           {"play", both},
                                           {"win_a_game", both},
                                           {"send", both},
                                           {"don_die", both},
                                           {"upgrade", both},
                                           {"make_score_points", first},
                                           {"continue_games", first},
                                           {"continue_game_in_one_run", first},
                                           {"left", first},
                                           {"mission_completed_progress", first},
                                           {"mission_set_completed_progress", first},
                                           {"mission_set", first},
                                           {"continue_game", {}},
                                           {"beat_the_highscore", {}}}) {
        EXPECT_EQ(Placeholders(english[c.key].Text()), c.placeholders) << c.key;
    }
}

TEST_F(ShippedContent, EveryPropertyReadsInBothLanguages) {
    for (const char* language : {"English", "German"}) {
        Texts::Reset();
        Texts::SetDeviceLanguage(language);
// Expands to one check for each listed property, with the property's name in the failure message.
#define HOLDLINE_READ_PROPERTY(Name, key) EXPECT_FALSE(Texts::Name().empty()) << #Name;
        HOLDLINE_TEXT_PROPERTIES(HOLDLINE_READ_PROPERTY)
#undef HOLDLINE_READ_PROPERTY
    }
    // German was the last language of the loop and is still in force here.
    EXPECT_EQ(Texts::GameOver(), "Spiel vorbei");
}

TEST_F(ShippedContent, DailyWordsAreThreeToSixCapitalLetters) {
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        // Reset drops what the pass before loaded, so the new device language decides what is read
        // next.
        Texts::Reset();
        Texts::SetDeviceLanguage(language);
        const std::vector<std::string>& words = Texts::Words();
        EXPECT_GE(words.size(), 60u);
        // A set keeps one copy of equal words, so the sizes match only when no word is repeated.
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << "duplicates";
        for (const std::string& word : words)
            EXPECT_TRUE(std::regex_match(word, std::regex("[A-Z]{3,6}"))) << word;
    }
}

TEST_F(ShippedContent, EveryTipLanguageHasAtLeastTwelveTips) {
    JsonValue tips = ParseShipped("tips");
    for (const char* code : {"EN", "DE", "IT"}) {
        // Stops before Items() is used on something that is not an array.
        ASSERT_TRUE(tips[code].IsArray()) << code;
        EXPECT_GE(tips[code].Items().size(), 12u) << code;
        for (const JsonValue& tip : tips[code].Items()) EXPECT_FALSE(tip.Text().empty()) << code;
    }
}

TEST_F(ShippedContent, NamesFitANicknameOfTwelveCharacters) {
    std::optional<std::string> text = Resources::LoadText("names");
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::set<std::string> names;
    // getline removes only the '\n', so a carriage return or a blank line inside the file reaches
    // the pattern below and fails it. A final newline adds no extra line.
    for (std::string line; std::getline(lines, line);) {
        // The quotes in the message make stray spaces at either end visible.
        EXPECT_TRUE(std::regex_match(line, std::regex("[A-Za-z]{2,10}"))) << '"' << line << '"';
        EXPECT_TRUE(names.insert(line).second) << "duplicate " << line;
    }
    EXPECT_GE(names.size(), 60u);
}

}  // namespace
