// The beaten list, the challenge-button rule, the nickname and the local leaderboard file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Uuid.h"
#include "social/ChallengeDecisionMaker.h"
#include "social/ChallengeManager.h"
#include "social/ChallengerName.h"
#include "social/LeaderboardRows.h"
#include "social/LeaderboardTable.h"
#include "social/LocalInviteLinkService.h"
#include "social/Nickname.h"
#include "social/SocialServices.h"
#include "storage/IOUtils.h"
#include "storage/StorageFixture.h"
#include "texts/Resources.h"

namespace {

// Adds to the storage fixture what the cases on damaged files share: finding the beaten list on
// disk and collecting a file that was moved aside.
class BookkeepingTest : public StorageTest {
  protected:
    std::string File1Path() const { return IOUtils::GetFilePath(IOUtils::COMPLETED_CH); }
    // The content of the one file moved aside as NAME.damaged-<time> in `in`, or none.
    static std::optional<std::string> Aside(const std::filesystem::path& in, const std::string& name) {
        // Exactly one match is expected: a second one gives no value, the same as none at all. The
        // file is removed once read, so a later call, as in the next row of a table, does not meet
        // it again.
        std::optional<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(in))
            if (entry.path().filename().string().rfind(name + ".damaged", 0) == 0) {
                if (found) return std::nullopt;
                found = Files::ReadAllText(entry.path());
                std::filesystem::remove(entry.path());
            }
        return found;
    }
};

TEST_F(BookkeepingTest, TheBeatenListRoundTripsAndKeepsDuplicates) {
    // An empty list is written as "[]" and loads as empty again.
    ChallengeManager empty;
    empty.SaveMasterChallenges();
    EXPECT_EQ(IOUtils::LoadCompletedChallenges(), "[]");
    EXPECT_TRUE(ChallengeManager().masteredChallenges().empty());

    const std::string a = "c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c", b = "0b7e4a52-3c1d-4f6a-8e9b-2d5c7a1f3e40";
    ChallengeManager cm;
    cm.AddMasteredChallenge(a);
    cm.AddMasteredChallenge(b);
    cm.AddMasteredChallenge(a);
    // The ids stand bare between the brackets, without quotes, so the text is not JSON. Order and
    // repeats are kept as added.
    EXPECT_EQ(IOUtils::LoadCompletedChallenges(), "[" + a + "," + b + "," + a + "]");
    // A second manager reads the file when constructed, so these checks cover the stored form and
    // not the first manager's memory.
    ChallengeManager reloaded;
    EXPECT_EQ(reloaded.masteredChallenges(), (std::vector<std::string>{a, b, a}));
    EXPECT_TRUE(reloaded.IsChallengeAlreadyMastered(a));
    EXPECT_FALSE(reloaded.IsChallengeAlreadyMastered("C9F2D4E6-8A1B-4E3F-9D2C-6B5A4F3E2D1C"))
        << "case counts";

    Debug::Reset();
    Debug::Capture();
    reloaded.PrintSavedChallenges();
    // The two marker lines and one line for each of the three entries, the repeated id included.
    ASSERT_EQ(Debug::Lines().size(), 5u);
    EXPECT_EQ(Debug::Lines().front().text, "MASTERED CHALLENGES BEGIN");
    EXPECT_EQ(Debug::Lines().back().text, "MASTERED CHALLENGES END");
}

TEST_F(BookkeepingTest, ADamagedBeatenListLoadsEmptyAndIsMovedAsideBeforeTheNextAddition) {
    const struct {
        const char* what;
        std::string stored;  // the file's bytes
    } cases[] = {
        {"not a cipher text", "garbage that is no cipher text"},
        {"a cipher text of another text", ""},  // filled below: an object instead of a list
    };
    for (const auto& c : cases) {
        std::string bytes = c.stored;
        if (bytes.empty()) {
            // Saved in the regular way, so it decrypts well and fails only at the next step, when
            // the text turns out not to be a list. The raw bytes are read back because the file
            // moved aside must match them exactly.
            IOUtils::SaveCompletedChallenges("{\"not\":\"a list\"}");
            bytes = *Files::ReadAllText(File1Path());
        } else {
            Files::WriteAllText(File1Path(), bytes);
        }
        // Cleared for each row, or the message of the first row would satisfy the check in the
        // second.
        Debug::Reset();
        Debug::Capture();
        ChallengeManager cm;
        EXPECT_TRUE(cm.masteredChallenges().empty()) << c.what;
        EXPECT_TRUE(Debug::Contains("The beaten challenges (file1)")) << c.what;
        EXPECT_FALSE(Files::Exists(File1Path())) << c.what << ": nothing left to overwrite";
        EXPECT_EQ(Aside(folder / IOUtils::DIR, "file1"), bytes) << c.what << ": moved aside";
        // The addition starts a new file with this one id; the damaged content has already left
        // the path.
        cm.AddMasteredChallenge("id");
        EXPECT_EQ(IOUtils::LoadCompletedChallenges(), "[id]") << c.what;
    }
}

TEST_F(BookkeepingTest, TheChallengeButtonWaitsMoreThan20SecondsAndNeedsMoreThan50Units) {
    // The clock moves only by the steps below. Their running times are 0, 10, 20, 20.1, 40.2 and
    // 65.2 seconds, so the last question comes 25 seconds after an offer and is refused for its
    // distance alone.
    DateTime::SetClockForTests(DateTime::UNIX_EPOCH_TICKS);
    ChallengeDecisionMaker cdm;
    const struct {
        double afterSeconds;  // since the previous question
        float distance;
        bool offered;
    } steps[] = {
        {0, 60, true},     // the first question of the app's life finds the wait over
        {10, 60, false},   // two ends of runs within 20 s: the second gets no button
        {10, 60, false},   // exactly 20 s after the last offer: still waiting
        {0.1, 50, false},  // the wait is over, but 50.0 is not more than 50 ...
        {20.1, 51, true},  // ... and it restarted the wait all the same
        {25, 10, false},
    };
    for (const auto& s : steps) {
        DateTime::AdvanceClockForTests(
            static_cast<std::int64_t>(s.afterSeconds * DateTime::TICKS_PER_SECOND));
        EXPECT_EQ(cdm.ShouldShowChallengeButton(s.distance), s.offered)
            << "after " << s.afterSeconds << " s at distance " << s.distance;
        // The dialog for a great game is never offered at any of these times and distances.
        EXPECT_FALSE(cdm.ShouldShowGreatGameChallengeDialog());
    }
}

TEST_F(BookkeepingTest, AGeneratedNicknameTakesDigitsUpTo12Characters) {
    int next = 0;
    // The counter runs on through all the cases, which explains the digits: Alice takes 0 and 1,
    // Christophe 2, Maximiliane none, and Bob 3 and 4. Requests with another limit get 0 and do
    // not advance it.
    const Nickname::RandomBelow digits = [&](int n) { return n == 10 ? (next++ % 10) : 0; };
    const struct {
        const char* base;
        const char* name;
    } cases[] = {
        {"Alice", "Alice_01"},            // 5 letters: the underscore and two digits
        {"Christophe", "Christophe_2"},   // 10 letters: one digit
        {"Maximiliane", "Maximiliane_"},  // 11 letters: none
        {"  Bob \r", "Bob_34"},           // trimmed first
    };
    for (const auto& c : cases) EXPECT_EQ(Nickname::MakeName(c.base, digits), c.name);
}

TEST_F(BookkeepingTest, TheFirstStartStoresAndFlushesAGeneratedNickname) {
    // With zeros for every random choice the result is fixed: the first name in the list and the
    // digits 00.
    Nickname nickname([](int) { return 0; });
    EXPECT_EQ(nickname.name(), "Alex_00") << "the first of the shipped names";
    ReopenStore();
    EXPECT_EQ(PlayerPrefs::GetString(Nickname::NICKNAME_KEY), "Alex_00") << "flushed at once";
    EXPECT_EQ(SocialServices::invites().DisplayName(), "Alex_00") << "and published";

    // A later start keeps it, and takes the published name when it differs.
    SocialServices::invites().SetDisplayName("Published", {}, {});
    // The store already holds a name, so nothing is generated here and the default random source
    // does not matter.
    EXPECT_EQ(Nickname().name(), "Published");
    SocialServices::invites().SetDisplayName("", {}, {});
    // The stored name is still Alex_00, so taking over the published one did not replace it in the
    // store.
    EXPECT_EQ(Nickname().name(), "Alex_00") << "an empty published name never leaves the player nameless";
}

TEST_F(BookkeepingTest, ANamesResourceWithOneNameFallsBackInsteadOfFailing) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::create_directories(content);
    std::ofstream(content / "names.txt") << "Solo\n";
    Resources::SetFolder(content.string());
    // The 7 turns up only as the two digits. The single name Solo is not used; the base becomes
    // Player.
    Nickname nickname([](int) { return 7; });
    EXPECT_EQ(nickname.name(), "Player_77");
    EXPECT_TRUE(Debug::Contains("fewer than two names"));
}

TEST_F(BookkeepingTest, TheLocalUserIdIsMadeOnceAndSurvivesADamagedFile) {
    // Each call builds a new service over the same folder, so the id can only be the same when it
    // was read from the file.
    const std::string first = LocalInviteLinkService(folder, std::nullopt).CurrentUserId();
    EXPECT_TRUE(Uuid::IsWellFormed(first));
    EXPECT_EQ(LocalInviteLinkService(folder, std::nullopt).CurrentUserId(), first)
        << "kept in the data folder";

    // Wrong in two ways: the closing brace is missing and the id is no UUID. The player gets a new
    // id, and the old bytes are kept beside it.
    Files::WriteAllText(folder / LocalInviteLinkService::FILE_NAME, "{\"id\":\"not-a-uuid\"");
    const std::string second = LocalInviteLinkService(folder, std::nullopt).CurrentUserId();
    EXPECT_TRUE(Uuid::IsWellFormed(second));
    EXPECT_NE(second, first);
    EXPECT_EQ(Aside(folder, "invite_user.json"), "{\"id\":\"not-a-uuid\"");
}

TEST_F(BookkeepingTest, TheLeaderboardKeepsTheBestHundredAndOneRowPerFriend) {
    LeaderboardTable table = LeaderboardTable::Load(folder);
    // Scores 0 to 119 are 120 own rows, more than the table holds. Ann takes one of the hundred
    // places, which leaves 99 for the best own results, 119 down to 21.
    for (int i = 0; i < 120; ++i) table.AddOwnScore(i, "Me", "my-id");
    table.AddFriendScore(500, "Ann", "ann-id");
    // A friend is recognised by id and not by name: the row keeps the better score of 500 but
    // takes the newer name.
    table.AddFriendScore(300, "Ann B.", "ann-id");  // a lower score of the same friend
    table.AddFriendScore(7, "Nobody", "");
    ASSERT_TRUE(table.Save());

    // Loaded again from the folder, so the limit, the order and the friend flag are checked as
    // they were saved.
    const LeaderboardTable loaded = LeaderboardTable::Load(folder);
    const auto& rows = loaded.Entries();
    ASSERT_EQ(rows.size(), LeaderboardTable::MAX_ENTRIES);
    EXPECT_EQ(rows[0].name, "Ann B.");
    EXPECT_EQ(rows[0].score, 500);
    EXPECT_TRUE(rows[0].isFriend);
    EXPECT_EQ(rows[1].score, 119);
    EXPECT_FALSE(rows[1].isFriend);
    EXPECT_EQ(rows.back().score, 21) << "the lowest results fell off";
}

TEST_F(BookkeepingTest, ADamagedLeaderboardIsKeptAsideAndSalvaged) {
    // The text parses as a whole, but the second row has a word for its score. Only that row is
    // dropped; the first is taken over.
    const std::string damaged =
        R"({"entries":[{"name":"Me","id":"x","score":40,"friend":false},{"name":"Bad","score":"lots"}]})";
    Files::WriteAllText(folder / LeaderboardTable::FILE_NAME, damaged);
    LeaderboardTable table = LeaderboardTable::Load(folder);
    ASSERT_EQ(table.Entries().size(), 1u);
    EXPECT_EQ(table.Entries()[0].score, 40);
    EXPECT_TRUE(Debug::Contains("1 rows salvaged"));
    EXPECT_EQ(Aside(folder, "leaderboard.json"), damaged);

    // Here the text breaks off before any row, so there is nothing to salvage and loading gives an
    // empty table instead of failing.
    Files::WriteAllText(folder / LeaderboardTable::FILE_NAME, "{\"entries\":[");
    EXPECT_TRUE(LeaderboardTable::Load(folder).Entries().empty());
}

}  // namespace

namespace {

TEST_F(BookkeepingTest, TheScreenListsTheTopRowsAndAlwaysThePlayersBest) {
    // In order of score the table reads 105 down to 100 for the six friends, then 70, 50 and 20,
    // so the player's rows have ranks 7 + 1 = 8 and 9.
    LeaderboardTable table = LeaderboardTable::Load(folder);
    for (int i = 0; i < 6; ++i)
        table.AddFriendScore(100 + i, "Friend " + std::to_string(i), "f" + std::to_string(i));
    table.AddOwnScore(50, "Me", "me");
    table.AddOwnScore(20, "Me", "me");
    table.AddFriendScore(70, "<b>Very long name with markup</b>", "long");

    // Three rows from the top, then the player's best with its true rank of 8, so the ranks on the
    // screen may jump.
    std::vector<LeaderboardRow> rows = LeaderboardRows::Top(table, 4);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[0].score, 105);
    EXPECT_EQ(rows[2].rank, 3);
    EXPECT_EQ(rows[3].rank, 8) << "the player's best replaces the last top row";
    EXPECT_TRUE(rows[3].own);
    EXPECT_EQ(rows[3].score, 50);

    // Ten are asked for but only nine exist, and no row is filled in or repeated. The player's
    // best is already among them, so both own rows stand in their places.
    rows = LeaderboardRows::Top(table, 10);
    ASSERT_EQ(rows.size(), 9u);
    // Nineteen characters and the ellipsis make twenty. The markup is kept as ordinary text and
    // counts towards the length.
    EXPECT_EQ(rows[6].name, "<b>Very long name w\xE2\x80\xA6") << "names are cut for the screen";
    EXPECT_TRUE(rows[7].own);
    EXPECT_TRUE(rows[8].own);
}

}  // namespace

namespace {

TEST(ChallengerNameTest, ALabelGetsAShortPrintableName) {
    // Control characters and the direction override are dropped, while a broken byte becomes the
    // replacement character and the "(" after it stays. Twenty characters fit; with twenty-one,
    // nineteen are kept and an ellipsis follows. The bytes of the last row are valid UTF-8 and
    // pass unchanged.
    const struct {
        std::string name, shown;
    } cases[] = {
        {"Ann", "Ann"},
        {"  Ann\t", "Ann"},
        {"A\x07n\x1Bn\x7F", "Ann"},
        {"\xE2\x80\xAE"
         "nnA",
         "nnA"},  // a right-to-left override
        {"Ann\xC3\x28", "Ann\xEF\xBF\xBD("},
        {"12345678901234567890", "12345678901234567890"},
        {"123456789012345678901", "1234567890123456789\xE2\x80\xA6"},
        {"J\xC3\xBCrgen \xF0\x9F\x98\x80", "J\xC3\xBCrgen \xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChallengerName::ForDisplay(c.name), c.shown) << c.name;
}

TEST(ChallengerNameTest, AReceivedNameWithControlsOrBrokenBytesIsRefused) {
    // A line break and a control byte, then U+0085, a control character in well-formed UTF-8, then
    // a byte that never occurs in UTF-8 and a lead byte with nothing after it.
    for (const char* bad : {"A\nB", "A\x01", "\xC2\x85", "\xFF", "\xC3"})
        EXPECT_TRUE(ChallengerName::Problem(bad)) << bad;
    // Refusal is narrower than the clean-up for display: the direction override is accepted here
    // although ForDisplay drops it, and an empty name or one that looks like markup is no problem
    // either.
    for (const char* good : {"", "Ann", "<script>", "J\xC3\xBCrgen", "\xE2\x80\xAE"})
        EXPECT_FALSE(ChallengerName::Problem(good)) << good;
}

}  // namespace
