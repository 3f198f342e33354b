// The daily word hunt's state across days: the word of the day, the letters in order, the streak, the
// stored record and what a damaged record or word list turns into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/CharsConroller.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "storage/SecurePrefs.h"
#include "texts/TempContent.h"

namespace {

// 2026-04-10 is day 100 of its year; with the three words below its word is entry 100 mod 3 = 1.
const DateTime DAY_100(2026, 4, 10, 12, 0, 0);

// Gives each test a three-word list and a clock set to noon on day 100, so today's word is TIGER
// and tomorrow's, entry 101 mod 3 = 2, is STAR. A controller reads the stored record when it is
// constructed, so tests build a new one to stand for a new start and keep the old one to stand for
// a game left open over midnight.
class CharsConrollerTest : public TempContentTest {
  protected:
    void SetUp() override {
        TempContentTest::SetUp();
        WriteDefaults();
        Write("words_en.txt", "SUN\nTIGER\nSTAR\n");
        Debug::Capture();
        At(DAY_100);
    }

    // Sets the clock outright, while NextDay moves it on from where it stands; a controller that
    // already exists sees the change at its next call.
    static void At(DateTime local) { DateTime::SetClockForTests(local.Ticks()); }
    static void NextDay(int days = 1) { DateTime::AdvanceClockForTests(days * DateTime::TICKS_PER_DAY); }
    // Counts error lines since capture began, so tests that loop over cases restart the capture
    // for each one.
    static int Errors() {
        int n = 0;
        for (const auto& line : Debug::Lines()) n += line.error ? 1 : 0;
        return n;
    }
    // Collects today's word in full; true when that completed it.
    static bool CollectAll(CharsConroller& daily) {
        // Asks for the letter and then collects it, as the track does. Asking does not advance the
        // word; collecting does.
        for (size_t i = 0; i < daily.NextWord().size(); ++i) {
            daily.GetNextChar();
            daily.CharCollected();
        }
        return daily.IsDailyChallengeCompletedForToday();
    }
    // Builds the stored text by hand. Counts come in as strings and go in unquoted, so a case can
    // supply "x" or "1.5" as well as a number.
    static std::string Record(const std::string& cst, const std::string& cet, const std::string& cnc,
                              const std::string& cd) {
        return "{\"CST\":\"" + cst + "\",\"CET\":\"" + cet + "\",\"CNC\":" + cnc + ",\"CD\":" + cd + "}";
    }
    // Midnight of the day that many days back, in the text form the record uses for dates.
    static std::string DaysAgo(int days) { return DateTime::Today().AddDays(-days).ToBinaryText(); }
};

TEST_F(CharsConrollerTest, AFirstStartHasNoStreakAndTheWordOfTheDayFromTheList) {
    CharsConroller daily;
    EXPECT_EQ(daily.challengeDay, 0);
    EXPECT_EQ(daily.nextChar, 0);
    EXPECT_FALSE(daily.IsDailyChallengeCompletedForToday());
    EXPECT_EQ(daily.NextWord(), "TIGER");
    EXPECT_EQ(daily.GetNextChar(), 'T');
    EXPECT_EQ(Errors(), 0);
    // The same object is kept, so the new word must come from noticing the date and not from a new
    // start.
    NextDay();
    EXPECT_EQ(daily.NextWord(), "STAR") << "the cache follows the day";
}

TEST_F(CharsConrollerTest, FiveDaysInARowBuildTheStreakAndEachDayPaysItsReward) {
    // Coins for the first four days, then 15 gems. The sixth entry repeats the fifth because the
    // streak stops at 5 and goes on paying that day's reward.
    const std::vector<CharsConroller::Reward> rewards = {{100, 0},  {300, 0}, {600, 0},
                                                         {1000, 0}, {0, 15},  {0, 15}};
    for (size_t day = 0; day < rewards.size(); ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        CharsConroller daily;  // a new start every day, as the game is opened once a day
        EXPECT_EQ(daily.nextChar, 0) << "yesterday's complete word gives way to today's";
        ASSERT_TRUE(CollectAll(daily));
        EXPECT_EQ(daily.challengeDay, std::min<int>(static_cast<int>(day) + 1, 5));
        const CharsConroller::Reward r = CharsConroller::RewardFor(daily.challengeDay);
        EXPECT_EQ(r.coins, rewards[day].coins);
        EXPECT_EQ(r.gems, rewards[day].gems);
        EXPECT_FALSE(daily.GenerateChar(1000)) << "no letter for the rest of the day";
        // The next pass builds a new controller that knows only the store, so without this save
        // the streak would start over.
        daily.SaveAll();
        NextDay();
    }
    // Streak days outside 1 to 5 pay nothing.
    EXPECT_EQ(CharsConroller::RewardFor(0).coins + CharsConroller::RewardFor(6).gems, 0);
}

TEST_F(CharsConrollerTest, AMissedDayBreaksTheStreakAtTheNextStart) {
    // Last completed two days ago, so yesterday was missed: the streak of 3 falls to 0 and the old
    // letter count is dropped.
    SecurePrefs::SetString("DAILY_CHALLENGE", Record(DaysAgo(2), DaysAgo(2), "3", "3"));
    CharsConroller broken;
    EXPECT_EQ(broken.challengeDay, 0);
    EXPECT_EQ(broken.nextChar, 0);
    ASSERT_TRUE(CollectAll(broken));
    EXPECT_EQ(broken.challengeDay, 1) << "streak day 1 again";

    // The same counts, but completed yesterday. Today can still extend the streak, so 3 stays
    // while the letters start again.
    SecurePrefs::SetString("DAILY_CHALLENGE", Record(DaysAgo(1), DaysAgo(1), "3", "3"));
    CharsConroller kept;
    EXPECT_EQ(kept.challengeDay, 3) << "completed yesterday: the streak goes on";
    EXPECT_EQ(kept.nextChar, 0);
}

TEST_F(CharsConrollerTest, AWordBegunBeforeMidnightGivesWayToTheNewDaysWord) {
    At(DateTime(2026, 4, 10, 23, 58, 0));
    CharsConroller daily;
    for (int i = 0; i < 3; ++i) {
        daily.GetNextChar();
        daily.CharCollected();
    }
    EXPECT_EQ(daily.nextChar, 3);
    EXPECT_EQ(daily.GetNextChar(), 'E');
    DateTime::AdvanceClockForTests(5 * DateTime::TICKS_PER_MINUTE);  // 00:03 on day 101
    // The letter index must restart along with the word; keeping 3 would have asked for the R of
    // STAR.
    EXPECT_EQ(daily.GetNextChar(), 'S') << "the first letter of STAR";
    EXPECT_EQ(daily.nextChar, 0);
    EXPECT_TRUE(daily.CharCollected());
    // The start date has moved to the new day, so a record saved now would count as begun today.
    EXPECT_EQ(daily.challengeStartedTime, DateTime::Today());
    EXPECT_EQ(daily.GetNextChar(), 'T');
}

TEST_F(CharsConrollerTest, TwoObjectsOfTheSameLetterBothCountAndASpareOneAfterTheEndCountsNothing) {
    CharsConroller daily;
    EXPECT_EQ(daily.GetNextChar(), 'T');
    EXPECT_EQ(daily.GetNextChar(), 'T') << "placed ahead of the player, both show the needed letter";
    // Both objects showed T, yet the second collection counts for I: the index goes from 0 to 2
    // and G is next.
    daily.CharCollected();
    daily.CharCollected();
    EXPECT_EQ(daily.nextChar, 2);
    EXPECT_EQ(daily.GetNextChar(), 'G');
    while (daily.nextChar < 5) daily.CharCollected();
    EXPECT_TRUE(daily.IsDailyChallengeCompletedForToday());
    EXPECT_EQ(daily.challengeDay, 1);
    // Once the word is complete a further letter is refused, so neither the index nor the streak
    // can be raised twice in one day.
    EXPECT_FALSE(daily.CharCollected()) << "a letter left on the track after the last one";
    EXPECT_EQ(daily.nextChar, 5);
    EXPECT_EQ(daily.challengeDay, 1);
}

TEST_F(CharsConrollerTest, TheRecordIsWrittenWithUnquotedCountsAndReadBack) {
    CharsConroller daily;
    daily.CharCollected();
    daily.CharCollected();
    daily.SaveAll();
    EXPECT_TRUE(Debug::Contains("SAVE DC"));
    const std::string today = DateTime::Today().ToBinaryText();
    // With no completion yet, the end date is the current time less 100 days, far enough back that
    // it cannot pass for yesterday. The exact comparison works because the test clock stands still
    // between construction and this line.
    const std::string before = DateTime::Now().AddDays(-100).ToBinaryText();
    EXPECT_EQ(SecurePrefs::GetString("DAILY_CHALLENGE"),
              "{\"CST\":\"" + today + "\",\"CET\":\"" + before + "\",\"CNC\":2,\"CD\":0}");
    CharsConroller again;
    EXPECT_EQ(again.nextChar, 2) << "begun today: the word goes on";
    EXPECT_EQ(again.challengeStartedTime, DateTime::Today());
    EXPECT_EQ(Errors(), 0);
}

// Each bad field is repaired on its own while the sound ones are kept: with a start in the future
// the letters go to 0 but the streak of 2 stays. A record that cannot be parsed at all falls back
// to an empty state.
TEST_F(CharsConrollerTest, ADamagedRecordGivesASoundStateAndOneErrorLine) {
    const std::string today = DateTime::Today().ToBinaryText();
    struct Case {
        const char* what;
        std::string text;
        int nextChar, challengeDay;
        bool completedToday;
        const char* error;  // a fragment of the one error line; nullptr for none
    };
    // Today's word has 5 letters, which decides the count cases. A count of 9 becomes 5 if the end
    // date says today was completed, and 0 if not, since a full word without completion could
    // never be finished. In the last case the count belongs to yesterday's word, whose length is
    // not today's, so it is dropped without an error.
    const std::vector<Case> cases = {
        {"blank", "  \n", 0, 0, false, "it is blank"},
        {"unparsable", "{\"CST\":", 0, 0, false, "not a JSON object"},
        {"not an object", "[1,2]", 0, 0, false, "not a JSON object"},
        {"dates that do not parse", Record("soon", "x", "2", "2"), 0, 0, false, "CST \"soon\" is not a date"},
        {"a start far in the future",
         Record(DateTime::Today().AddDays(30).ToBinaryText(), DaysAgo(1), "2", "2"), 0, 2, false,
         "lies in the future"},
        {"an end far in the future", Record(today, DateTime::Today().AddDays(900).ToBinaryText(), "2", "4"),
         2, 4, false, "CET"},
        {"a negative letter count", Record(today, DaysAgo(1), "-3", "2"), 0, 2, false, "CNC -3 is negative"},
        {"a count past the word, not completed", Record(today, DaysAgo(1), "9", "2"), 0, 2, false,
         "CNC 9 is above the length 5"},
        {"a count past the word, completed today", Record(today, today, "9", "2"), 5, 2, true, "CNC 9"},
        {"a streak above 5", Record(today, today, "5", "12"), 5, 5, true, "CD 12 is outside 0 to 5"},
        {"a negative streak", Record(today, DaysAgo(1), "1", "-1"), 1, 0, false, "CD -1"},
        {"numbers that are not numbers", Record(today, DaysAgo(1), "x", "1.5"), 0, 0, false, "not a number"},
        {"the word's end without its completion", Record(today, DaysAgo(1), "5", "1"), 0, 1, false,
         "did not complete"},
        {"yesterday's count of a longer word", Record(DaysAgo(1), DaysAgo(1), "9", "2"), 0, 2, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the lines of the previous case, so the count below covers this record alone.
        Debug::Reset();
        Debug::Capture();
        SecurePrefs::SetString("DAILY_CHALLENGE", c.text);
        CharsConroller daily;
        EXPECT_EQ(daily.nextChar, c.nextChar);
        EXPECT_EQ(daily.challengeDay, c.challengeDay);
        EXPECT_EQ(daily.IsDailyChallengeCompletedForToday(), c.completedToday);
        // One line even where two fields are bad, as in the cases with two unreadable dates or two
        // unreadable numbers.
        EXPECT_EQ(Errors(), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(Debug::Contains(c.error)) << Debug::Lines().back().text;
        }
        // The index may equal the word's length only on a completed day; otherwise there must
        // still be a letter to ask for.
        EXPECT_LE(daily.nextChar, static_cast<int>(daily.NextWord().size()));
        if (!daily.IsDailyChallengeCompletedForToday()) {
            EXPECT_NE(daily.GetNextChar(), '\0');
        }
    }

    Debug::Reset();
    Debug::Capture();
    // Writes past SecurePrefs under the hashed key it looks up, so the text is found but cannot be
    // decrypted.
    PlayerPrefs::SetString(SecurePrefs::GenerateMD5("DAILY_CHALLENGE"), "not a cipher text");
    CharsConroller undecryptable;
    EXPECT_EQ(undecryptable.nextChar, 0);
    EXPECT_EQ(undecryptable.challengeDay, 0);
    EXPECT_TRUE(Debug::Contains("The daily challenge record is damaged: it does not decrypt"));
}

TEST_F(CharsConrollerTest, UnusableWordListEntriesAreSkippedInOrderAndLogged) {
    struct Case {
        const char* list;
        const char* word;  // today's (day 100) word; "" for no challenge today
        int errors;
    };
    // The search starts at day 100 modulo the list's length and moves forward, logging one error
    // per skipped entry. In the wrapping case it tries entry 1, then 2, then 0, giving two errors.
    // The last list has two entries but three errors, one more than it can skip, because finding
    // no word is an error too.
    const std::vector<Case> cases = {
        {"SUN\nTIGER\nSTAR", "TIGER", 0},
        {"SUN\n  TIGER \r\nSTAR", "TIGER", 0},  // blanks around an entry are trimmed
        {"SUN\n\nSTAR", "STAR", 1},             // entry 1 is empty: entry 2
        {"SUN\nELEPHANT\nSTAR", "STAR", 1},     // longer than six letters
        {"SUN\nGO\nSTAR", "STAR", 1},           // shorter than three
        {"SUN\nÄPFEL\nSTAR", "STAR", 1},        // not a letter a single character can show
        {"STAR\nNOPE-S\nELEPHANT", "STAR", 2},  // wraps round to the list's start
        {"HIPPOPOTAMUS\nELEPHANTS", "", 3},     // nothing usable: no challenge today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Drops the texts already loaded, so the controller reads the list written for this case.
        Texts::Reset();
        Write("words_en.txt", c.list);
        Debug::Reset();
        Debug::Capture();
        CharsConroller daily;
        EXPECT_EQ(daily.NextWord(), c.word);
        EXPECT_EQ(Errors(), c.errors);
        if (std::string(c.word).empty()) {
            // Without a word the controller must stay quiet: no letter is generated, the next one
            // is the null character and a collection is refused.
            EXPECT_FALSE(daily.GenerateChar(100));
            EXPECT_EQ(daily.GetNextChar(), '\0');
            EXPECT_FALSE(daily.CharCollected());
        }
    }
}

}  // namespace
