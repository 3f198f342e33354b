/*
 * Exercises the loading, saving and resetting of the player profile against a real preference
 * store in the fixture's folder. The profile is one shared object that is built only while the
 * shared pointer is null, so a test imitates a new start of the game by reopening the store and
 * clearing that pointer. Reads through SecurePrefs show what a save wrote, and a restart shows
 * what a later load makes of it. Where the daily gem is concerned, the clock has to be set before
 * the profile is loaded, because the load decides whether the gem is available.
 */
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "storage/GameStats.h"
#include "storage/SecurePrefs.h"
#include "track/TileGeneratorLevels.h"

namespace {

class GameStatsTest : public StorageTest {
  protected:
    // A new start of the game: the store read back from its file and a fresh profile.
    GameStats& Restart(bool demo = false) {
        // The store is reopened before the profile is built, so the new profile sees only what
        // reached the file.
        ReopenStore();
        // GetGameStats hands back the existing profile while one is set; without this line the
        // caller would get the old object and its values in memory.
        GameStats::SetGs(nullptr);
        return GameStats::GetGameStats(demo);
    }
    // Takes the time a player would read off a local clock. The offset is subtracted to get the
    // UTC ticks, so 00:30 at an offset of 7200 seconds becomes 22:30 UTC of the day before.
    static void SetLocalClock(int year, int month, int day, int hour, int minute, int utcOffsetSeconds) {
        std::int64_t local = DateTime(year, month, day, hour, minute).Ticks();
        DateTime::SetClockForTests(local - std::int64_t{utcOffsetSeconds} * DateTime::TICKS_PER_SECOND,
                                   utcOffsetSeconds);
    }
};

TEST_F(GameStatsTest, AFirstStartGivesANewPlayer) {
    GameStats& stats = GameStats::GetGameStats(false);
    EXPECT_EQ(GameStats::gs(), &stats);
    // Level and the player's level are counted differently: the start at Level 6 is player level
    // 1.
    EXPECT_EQ(stats.Level, 6);
    EXPECT_EQ(stats.GetPlayerLevel(), 1);
    EXPECT_EQ(stats.CurrentProgress, 0.0f);
    EXPECT_EQ(stats.Highscore, 0);
    EXPECT_TRUE(stats.IsSoundOn);
    EXPECT_TRUE(stats.IsMusicOn);
    // The load itself is counted, so a first start already stands at 1.
    EXPECT_EQ(stats.RunCount, 1);
    EXPECT_TRUE(stats.CanHaveFreeDiamond);
    EXPECT_FALSE(stats.AreAdsRemoved);
    EXPECT_FALSE(stats.isDemoMode());
}

TEST_F(GameStatsTest, TheProfileIsMadeOnceAndKeepsItsFirstDemoFlag) {
    EXPECT_EQ(GameStats::gs(), nullptr);
    GameStats& first = GameStats::GetGameStats(false);
    // The demo flag matters only when the profile is built; here one exists, so true has no
    // effect.
    GameStats& second = GameStats::GetGameStats(true);
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(second.isDemoMode());
}

TEST_F(GameStatsTest, SaveAllWritesEveryKeyAndALaterStartReadsItBack) {
    GameStats& stats = GameStats::GetGameStats(false);
    stats.Level = 11;
    stats.CurrentProgress = 0.375f;
    stats.Highscore = 4321;
    stats.IsSoundOn = false;
    stats.IsMusicOn = true;
    stats.AreAdsRemoved = true;
    stats.SaveAll();

    EXPECT_EQ(SecurePrefs::GetInt("current_level", 0), 11);
    EXPECT_EQ(SecurePrefs::GetString("current_progress"), "0.375");
    // The default 9 is a value no switch is saved as, so a missing key fails here instead of
    // passing for off or on.
    EXPECT_EQ(SecurePrefs::GetInt("audio_on", 9), 0);
    EXPECT_EQ(SecurePrefs::GetInt("music_on", 9), 1);
    // Nothing above sets this flag; SaveAll writes it by itself. Flags are kept as lowercase text,
    // the only form GetBool reads as true.
    EXPECT_EQ(SecurePrefs::GetString("not_first_gems"), "true");
    EXPECT_EQ(SecurePrefs::GetString("ads_removed"), "true");
    EXPECT_FALSE(SecurePrefs::GetString("LFVDT").empty());

    GameStats& again = Restart();
    EXPECT_EQ(again.Level, 11);
    EXPECT_EQ(again.CurrentProgress, 0.375f);
    EXPECT_EQ(again.Highscore, 4321);
    EXPECT_FALSE(again.IsSoundOn);
    EXPECT_TRUE(again.IsMusicOn);
    EXPECT_TRUE(again.AreAdsRemoved);
    EXPECT_EQ(again.RunCount, 2) << "counts loads";
}

TEST_F(GameStatsTest, StoredSwitchesAreOnOnlyWhenOneAndOnlyForAStoredLevel) {
    // An empty optional leaves the key unwritten, which is a different case from a stored 0.
    struct Case {
        std::optional<int> level;
        std::optional<int> audio;
        std::optional<int> music;
        bool soundOn;
        bool musicOn;
    };
    // Only exactly 1 means on, so 2 and -1 both give off. A stored level of 0 counts as no stored
    // level, so the last row ignores its two zeros.
    const std::vector<Case> cases = {
        {9, 0, 1, false, true},
        {9, 1, 0, true, false},
        {9, 2, -1, false, false},
        {9, std::nullopt, std::nullopt, true, true},
        {std::nullopt, 0, 0, true, true},  // no stored level: a new player, switches on regardless
        {0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        // Without this, a row that leaves keys out would read the switches of the row before it.
        PlayerPrefs::DeleteAll();
        if (c.level) SecurePrefs::SetInt("current_level", *c.level);
        if (c.audio) SecurePrefs::SetInt("audio_on", *c.audio);
        if (c.music) SecurePrefs::SetInt("music_on", *c.music);
        GameStats::SetGs(nullptr);
        GameStats& stats = GameStats::GetGameStats(false);
        EXPECT_EQ(stats.IsSoundOn, c.soundOn) << c.level.value_or(-99) << " " << c.audio.value_or(-99);
        EXPECT_EQ(stats.IsMusicOn, c.musicOn) << c.level.value_or(-99) << " " << c.music.value_or(-99);
    }
}

TEST_F(GameStatsTest, DemoModeShowsTheShowcaseProfileAndSavesIt) {
    SecurePrefs::SetInt("current_level", 8);
    SecurePrefs::SetFloat("current_progress", 0.1f);
    SecurePrefs::SetInt("highscore", 5000);
    // Restart reads the file again, so these values have to be flushed first to be there for demo
    // mode to override.
    SecurePrefs::Save();
    GameStats& demo = Restart(true);
    EXPECT_TRUE(demo.isDemoMode());
    EXPECT_EQ(demo.Level, TileGeneratorLevels::MAX_LEVEL);
    EXPECT_EQ(demo.Level, 25);
    EXPECT_EQ(demo.CurrentProgress, 0.8f);
    EXPECT_EQ(demo.Highscore, 100);

    // In demo mode SaveAll writes the showcase numbers and not the fields: 0.2 and 7000 are
    // dropped, and 0.8 and 100 replace the 0.1 and 5000 stored before.
    demo.CurrentProgress = 0.2f;
    demo.Highscore = 7000;
    demo.SaveAll();
    EXPECT_EQ(SecurePrefs::GetFloat("current_progress", 0), 0.8f);
    EXPECT_EQ(SecurePrefs::GetInt("highscore", 0), 100);
    EXPECT_EQ(SecurePrefs::GetInt("current_level", 0), 25);
}

TEST_F(GameStatsTest, TheFreeGemComesBackAtTheFirstLoadOnALaterCalendarDay) {
    struct Case {
        int utcOffsetSeconds;
        int hour;  // local time of the next load, on 2024-05-<day>
        int minute;
        int day;
        bool available;
    };
    // Taken on 2024-05-01 at 23:59 local time.
    const std::vector<Case> cases = {
        {0, 23, 59, 1, false},  {0, 0, 0, 2, true},         {0, 12, 0, 2, true},     {7200, 23, 59, 1, false},
        {7200, 0, 30, 2, true}, {-18000, 23, 59, 1, false}, {-18000, 0, 1, 2, true}, {19800, 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.utcOffsetSeconds) + " day " + std::to_string(c.day) + " " +
                     std::to_string(c.hour) + ":" + std::to_string(c.minute));
        PlayerPrefs::DeleteAll();
        // The emptied store must reach the file, or Restart would bring back the date saved by the
        // previous row.
        PlayerPrefs::Save();
        SetLocalClock(2024, 5, 1, 23, 59, c.utcOffsetSeconds);
        GameStats& taking = Restart();
        // The rest of the row means nothing unless the gem can be taken, so the test stops here if
        // it cannot.
        ASSERT_TRUE(taking.CanHaveFreeDiamond);
        taking.FreeDiamondCollected();
        EXPECT_FALSE(taking.CanHaveFreeDiamond);
        taking.SaveFreeSTuffVideo();

        SetLocalClock(2024, 5, c.day, c.hour, c.minute, c.utcOffsetSeconds);
        GameStats& later = Restart();
        EXPECT_EQ(later.CanHaveFreeDiamond, c.available);
        // The time of day is not kept: a gem taken at 23:59 reads back as 00:00 of that day.
        EXPECT_EQ(later.lastFreeVideoDimondsTime(), DateTime(2024, 5, 1)) << "the stored day's midnight";
    }
}

TEST_F(GameStatsTest, BlankOrUnreadableDateTextCountsAsNeverTaken) {
    SetLocalClock(2024, 5, 1, 10, 0, 0);
    for (const char* text : {"", "   ", "yesterday"}) {
        PlayerPrefs::DeleteAll();
        SecurePrefs::SetString("LFVDT", text);
        SecurePrefs::Save();
        GameStats& stats = Restart();
        EXPECT_TRUE(stats.CanHaveFreeDiamond) << '"' << text << '"';
        // The fallback lies 100 days before now, here 2024-01-22 10:00, far enough back for the
        // gem to be available.
        EXPECT_EQ(stats.lastFreeVideoDimondsTime(), DateTime::Now().AddDays(-100));
    }
}

TEST_F(GameStatsTest, SetLevelReportsTheNewLevel) {
    GameStats& stats = GameStats::GetGameStats(false);
    stats.SetLevel(8);
    EXPECT_EQ(stats.Level, 8);
    // Stops the test if nothing was reported, since reading element 0 of an empty vector is
    // undefined.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (AnalyticsEvent{"Level", "New Level", std::string("Set_8")}));
}

TEST_F(GameStatsTest, SingleKeySavesWriteOnlyTheirKeyAndFlush) {
    GameStats& stats = GameStats::GetGameStats(false);
    stats.IsSoundOn = false;
    stats.SaveSoundOn();
    stats.IsMusicOn = false;
    stats.SaveMusicOn();
    stats.AreAdsRemoved = true;
    stats.SaveAdsRemoved();
    ReopenStore();  // only what was flushed survives
    // Exactly three keys means that neither the load nor these saves stored anything else, such as
    // the level.
    EXPECT_EQ(PlayerPrefs::Keys().size(), 3u);
    EXPECT_EQ(SecurePrefs::GetInt("audio_on", 1), 0);
    EXPECT_EQ(SecurePrefs::GetInt("music_on", 1), 0);
    EXPECT_TRUE(SecurePrefs::GetBool("ads_removed", false));
}

TEST_F(GameStatsTest, ResetAllStartsOverAndSaves) {
    GameStats& stats = GameStats::GetGameStats(false);
    stats.Level = 14;
    stats.CurrentProgress = 0.5f;
    stats.Highscore = 900;
    stats.IsSoundOn = false;
    stats.IsMusicOn = false;
    stats.CanHaveFreeDiamond = false;
    stats.ResetAll();
    EXPECT_EQ(stats.Level, 6);
    // A reset is not a load, so the count goes to 0 and the restart below makes it 1.
    EXPECT_EQ(stats.RunCount, 0);
    EXPECT_TRUE(stats.CanHaveFreeDiamond);
    GameStats& again = Restart();
    EXPECT_EQ(again.Level, 6);
    EXPECT_EQ(again.Highscore, 0);
    EXPECT_TRUE(again.IsSoundOn && again.IsMusicOn);
    EXPECT_EQ(again.RunCount, 1);
}

}  // namespace
