/*
 * Takes a run's record through its text form and back, comparing single fields as well as whole
 * strings. A SocialCache is filled by hand, written with ToJSON and read again with FromJSON,
 * whose pointer is checked before use. DateTime::Now() gives a fixed instant here, which is why
 * expected texts and times can be constants. The clock offset, the locales and the Debug log live
 * outside the records, so a test that changes one of them can affect what later code reads or
 * writes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "social/SocialCache.h"

namespace {

// Builds the record whose text must equal EXAMPLE_RECORD. UserName and UserId stay unset, and the
// three tiles cover coins, a collectible in slot 1 and neither of the two.
SocialCache ExampleRun() {
    SocialCache sc(8);
    sc.AddTileDTO(TileDTO("TILE_0", 0, std::nullopt, true));
    sc.AddTileDTO(TileDTO("TILE_4", 1, "SHIELD", false));
    sc.AddTileDTO(TileDTO("TILE_2", 0, std::nullopt, false));
    sc.Score = 412;
    sc.Distance = 230.5f;
    sc.gameFinishedTime = DateTime::Now();  // local 01:00, 2019-01-01T00:00:00Z
    sc.GameId = "c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c";
    return sc;
}

using SocialCacheText = RecordTest;

TEST_F(SocialCacheText, WritesTheExampleRecordByteForByte) {
    EXPECT_EQ(ExampleRun().ToJSON(), EXAMPLE_RECORD);
}

TEST_F(SocialCacheText, ReadsTheExampleRecordAndWritesItBackUnchanged) {
    std::unique_ptr<SocialCache> sc = SocialCache::FromJSON(EXAMPLE_RECORD);
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->UserName, std::nullopt);  // "UN":"" reads as absent
    EXPECT_EQ(sc->UserId, "");
    EXPECT_EQ(sc->GameId, "c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c");
    EXPECT_EQ(sc->GameLevel, 8);
    EXPECT_EQ(sc->Score, 412);
    EXPECT_EQ(sc->UsedGems, 0);
    EXPECT_EQ(sc->Distance, 230.5f);
    EXPECT_FALSE(sc->IsGoodChallengeGame);
    // The kind is checked on its own because the DateTime compared next is built without naming
    // one.
    EXPECT_EQ(sc->gameFinishedTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(sc->gameFinishedTime, DateTime(2019, 1, 1, 1, 0, 0));  // the reader's local time
    ASSERT_EQ(sc->Count(), 3);
    EXPECT_EQ(sc->Item(0).Type, "TILE_0");
    EXPECT_TRUE(sc->Item(0).HasCoins);
    EXPECT_EQ(sc->Item(0).CollType, std::nullopt);
    EXPECT_EQ(sc->Item(1).Type, "TILE_4");
    EXPECT_EQ(sc->Item(1).CollInd, 1);
    EXPECT_EQ(sc->Item(1).CollType, "SHIELD");
    EXPECT_FALSE(sc->Item(1).HasCoins);
    EXPECT_EQ(sc->Item(2).Type, "TILE_2");
    EXPECT_EQ(sc->ToJSON(), EXAMPLE_RECORD);
    EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(SocialCacheText, ANewRecordHasOnlyItsLevel) {
    SocialCache sc(6);
    EXPECT_EQ(sc.Count(), 0);
    EXPECT_EQ(sc.UserName, std::nullopt);
    EXPECT_EQ(sc.UserId, std::nullopt);
    EXPECT_EQ(sc.GameId, std::nullopt);
    EXPECT_EQ(sc.ToJSON(),
              R"({"UN":"","UID":"","GID":"","TIME":"0","L":6,"S":0,"UG":0,"D":0,"GG":false,"T":[]})");
}

TEST_F(SocialCacheText, GemsUsedAddsUp) {
    SocialCache sc(7);
    // 1, 2 and 4 add up to 7, a total that neither the last call alone nor the number of calls, 3,
    // would give.
    sc.GemsUsed(1);
    sc.GemsUsed(2);
    sc.GemsUsed(4);
    EXPECT_EQ(sc.UsedGems, 7);
}

TEST_F(SocialCacheText, ARecordWithoutTilesWritesAnEmptyListAndReadsBack) {
    SocialCache sc(12);
    sc.gameFinishedTime = DateTime::Now();
    std::unique_ptr<SocialCache> back = SocialCache::FromJSON(sc.ToJSON());
    ASSERT_NE(back, nullptr);
    EXPECT_NE(sc.ToJSON().find(R"("T":[]})"), std::string::npos);
    EXPECT_EQ(back->Count(), 0);
    EXPECT_EQ(back->GameLevel, 12);
}

TEST_F(SocialCacheText, EveryFieldSurvivesWritingAndReading) {
    SocialCache sc(25);
    // Mixes a non-ASCII letter, quotes, a backslash and control characters, so the name survives
    // only if writing and reading agree on the escaping.
    sc.UserName = "Zoë \"the\" \\ best\n\t\x01";
    sc.UserId = "user-17";
    sc.GameId = "0b7e4a52-3c1d-4f6a-8e9b-2d5c7a1f3e40";
    sc.Score = -3;
    sc.UsedGems = 15;
    // The exact comparison after reading works because the seven digits of 12345.67 parse back to
    // this same float. Some floats need up to nine digits and would come back slightly changed.
    sc.Distance = 12345.67f;
    sc.IsGoodChallengeGame = true;
    sc.gameFinishedTime = DateTime::Now().AddSeconds(1234.5);
    sc.AddTileDTO(TileDTO("TILE_26", 2, "SCORE_X2", true));
    sc.AddTileDTO(TileDTO("TILE_13", 1, std::nullopt, false));

    const std::string text = sc.ToJSON();
    std::unique_ptr<SocialCache> back = SocialCache::FromJSON(text);
    ASSERT_NE(back, nullptr) << text;
    EXPECT_EQ(back->UserName, sc.UserName);
    EXPECT_EQ(back->UserId, sc.UserId);
    EXPECT_EQ(back->GameId, sc.GameId);
    EXPECT_EQ(back->GameLevel, 25);
    EXPECT_EQ(back->Score, -3);
    EXPECT_EQ(back->UsedGems, 15);
    EXPECT_EQ(back->Distance, 12345.67f);
    EXPECT_TRUE(back->IsGoodChallengeGame);
    EXPECT_EQ(back->gameFinishedTime, sc.gameFinishedTime);
    EXPECT_EQ(back->gameFinishedTime.Kind(), DateTimeKind::Local);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Item(0).ToJSON(), sc.Item(0).ToJSON());
    // A slot without a tag is not written, so it comes back as 0.
    EXPECT_EQ(back->Item(1).CollInd, 0);
    // The lost slot does not show here: neither text mentions it, so both are equal.
    EXPECT_EQ(back->ToJSON(), text);
}

TEST_F(SocialCacheText, TheFinishTimeComesBackInTheReadersLocalTime) {
    SocialCache sc(6);
    sc.gameFinishedTime = DateTime::Now();  // 01:00 local at UTC+1
    const std::string text = sc.ToJSON();
    // The text has to be written before the offset moves from UTC+1 to UTC-5, so that only the
    // reader sees the new one. Midnight UTC on 1 January then reads as 19:00 on 31 December.
    DateTime::SetClockForTests(NEW_YEAR_2019_UTC_TICKS, -5 * 3600);
    std::unique_ptr<SocialCache> back = SocialCache::FromJSON(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameFinishedTime, DateTime(2018, 12, 31, 19, 0, 0));
    EXPECT_EQ(back->gameFinishedTime.Kind(), DateTimeKind::Local);
}

TEST_F(SocialCacheText, UtcAndUnspecifiedTimesAreTakenAsTheyAre) {
    struct Case {
        std::string time;
        DateTimeKind kind;
    };
    // Bit 62 on top of the ticks marks a UTC time, and no flag at all an unspecified one. Neither
    // is shifted by the local offset, so both cases expect the same ticks back.
    const std::vector<Case> cases = {
        {std::to_string(NEW_YEAR_2019_UTC_TICKS | (1LL << 62)), DateTimeKind::Utc},
        {std::to_string(NEW_YEAR_2019_UTC_TICKS), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SocialCache> sc = SocialCache::FromJSON(R"({"TIME":")" + c.time + R"("})");
        ASSERT_NE(sc, nullptr) << c.time;
        EXPECT_EQ(sc->gameFinishedTime.Ticks(), NEW_YEAR_2019_UTC_TICKS) << c.time;
        EXPECT_EQ(sc->gameFinishedTime.Kind(), c.kind) << c.time;
    }
}

TEST(RecordFloatText, AtMostSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds up to seven digits before the point: 9999999 stays as it is, while
    // 12345678 is rounded to 1.234568E+07. On the small side 0.0001 is still plain and 0.00001
    // turns into 1E-05. NaN and infinity become 0, as JSON has no number for them.
    const std::vector<Case> cases = {
        {230.5f, "230.5"},
        {0.0f, "0"},
        {0.1f, "0.1"},
        {5.12f * 3, "15.36"},
        {1.0f / 3, "0.3333333"},
        {12345.67f, "12345.67"},
        {123456.789f, "123456.8"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordFloatText(c.value), c.text) << c.value;
}

struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(SocialCacheText, TheDistanceKeepsItsPointUnderACommaLocale) {
    // The locale takes ownership of the facet, so nothing here deletes it. A locale built around a
    // custom facet has no name, hence the C locale is switched separately.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string cLocale = std::setlocale(LC_NUMERIC, nullptr);
    // Installed on few machines; without it only the C++ locale is switched.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    SocialCache sc(6);
    sc.Distance = 230.5f;
    const std::string text = sc.ToJSON();
    std::unique_ptr<SocialCache> back = SocialCache::FromJSON(text);
    // Both locales are restored before the first check, since a failing ASSERT returns at once and
    // would leave the comma in force for the tests that follow.
    std::setlocale(LC_NUMERIC, cLocale.c_str());
    std::locale::global(previous);
    EXPECT_NE(text.find(R"("D":230.5,)"), std::string::npos) << text;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Distance, 230.5f);
}

TEST_F(SocialCacheText, KeepsNoTilesPastTheLimit) {
    SocialCache sc(6);
    // The five surplus tiles are dropped without an error; the count simply stops at MAX_TILES.
    for (int i = 0; i < SocialCache::MAX_TILES + 5; ++i)
        sc.AddTileDTO(TileDTO("TILE_1", 0, std::nullopt, false));
    EXPECT_EQ(sc.Count(), SocialCache::MAX_TILES);
    EXPECT_THROW(sc.Item(SocialCache::MAX_TILES), std::out_of_range);
    EXPECT_THROW(sc.Item(-1), std::out_of_range);
}

}  // namespace
