// The daily word hunt through the program: --now sets the day the game believes it is, a stored record
// carries the streak from one start to the next, and the clock runs on with the frames past midnight.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "storage/SecurePrefs.h"
#include "storage/StoragePasswords.h"
#include "texts/Resources.h"

namespace {

// Summer time rules that need no zone database; the program inherits them.
constexpr const char* ZONE = "CET-1CEST,M3.5.0,M10.5.0/3";

class DailyProgramTest : public ::testing::Test {
  protected:
    DailyProgramTest() {
        if (const char* old = std::getenv("TZ")) oldZone = old;
        setenv("TZ", ZONE, 1);
        tzset();
        DateTime::ResetClock();
    }
    ~DailyProgramTest() override {
        if (oldZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", oldZone.c_str(), 1);
        tzset();
        PlayerPrefs::Reset();
        StoragePasswords::Reset();
    }

    // Stores the daily challenge record in the data folder's settings store, as the game would.
    void StoreRecord(const std::string& record) {
        PlayerPrefs::Open(data.path());
        StoragePasswords::Reset();
        SecurePrefs::SetString("DAILY_CHALLENGE", record);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reset();
    }
    // The report's "daily" member after a short headless run starting at `now`.
    JsonValue Daily(const std::string& now, int frames = 3) {
        const std::string report = (temp.path() / "report.json").string();
        const std::string command = std::string(HOLDLINE_BINARY) + " --headless --lang en --frames " +
                                    std::to_string(frames) + " --now " + now + " --data-dir " +
                                    data.path().string() + " --report " + report + " > /dev/null 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        JsonParseResult parsed = Json::Parse(Files::ReadAllText(report).value_or(""));
        EXPECT_TRUE(parsed) << command;
        return parsed.value["daily"];
    }
    // The English word list's word for a day of the year.
    static std::string WordOf(int dayOfYear) {
        std::ifstream in(*Resources::PathOf("words_en"));
        std::vector<std::string> words;
        for (std::string line; std::getline(in, line);) words.push_back(line);
        return words[static_cast<size_t>(dayOfYear) % words.size()];
    }
    static std::string Date(int year, int month, int day) {
        return DateTime(year, month, day, 0, 0, 0, DateTimeKind::Local).ToBinaryText();
    }

    std::string oldZone;
    TempFolder temp{"holdline-daily"};
    TempFolder data{"holdline-daily-data"};
};

TEST_F(DailyProgramTest, TheStreakIsKeptTheNextDayAndBrokenAfterAMissedDay) {
    // Completed on 10 March (streak day 2), the word of 10 March.
    StoreRecord("{\"CST\":\"" + Date(2026, 3, 10) + "\",\"CET\":\"" + Date(2026, 3, 10) +
                "\",\"CNC\":5,\"CD\":2}");

    JsonValue nextDay = Daily("2026-03-11T09:00:00");
    EXPECT_EQ(nextDay["challengeDay"].AsInt(), 2) << "completed yesterday: the streak is kept";
    EXPECT_EQ(nextDay["nextChar"].AsInt(), 0) << "a new word";
    EXPECT_EQ(nextDay["completedToday"].AsBool(), false);
    EXPECT_EQ(nextDay["word"].Text(), WordOf(70));

    JsonValue afterAGap = Daily("2026-03-13T09:00:00");
    EXPECT_EQ(afterAGap["challengeDay"].AsInt(), 0) << "12 March was missed";
    EXPECT_EQ(afterAGap["word"].Text(), WordOf(72));

    JsonValue sameDay = Daily("2026-03-10T21:30:00");
    EXPECT_EQ(sameDay["completedToday"].AsBool(), true);
    EXPECT_EQ(sameDay["nextChar"].AsInt(), 5);
}

TEST_F(DailyProgramTest, TheClockRunsOnWithTheFramesPastMidnight) {
    JsonValue before = Daily("2026-03-11T23:59:58");
    EXPECT_EQ(before["word"].Text(), WordOf(70));
    JsonValue after = Daily("2026-03-11T23:59:58", 180);  // three seconds of frames later
    EXPECT_EQ(after["word"].Text(), WordOf(71));
}

TEST_F(DailyProgramTest, AMalformedNowExitsWithAClearMessage) {
    const std::string out = (temp.path() / "out.txt").string();
    const std::string command =
        std::string(HOLDLINE_BINARY) + " --headless --frames 1 --now 2026-13-01T00:00:00 > " + out + " 2>&1";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2);
    EXPECT_NE(
        Files::ReadAllText(out).value_or("").find("--now needs a local date and time YYYY-MM-DDTHH:MM:SS"),
        std::string::npos);
}

}  // namespace
