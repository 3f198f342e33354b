// The reminders through the built program, with the clock set by --now and the finger of an input script: a
// return through the reminder link a day later opens the bonus dialog after the loading screen, its button
// pressed by its reported rectangle pays 5 gems, and neither the same link again nor a normal start pays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LoadingFrames.h"
#include "ReportButtons.h"
#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

constexpr const char* FIRST = "2027-01-01T10:00:00";
constexpr const char* NEXT_DAY = "2027-01-02T10:00:05";  // reminder 0 came due five seconds ago
constexpr const char* LINK = "'holdline://reminder?id=0'";
constexpr int FRAMES = AfterLoading(90);

class RemindersProgramTest : public ::testing::Test {
  protected:
    struct Result {
        JsonValue report;
        std::string log;
    };

    // One start in data folder `data` at local time `now`, playing `script`, with the extra arguments.
    Result Start(const std::string& data, const char* now, const std::string& extra,
                 const std::string& script = "", const std::string& program = HOLDLINE_BINARY) {
        const std::filesystem::path report = dir / (data + ".json"), log = dir / (data + ".log"),
                                    input = dir / (data + ".txt");
        std::ofstream(input) << script;
        const std::string command = program + " --headless --no-ads --frames " + std::to_string(FRAMES) +
                                    " --now " + now + " --data-dir " + (dir / data).string() + " --input " +
                                    input.string() + " --report " + report.string() + " " + extra + " > " +
                                    log.string() + " 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        Result r;
        const JsonParseResult parsed = Json::Parse(Files::ReadAllText(report).value_or(""));
        EXPECT_TRUE(parsed) << command;
        r.report = parsed.value;
        r.log = Files::ReadAllText(log).value_or("");
        return r;
    }
    static int Gems(const Result& r) { return r.report["wallet"]["gems"].AsInt().value_or(-1); }
    static int Count(const std::string& text, const std::string& piece) {
        int n = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
        return n;
    }

    TempFolder folder{"holdline-reminders-program"};
    const std::filesystem::path& dir = folder.path();
};

TEST_F(RemindersProgramTest, AReturnThroughTheReminderLinkPaysTheBonusOnce) {
    const Result first = Start("home", FIRST, "");
    EXPECT_EQ(first.report["launchedFromNotification"].AsBool(), false);
    EXPECT_TRUE(first.report["dialogs"].Items().empty());
    EXPECT_NE(first.log.find("STARTED FROM NOTIFICATION: False"), std::string::npos);
    const std::vector<JsonValue>& series = first.report["reminders"].Items();
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0]["id"].AsInt(), 0);
    EXPECT_EQ(series[0]["due"].Text(), "2027-01-02T10:00:00");
    EXPECT_EQ(series[2]["due"].Text(), "2027-01-04T10:00:00");
    EXPECT_EQ(series[0]["title"].Text(), "We miss you!");
    EXPECT_FALSE(series[0]["message"].Text().empty());
    const int gems = Gems(first);

    // Where the dialog's button is: the same return in a copy of the folder.
    std::filesystem::copy(dir / "home", dir / "probe", std::filesystem::copy_options::recursive);
    const Result probe = Start("probe", NEXT_DAY, LINK);
    ASSERT_TRUE(Has(probe.report["dialogs"], "reengagementBonusDialog")) << probe.log;
    const std::string press = Press(probe.report, "CollectBonusButton", AfterLoading(30));

    const Result back = Start("home", NEXT_DAY, LINK, press);
    EXPECT_EQ(back.report["launchedFromNotification"].AsBool(), true);
    EXPECT_NE(back.log.find("STARTED FROM NOTIFICATION: True"), std::string::npos);
    EXPECT_TRUE(back.report["dialogs"].Items().empty()) << "the press closed the dialog";
    EXPECT_EQ(Gems(back), gems + 5);
    EXPECT_EQ(Count(back.log, "Analytics event: Reengagement"), 1) << back.log;
    EXPECT_EQ(back.report["reminders"].Items()[0]["due"].Text(), "2027-01-03T10:00:05");

    // The same link at the same time again, and a normal start: no greeting, nothing paid.
    for (const std::string& extra : {std::string(LINK), std::string()}) {
        const Result again = Start("home", NEXT_DAY, extra, press);
        EXPECT_EQ(again.report["launchedFromNotification"].AsBool(), false) << extra;
        EXPECT_EQ(Gems(again), gems + 5) << extra;
    }
}

// A normal start is greeted too; a greeting the player quits from without closing it stays owed: the next
// start greets again and its close pays once, and the start after that greets nothing.
TEST_F(RemindersProgramTest, ANormalStartAfterAReminderCameDueIsGreetedAndAGreetingLeftOpenIsOwed) {
    const int gems = Gems(Start("home", FIRST, ""));
    const Result normal = Start("home", NEXT_DAY, "");
    EXPECT_EQ(normal.report["launchedFromNotification"].AsBool(), true);
    ASSERT_TRUE(Has(normal.report["dialogs"], "reengagementBonusDialog"));
    EXPECT_EQ(Gems(normal), gems) << "quit with the greeting open";

    const Result owed =
        Start("home", NEXT_DAY, "", Press(normal.report, "CollectBonusButton", AfterLoading(30)));
    EXPECT_TRUE(owed.report["dialogs"].Items().empty()) << owed.log;
    EXPECT_EQ(Gems(owed), gems + 5);
    const Result after = Start("home", NEXT_DAY, "");
    EXPECT_TRUE(after.report["dialogs"].Items().empty());
    EXPECT_EQ(Gems(after), gems + 5);
}

TEST_F(RemindersProgramTest, AnUnreadableReminderLinkIsOneLogLineAndANormalStart) {
    for (const char* link :
         {"'holdline://reminder?id=abc'", "holdline://reminder", "'holdline://reminder?id=1&id=2'"}) {
        const Result r = Start("bad", FIRST, link);
        EXPECT_EQ(r.report["state"].Text(), "GameIsRunning") << link;
        EXPECT_EQ(r.report["launchedFromNotification"].AsBool(), false) << link;
        EXPECT_EQ(r.report["challenge"]["received"].AsBool(), false) << link;
        EXPECT_EQ(Count(r.log, "The reminder link was not read"), 1) << r.log;
        EXPECT_EQ(Count(r.log, "launch link"), 0) << "the challenges never see it: " << r.log;
    }
}

// The installed desktop entry offers an action that starts the installed program with the reminder link.
TEST_F(RemindersProgramTest, TheDesktopEntrysActionStartsTheGameThroughTheReminderLink) {
    const std::filesystem::path prefix = dir / "prefix";
    ASSERT_EQ(std::system(("cmake --install " + std::string(HOLDLINE_BUILD_DIR) + " --prefix " +
                           prefix.string() + " > /dev/null")
                              .c_str()),
              0);
    const std::string entry = Files::ReadAllText(prefix / "share/applications/holdline.desktop").value_or("");
    EXPECT_NE(entry.find("\nActions=reminder;\n"), std::string::npos) << entry;
    const std::size_t section = entry.find("[Desktop Action reminder]");
    ASSERT_NE(section, std::string::npos) << entry;
    const std::size_t exec = entry.find("\nExec=", section);
    ASSERT_NE(exec, std::string::npos) << entry;
    const std::string line = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
    // The program, then the link in the entry's double quotes.
    const std::string program = (prefix / "bin/holdline").string();
    ASSERT_EQ(line, program + " \"holdline://reminder?id=0\"");
    Start("installed", FIRST, "", "", program);
    const Result back = Start("installed", NEXT_DAY, "'holdline://reminder?id=0'", "", program);
    EXPECT_EQ(back.report["launchedFromNotification"].AsBool(), true);
    EXPECT_TRUE(Has(back.report["dialogs"], "reengagementBonusDialog"));
}

}  // namespace
