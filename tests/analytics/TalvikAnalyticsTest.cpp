/*
 * Checks analytics events on their way from the static facade to a service, and from the
 * file-writing service to disk. One fixture installs a recording service and compares what
 * arrives, and what is logged, with the call made. The other gives the file service a temporary
 * data folder and a stopped clock, so that whole lines and file sizes can be compared exactly.
 * Service, clock, data path and log capture are global state, which both fixtures reset when a
 * test ends. Written events wait in memory, so a test must flush, reach a save point or end the
 * service before it reads the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "analytics/LocalAnalyticsService.h"
#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "core/SavePoints.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/SingleInstance.h"

namespace {

// The facade owns the recording service; the fixture keeps only a plain pointer to it, which is
// valid as long as that service stays installed.
class TalvikAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        auto service = std::make_unique<RecordingAnalyticsService>();
        // The pointer is taken before the move, which leaves the local unique_ptr empty.
        recorder = service.get();
        TalvikAnalytics::SetService(std::move(service));
        Debug::Capture();
    }
    void TearDown() override { ResetGlobals(); }
    RecordingAnalyticsService* recorder = nullptr;
};

TEST_F(TalvikAnalyticsTest, EveryFormReachesTheServiceUnchangedAndLogsOneLine) {
    struct Case {
        std::function<void()> call;
        AnalyticsEvent expected;
        const char* logLine;
    };
    // The rows cover text, int, 64-bit, floating-point and absent values. 5,000,000,000 does not
    // fit in 32 bits, so a narrowing on the way would show, and 0.25 is exact in binary, so it
    // compares and prints without rounding. An event with a name alone logs no brackets.
    const std::vector<Case> cases = {
        {[] { TalvikAnalytics::LogEvent("Level", "New Level", "Set_7"); },
         {"Level", "New Level", std::string("Set_7")},
         "Analytics event: Level (New Level = Set_7)"},
        {[] { TalvikAnalytics::LogEvent("BOOSTS", "Upgrade Shield", 3); },
         {"BOOSTS", "Upgrade Shield", 3},
         "Analytics event: BOOSTS (Upgrade Shield = 3)"},
        {[] { TalvikAnalytics::LogEvent("Big", "Count", std::int64_t{5'000'000'000}); },
         {"Big", "Count", std::int64_t{5'000'000'000}},
         "Analytics event: Big (Count = 5000000000)"},
        {[] { TalvikAnalytics::LogEvent("Ratio", "Share", 0.25); },
         {"Ratio", "Share", 0.25},
         "Analytics event: Ratio (Share = 0.25)"},
        {[] { TalvikAnalytics::LogEvent("Exit"); }, {"Exit", "", {}}, "Analytics event: Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        recorder->events.clear();
        // The log is emptied and capture started again for each row, so that the single line
        // counted below belongs to this call.
        Debug::Reset();
        Debug::Capture();
        c.call();
        ASSERT_EQ(recorder->events.size(), 1u);
        EXPECT_EQ(recorder->events[0], c.expected);
        ASSERT_EQ(Debug::Lines().size(), 1u);
        EXPECT_EQ(Debug::Lines()[0].text, c.logLine);
    }
}

TEST_F(TalvikAnalyticsTest, ANameOnlyEventHasNoParameter) {
    TalvikAnalytics::LogEvent("Exit");
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_FALSE(recorder->events[0].HasParameter());
}

class LocalAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("holdline-analytics-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Files::SetDataPath(folder);
        // 2024-03-05T06:07:08 UTC
        DateTime::SetClockForTests(DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc).Ticks());
        Debug::Capture();
    }
    void TearDown() override {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }
    // A file that does not exist gives an empty list, since the stream fails to open and the loop
    // does not run. Line ends are stripped.
    std::vector<std::string> Lines(const char* name) {
        std::ifstream in(folder / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path folder;
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLine) {
    LocalAnalyticsService service;
    service.LogEvent("Level", "New Level", "Set_\"7\"");
    service.LogEvent("Rating", "RateNow", 1);
    service.LogEvent("Big", "Count", std::int64_t{-5'000'000'000});
    service.LogEvent("Ratio", "Share", 0.5);
    service.LogEvent("Exit");
    service.Flush();

    std::vector<std::string> lines = Lines(LocalAnalyticsService::FILE_NAME);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"2024-03-05T06:07:08.0000000Z","name":"Level","parameter":"New Level","value":"Set_\"7\""})");
    EXPECT_EQ(lines[4],
              R"({"time":"2024-03-05T06:07:08.0000000Z","name":"Exit","parameter":null,"value":null})");
    // The last event's value is null, which reads as empty text here; the check after the loop
    // confirms a real null for its parameter.
    const char* values[] = {"Set_\"7\"", "1", "-5000000000", "0.5", ""};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        JsonParseResult parsed = Json::Parse(lines[i]);
        ASSERT_TRUE(parsed.ok) << lines[i];
        EXPECT_EQ(parsed.value["value"].Text(), values[i]) << lines[i];
    }
    EXPECT_TRUE(Json::Parse(lines[4]).value["parameter"].IsNull());
}

// The limit is inclusive: a file may hold exactly MAX_FILE_BYTES, and the line that would exceed
// it starts a new file.
TEST_F(LocalAnalyticsTest, TheFileMovesAsideBeforeItWouldPassOneMebibyte) {
    LocalAnalyticsService service;
    std::string line =
        LocalAnalyticsService::FormatLine({"Exit", "", {}}, "2024-03-05T06:07:08.0000000Z") + "\n";
    {
        std::ofstream(folder / LocalAnalyticsService::PREVIOUS_FILE_NAME) << "old\n";
        std::ofstream full(folder / LocalAnalyticsService::FILE_NAME, std::ios::binary);
        // The formatted line is 84 bytes with its line end, so the filler is MAX_FILE_BYTES - 85
        // characters plus a line end, leaving exactly 84 bytes free. Binary mode keeps that line
        // end at one byte, and the enclosing block closes the stream so that the filler is on disk
        // before the service writes.
        full << std::string(LocalAnalyticsService::MAX_FILE_BYTES - line.size() - 1, 'x') << "\n";
    }
    service.LogEvent("Exit");  // exactly fills the file: no rotation yet
    service.Flush();
    EXPECT_EQ(std::filesystem::file_size(folder / LocalAnalyticsService::FILE_NAME),
              LocalAnalyticsService::MAX_FILE_BYTES);

    service.LogEvent("Exit");
    service.Flush();
    EXPECT_EQ(Lines(LocalAnalyticsService::FILE_NAME),
              std::vector<std::string>{line.substr(0, line.size() - 1)});
    // The full size shows that the moved file replaced the earlier one, which held only "old".
    EXPECT_EQ(std::filesystem::file_size(folder / LocalAnalyticsService::PREVIOUS_FILE_NAME),
              LocalAnalyticsService::MAX_FILE_BYTES);
}

// Lines wait in memory; a save point (which every lifecycle event and quit reach) and the end of the service
// put them on disk.
TEST_F(LocalAnalyticsTest, HeldLinesReachTheFileAtASavePointAndAtTheEnd) {
    // No service is installed by this fixture, so the event goes to the one the facade uses by
    // default.
    TalvikAnalytics::LogEvent("Coin", "Collected", 1);
    EXPECT_TRUE(Lines(LocalAnalyticsService::FILE_NAME).empty());
    ASSERT_TRUE(SavePoints::Flush("quit"));
    EXPECT_EQ(Lines(LocalAnalyticsService::FILE_NAME).size(), 1u);

    {
        // The inner block ends the service without a flush, so its destructor has to write the
        // line. The total of 2 also shows that it appends to the existing file.
        LocalAnalyticsService service;
        service.LogEvent("Exit");
    }
    EXPECT_EQ(Lines(LocalAnalyticsService::FILE_NAME).size(), 2u);
}

TEST_F(LocalAnalyticsTest, NoDataFolderWritesNothing) {
    Files::Reset();
    LocalAnalyticsService service;
    service.LogEvent("Exit");
    // The bare name resolves against the working directory, where a path built without a data
    // folder would end up.
    EXPECT_FALSE(std::filesystem::exists(LocalAnalyticsService::FILE_NAME));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(LocalAnalyticsTest, AnUnwritableFolderIsReportedOnce) {
    // A directory with the log's own name makes opening the file for writing fail, whatever rights
    // the user running the test has.
    std::filesystem::create_directories(folder / LocalAnalyticsService::FILE_NAME);  // a folder in the way
    LocalAnalyticsService service;
    service.LogEvent("Exit");
    service.LogEvent("Exit");
    int errors = 0;
    // Errors from every source are counted, so an unrelated error logged during the test would
    // fail it too.
    for (const LogLine& line : Debug::Lines()) errors += line.error ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

}  // namespace
