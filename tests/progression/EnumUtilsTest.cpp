/*
 * Checks the enum helpers on DebitalbeItemType: listing values, naming one, and turning text back
 * into a value. Both failure tests expect an ArgumentError whose parameter name is "T".
 */
#include <gtest/gtest.h>

#include "progression/DebitalbeItemType.h"
#include "progression/EnumUtils.h"

namespace {

TEST(EnumUtilsTest, ValuesComeInDeclarationOrder) {
    EXPECT_EQ(
        EnumUtils::GetEnumValues<DebitalbeItemType>(),
        (std::vector<DebitalbeItemType>{DebitalbeItemType::COINS, DebitalbeItemType::GEMS,
                                        DebitalbeItemType::SCORE_BOOSTS, DebitalbeItemType::HEAD_STARTS}));
    EXPECT_EQ(EnumUtils::Name(DebitalbeItemType::HEAD_STARTS), "HEAD_STARTS");
}

TEST(EnumUtilsTest, ANonEnumerationIsAnArgumentErrorNamingT) {
    try {
        EnumUtils::GetEnumValues<int>();
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "T");
        // Searches within the message, so text around this sentence does not matter.
        EXPECT_NE(
            std::string(e.what()).find("GetValues<T> can only be called for types derived from System.Enum"),
            std::string::npos);
    }
}

TEST(EnumUtilsTest, FromStringIgnoresLetterCase) {
    struct Case {
        const char* text;
        DebitalbeItemType expected;
    };
    // Upper, lower and mixed case each find their value.
    for (const Case& c : std::vector<Case>{{"COINS", DebitalbeItemType::COINS},
                                           {"gems", DebitalbeItemType::GEMS},
                                           {"Score_Boosts", DebitalbeItemType::SCORE_BOOSTS}}) {
        EXPECT_EQ(EnumUtils::FromString<DebitalbeItemType>(c.text), c.expected) << c.text;
    }
}

TEST(EnumUtilsTest, FromStringOfAnUnknownNameIsAnArgumentError) {
    // Near misses: empty text, a name one letter short, a trailing blank and an extra letter.
    // Matching neither trims nor accepts a prefix; only letter case is forgiven.
    for (const char* text : {"", "COIN", "COINS ", "GEMSX"}) {
        try {
            EnumUtils::FromString<DebitalbeItemType>(text);
            FAIL() << "no error for '" << text << "'";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.ParamName(), "T");
            EXPECT_NE(std::string(e.what()).find(
                          std::string("FromString<T> can not find an enum valur for the string: ") + text),
                      std::string::npos);
        }
    }
}

}  // namespace
