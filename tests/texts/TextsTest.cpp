/*
 * Runs Texts on small files in a throw-away folder and checks the choice of language, the fallback
 * from German to English, the parsing of word lists and tips, and the failures. Texts keeps what
 * it loaded, even a failed load, so a test that has already read something must write its files,
 * call Reset, set the device language and only then read again. The last two tests use no files:
 * one checks the property list against the known keys, the other maps locale names to language
 * names.
 */
#include <gtest/gtest.h>

#include <set>

#include "TempContent.h"
#include "engine/Json.h"
#include "texts/DeviceLanguage.h"
#include "texts/Texts.h"

namespace {

class TextsTest : public TempContentTest {
  protected:
    void SetUp() override {
        TempContentTest::SetUp();
        WriteDefaults();
    }
};

TEST_F(TextsTest, GermanDeviceReadsGermanOverEnglish) {
    Texts::SetDeviceLanguage("German");
    EXPECT_EQ(Texts::GameOver(), "Spiel vorbei");
    EXPECT_EQ(Texts::lang, LANGS::DE);
    // "close" is not in the German table: the English text stays.
    EXPECT_EQ(Texts::Close(), "Close");
    // The lists are replaced as a whole, while the table is merged key by key: none of the three
    // English words remains.
    EXPECT_EQ(Texts::Words(), (std::vector<std::string>{"SONNE", "MOND"}));
    EXPECT_EQ(Texts::Tips(), (std::vector<std::string>{"Halten zum Bewegen"}));
}

TEST_F(TextsTest, EveryOtherLanguageIsEnglish) {
    // Italian gets the English tips although tips.json has an "IT" list, and "german" shows that
    // the name is matched with its capital letter.
    for (const char* language : {"Italian", "English", "French", "german"}) {
        SCOPED_TRACE(language);
        Texts::Reset();
        Texts::SetDeviceLanguage(language);
        EXPECT_EQ(Texts::GameOver(), "Game over");
        EXPECT_EQ(Texts::lang, LANGS::EN);
        EXPECT_EQ(Texts::Words().front(), "SUN");
        EXPECT_EQ(Texts::Tips(), (std::vector<std::string>{"Hold to move"}));
    }
}

TEST_F(TextsTest, GermanTipsFallBackToEnglishWhenMissingOrEmpty) {
    for (const char* tips : {R"({"EN":["Hold to move"],"IT":["Tieni premuto"]})",
                             R"({"EN":["Hold to move"],"DE":[],"IT":["Tieni premuto"]})"}) {
        SCOPED_TRACE(tips);
        Write("tips.json", tips);
        Texts::Reset();
        Texts::SetDeviceLanguage("German");
        EXPECT_EQ(Texts::Tips(), (std::vector<std::string>{"Hold to move"}));
    }
}

TEST_F(TextsTest, AGermanWordListOfOneLineKeepsTheEnglishWords) {
    // One entry, an empty file and a file of blanks all count as no list. Two entries are enough,
    // as SONNE and MOND show in the German test above.
    for (const char* words : {"SONNE\n", "", "  \n  "}) {
        Write("words_de.txt", words);
        Texts::Reset();
        Texts::SetDeviceLanguage("German");
        EXPECT_EQ(Texts::Words(), (std::vector<std::string>{"SUN", "MOON", "STAR"})) << '"' << words << '"';
    }
}

TEST_F(TextsTest, WordListEntriesKeepTheirCarriageReturns) {
    // The text is trimmed at its two ends and then split at '\n'. The outer blanks go, but the
    // carriage returns before the inner line ends stay in "SUN\r" and "MOON\r".
    Write("words_en.txt", "\n  SUN\r\nMOON\r\nSTAR  \n\n");
    Texts::SetDeviceLanguage("English");
    EXPECT_EQ(Texts::Words(), (std::vector<std::string>{"SUN\r", "MOON\r", "STAR"}));
}

TEST_F(TextsTest, WordOfTheDayIsTheEntryAtDayModCount) {
    std::string list;
    for (int i = 0; i < 30; ++i) list += "W" + std::to_string(i) + "\n";
    Write("words_en.txt", list);
    struct Case {
        int day;
        const char* word;
    };
    // With 30 entries, day 1 takes index 1 rather than 0, and W0 comes up on day 30. Day 365 is 12
    // * 30 + 5, hence W5.
    for (Case c :
         {Case{1, "W1"}, {29, "W29"}, {30, "W0"}, {31, "W1"}, {60, "W0"}, {365, "W5"}, {366, "W6"}}) {
        EXPECT_EQ(Texts::GetWordForDayOfYear(c.day), c.word) << "day " << c.day;
    }
}

TEST_F(TextsTest, RandomTipComesFromTheListAndReachesEveryTip) {
    Write("tips.json", R"({"EN":["a","b","c"]})");
    std::set<std::string> seen;
    // With even draws, the chance that 200 of them miss one of three tips is negligible. Comparing
    // whole sets also catches a tip that is not in the list.
    for (int i = 0; i < 200; ++i) seen.insert(Texts::GetARandomTip());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(TextsTest, NoTipsAndNoWordsCannotAnswer) {
    Write("tips.json", R"({"DE":["nur Deutsch"]})");
    // A single line does not count as a list in English either. If it did, day 1 would give 1 % 1
    // = 0 and return "ONE" instead of throwing.
    Write("words_en.txt", "ONE");
    EXPECT_THROW(Texts::GetARandomTip(), std::out_of_range);
    EXPECT_THROW(Texts::GetWordForDayOfYear(1), std::out_of_range);
}

TEST_F(TextsTest, AKeyInNeitherTableFailsWhenRead) {
    // This read shows that the tables load, so the exception below comes from the missing key and
    // not from a failed load.
    EXPECT_EQ(Texts::Score(), "Score");
    try {
        (void)Texts::Loading();
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("loading"), std::string::npos);
    }
}

TEST_F(TextsTest, TableReadsOnlyKnownKeysWithTextValues) {
    Write("texts_en.json",
          R"({"game_over":"Game over","unknown_key":"x","score":{"nested":"no"},"close":"",})");
    const auto& table = Texts::Table();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.count("unknown_key"), 0u);
    EXPECT_THROW((void)Texts::Score(), std::out_of_range);
}

TEST_F(TextsTest, AMissingOrBrokenResourceFailsEveryUse) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: remove the file
    };
    for (Case c : {Case{"texts_en.json", nullptr},
                   {"texts_en.json", "{\"game_over\":"},
                   {"tips.json", nullptr},
                   {"words_en.txt", nullptr},
                   {"tips.json", "[1,"}}) {
        SCOPED_TRACE(std::string(c.file) + " " + (c.text ? c.text : "(missing)"));
        // Repairs the file that the row before removed or broke, so that each row fails for its
        // own reason.
        WriteDefaults();
        if (c.text == nullptr)
            std::filesystem::remove(folder / c.file);
        else
            Write(c.file, c.text);
        Texts::Reset();
        // Reading a table text fails even when the tips or the words are at fault, because one bad
        // resource fails the whole load.
        EXPECT_THROW((void)Texts::GameOver(), TextsInitError);
        WriteDefaults();  // repairing the files does not help until Reset
        EXPECT_THROW((void)Texts::GameOver(), TextsInitError);
        EXPECT_THROW(Texts::GetARandomTip(), TextsInitError);
    }
}

TEST_F(TextsTest, PropertiesAreFoundByName) {
    Texts::Property gameOver = Texts::FindProperty("GameOver");
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(gameOver(), "Game over");
    EXPECT_EQ(Texts::FindProperty("game_over"), nullptr);
    EXPECT_EQ(Texts::FindProperty("SomeGems"), nullptr);  // store items have no property
    // Comparing addresses shows that the lookup returns the property function itself, found under
    // its exact spelling.
    EXPECT_EQ(Texts::FindProperty("ChallengeFrinedsDialogSMInfo"), &Texts::ChallengeFrinedsDialogSMInfo);
}

// The table's 242 properties and the game's own ten (sending a challenge, the leaderboard screen, the ad
// consent form).
TEST(TextProperties, ThereAre252WithUniqueNamesAndKnownKeys) {
    std::set<std::string> names;
    std::set<std::string> keys(TEXT_KEYS.begin(), TEXT_KEYS.end());
    int count = 0;
// Expands once for each property: it counts the entry, collects its name and checks that its key
// is known.
#define HOLDLINE_COUNT_PROPERTY(Name, key) \
    ++count;                               \
    names.insert(#Name);                   \
    EXPECT_EQ(keys.count(key), 1u) << key;
    HOLDLINE_TEXT_PROPERTIES(HOLDLINE_COUNT_PROPERTY)
#undef HOLDLINE_COUNT_PROPERTY
    EXPECT_EQ(count, 252);
    // As many names as entries means that no property is listed twice.
    EXPECT_EQ(names.size(), 252u);
    EXPECT_EQ(keys.size(), 263u);
    // One more than the set above holds: a single entry of TEXT_KEYS is a repeat.
    EXPECT_EQ(TEXT_KEYS.size(), 264u);
}

TEST(DeviceLanguageTest, LocaleNamesMapToEnglishLanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The language is the part before '_', '.' or '@', in either case, so "de_AT" and "DE" are
    // both German. "C", "POSIX" and an empty name count as English, and a code without a known
    // name, such as "gsw", is returned as it is.
    for (Case c : {Case{"de_DE.UTF-8", "German"},
                   {"de_AT", "German"},
                   {"DE", "German"},
                   {"en_US.UTF-8", "English"},
                   {"it_IT@euro", "Italian"},
                   {"C", "English"},
                   {"POSIX", "English"},
                   {"", "English"},
                   {"C.UTF-8", "English"},
                   {"gsw_CH", "gsw"}}) {
        EXPECT_EQ(DeviceLanguage::EnglishNameOfLocale(c.locale), c.name) << c.locale;
    }
}

}  // namespace
