// The desktop reminders over a real data folder and a fixed clock: each start replaces the series, reminders
// that came due count as shown and make the start a return through a reminder, the reminder link counts
// only for a reminder that came due, and an edited file never stops a start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshGlobals.h"
#include "TempFolder.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "notifications/LrnMediatorDesktop.h"
#include "notifications/ReminderFile.h"
#include "notifications/ReminderLink.h"

namespace {

const DateTime T0 = DateTime(2027, 3, 1, 8, 0, 0, DateTimeKind::Utc);
constexpr std::int64_t SECOND = DateTime::TICKS_PER_SECOND;
constexpr std::int64_t DAY = DateTime::TICKS_PER_DAY;

struct StartResult {
    bool launched = false;
    std::vector<int> shown;
    std::vector<PendingReminder> pending;
};

class LrnMediatorDesktopTest : public ::testing::Test {
  protected:
    LrnMediatorDesktopTest() {
        Debug::Capture();
        DateTime::SetClockForTests(T0.Ticks());
    }
    ~LrnMediatorDesktopTest() override { DateTime::ResetClock(); }

    // One start of the game at T0 + offset: a fresh mediator, the series replaced, the launch question.
    StartResult Start(std::int64_t offset, const LrnNotificationConfiguration& config = {},
                      std::optional<std::string> link = std::nullopt) {
        DateTime::SetClockForTests(T0.Ticks() + offset);
        LrnMediatorDesktop mediator(folder.path(), std::move(link));
        mediator.Reschedule(config);
        StartResult r;
        r.launched = mediator.WasLaunchedByNotification();
        r.shown = mediator.ShownAtThisStart();
        r.pending = mediator.Pending();
        return r;
    }
    std::filesystem::path File() const { return folder.path() / ReminderFile::FILE_NAME; }
    std::string Stored() const { return Files::ReadAllText(File()).value_or(""); }
    int DamagedCopies() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            n += entry.path().filename().string().starts_with("reminders.json.damaged-");
        return n;
    }
    static int ErrorLines() {
        int n = 0;
        for (const LogLine& line : Debug::Lines()) n += line.error;
        return n;
    }
    static std::vector<std::int64_t> DueOffsets(const std::vector<PendingReminder>& pending) {
        std::vector<std::int64_t> out;
        for (const PendingReminder& r : pending) out.push_back(r.dueUtc.Ticks() - T0.Ticks());
        return out;
    }

    FreshGlobals fresh;
    TempFolder folder{"holdline-reminders"};
};

TEST_F(LrnMediatorDesktopTest, TwoStartsWithinTheFirstDelayLeaveOnlyTheSecondSeries) {
    const StartResult first = Start(0);
    EXPECT_EQ(DueOffsets(first.pending), (std::vector<std::int64_t>{10 * SECOND, 70 * SECOND, 130 * SECOND}));
    const StartResult second = Start(5 * SECOND);
    EXPECT_FALSE(second.launched);
    EXPECT_TRUE(second.shown.empty());
    EXPECT_EQ(DueOffsets(second.pending),
              (std::vector<std::int64_t>{15 * SECOND, 75 * SECOND, 135 * SECOND}));
    // The file holds exactly that series, with the texts and colour of the configuration.
    const ReminderFileResult stored = ReminderFile::Read(Stored(), T0.AddSeconds(5));
    ASSERT_EQ(stored.status, ReminderFileResult::Status::Read) << stored.error;
    EXPECT_EQ(DueOffsets(stored.series.reminders), DueOffsets(second.pending));
    EXPECT_EQ(stored.series.reminders[0].title, "Title");
    EXPECT_EQ(stored.series.reminders[0].message, "Message text");
    EXPECT_EQ(stored.series.reminders[0].colour, (LrnColour{255, 68, 68, 255}));
    EXPECT_EQ(ErrorLines(), 0);
}

// Reminders whose due time passed before a start count as shown: the start is a return through a reminder,
// whatever link it came with, and they are cleared so that no later start counts them again.
TEST_F(LrnMediatorDesktopTest, AStartAfterRemindersCameDueCountsAsFromAReminder) {
    const LrnNotificationConfiguration desktop = LrnNotificationConfiguration::ForDesktop();
    struct Case {
        std::int64_t after;  // since the previous start
        std::vector<int> shown;
    } cases[] = {
        {DAY - SECOND, {}},
        {DAY, {0}},
        {2 * DAY + 5 * SECOND, {0, 1}},
        {10 * DAY, {0, 1, 2}},  // the clock set days ahead: one return, not three
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File());
        Start(0, desktop);
        const StartResult r = Start(c.after, desktop);
        EXPECT_EQ(r.shown, c.shown) << c.after / SECOND;
        EXPECT_EQ(r.launched, !c.shown.empty()) << c.after / SECOND;
        // The same moment again finds nothing due: the bonus comes once.
        const StartResult again = Start(c.after, desktop);
        EXPECT_FALSE(again.launched) << c.after / SECOND;
        EXPECT_TRUE(again.shown.empty());
        EXPECT_EQ(DueOffsets(again.pending).front(), c.after + DAY);
    }
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(LrnMediatorDesktopTest, RepeatCountZeroSchedulesNothingButStillClearsTheShown) {
    Start(0);
    LrnNotificationConfiguration none;
    none.RepeatCount = 0;
    const StartResult r = Start(100 * SECOND, none);
    EXPECT_EQ(r.shown, (std::vector<int>{0, 1}));
    EXPECT_TRUE(r.launched);
    EXPECT_TRUE(r.pending.empty()) << "reminder 2, not due yet, is cancelled with its series";
    EXPECT_NE(Stored().find("\"reminders\":[]"), std::string::npos) << Stored();
}

// The link the desktop entry launches counts only for a reminder that came due; at any other time it is a
// way to start the game, paying nothing.
TEST_F(LrnMediatorDesktopTest, TheReminderLinkCountsOnlyForAReminderThatCameDue) {
    const LrnNotificationConfiguration desktop = LrnNotificationConfiguration::ForDesktop();
    struct Case {
        bool earlierStart;
        std::int64_t after;
        const char* link;
        bool launched;
        const char* log;  // a piece of the line it leaves, or ""
    } cases[] = {
        {true, DAY + SECOND, "holdline://reminder?id=0", true, "1 reminder(s) had come due"},
        {true, 3 * DAY, "holdline://reminder?id=2", true, "3 reminder(s) had come due"},
        // Reminder 2 is not due, but reminder 0 was shown: the tray decides, whatever the link says.
        {true, DAY + SECOND, "holdline://reminder?id=2", true, "1 reminder(s) had come due"},
        {true, SECOND, "holdline://reminder?id=0", false, "which has not come due"},
        {false, 0, "holdline://reminder?id=0", false, "which has not come due"},
        {true, SECOND, "holdline://reminder?id=x", false, "The reminder link was not read"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File());
        if (c.earlierStart) Start(0, desktop);
        Debug::Capture();
        const StartResult r = Start(c.after, desktop, std::string(c.link));
        EXPECT_EQ(r.launched, c.launched) << c.link << " after " << c.after / SECOND;
        EXPECT_TRUE(Debug::Contains(c.log)) << c.link;
        EXPECT_EQ(ErrorLines(), std::string(c.log).starts_with("The reminder link") ? 1 : 0) << c.link;
    }
}

// Unschedule cancels the ids it is given and clears the shown; the next start replaces whatever is left.
TEST_F(LrnMediatorDesktopTest, UnscheduleCancelsTheGivenIdsAndAStartReplacesTheRest) {
    LrnNotificationConfiguration five;
    five.RepeatCount = 5;
    Start(0, five);  // due at 10, 70, 130, 190, 250 s
    DateTime::SetClockForTests(T0.Ticks() + 80 * SECOND);
    LrnMediatorDesktop mediator(folder.path(), std::nullopt);
    mediator.Unschedule(3);
    EXPECT_EQ(mediator.ShownAtThisStart(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(mediator.WasLaunchedByNotification());
    ASSERT_EQ(mediator.Pending().size(), 2u);
    EXPECT_EQ(mediator.Pending()[0].id, 3);
    EXPECT_EQ(mediator.Pending()[1].id, 4);
    const StartResult next = Start(200 * SECOND);  // id 3 came due at 190 s; id 4 goes with the old series
    EXPECT_EQ(next.shown, (std::vector<int>{3}));
    EXPECT_EQ(DueOffsets(next.pending),
              (std::vector<std::int64_t>{210 * SECOND, 270 * SECOND, 330 * SECOND}));
}

TEST_F(LrnMediatorDesktopTest, DueTimesAreKeptInUtcAndShownInLocalTime) {
    DateTime::SetClockForTests(T0.Ticks(), -5 * 3600);
    LrnMediatorDesktop mediator(folder.path(), std::nullopt);
    mediator.Reschedule(LrnNotificationConfiguration::ForDesktop());
    EXPECT_NE(Stored().find(R"("due":"2027-03-02T03:00:00","dueUtc":"2027-03-02T08:00:00Z")"),
              std::string::npos)
        << Stored();
    // The zone changes (the player travels): what counts is the UTC time.
    DateTime::SetClockForTests(T0.Ticks() + DAY - SECOND, 9 * 3600);
    LrnMediatorDesktop later(folder.path(), std::nullopt);
    later.Reschedule(LrnNotificationConfiguration::ForDesktop());
    EXPECT_FALSE(later.WasLaunchedByNotification());
}

// An edited or broken file: one error line, the file kept aside, a fresh series, and no reminder counted.
TEST_F(LrnMediatorDesktopTest, AnUnreadableFileIsMovedAsideAndANewSeriesWritten) {
    const std::string cases[] = {
        "garbage",
        R"({"scheduledAt":"2027-03-01T07:00:00Z","reminders":[{"id":-3,"due":"2027-03-01T07:00:10",)"
        R"("dueUtc":"2027-03-01T07:00:10Z","colour":"#FF4444FF"}]})",
        R"({"scheduledAt":"2027-03-01T07:00:00Z"})",
        std::string(ReminderFile::MAX_BYTES + 10, '{'),
    };
    int copies = 0;
    for (const std::string& text : cases) {
        ASSERT_TRUE(Files::WriteAllText(File(), text));
        Debug::Capture();
        const StartResult r = Start(SECOND);
        EXPECT_FALSE(r.launched) << text.substr(0, 80);
        EXPECT_EQ(r.pending.size(), 3u);
        EXPECT_EQ(ErrorLines(), 1) << text.substr(0, 80);
        EXPECT_EQ(DamagedCopies(), ++copies) << text.substr(0, 80);
        EXPECT_EQ(ReminderFile::Read(Stored(), T0.AddSeconds(1)).status, ReminderFileResult::Status::Read);
    }
}

// The clock set back below the last start: the sound file is not kept aside, its reminders are dropped with
// one error line, and the new series runs from the earlier now; set forward again, that series pays once.
TEST_F(LrnMediatorDesktopTest, AClockSetBackDropsTheSeriesWithOneErrorLine) {
    Start(5 * DAY);
    Debug::Capture();
    const StartResult back = Start(0);
    EXPECT_FALSE(back.launched);
    EXPECT_EQ(DueOffsets(back.pending), (std::vector<std::int64_t>{10 * SECOND, 70 * SECOND, 130 * SECOND}));
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(Debug::Contains("the clock was set back"));
    EXPECT_EQ(DamagedCopies(), 0);
    const StartResult forward = Start(5 * DAY + 5 * SECOND);
    EXPECT_EQ(forward.shown, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(Start(5 * DAY + 6 * SECOND).launched);
}

TEST_F(LrnMediatorDesktopTest, WithoutAFolderTheSeriesIsKeptInMemory) {
    LrnMediatorDesktop mediator("", std::nullopt);
    mediator.Reschedule({});
    EXPECT_EQ(mediator.Pending().size(), 3u);
    DateTime::SetClockForTests(T0.Ticks() + 11 * SECOND);
    mediator.Unschedule(0);
    EXPECT_EQ(mediator.ShownAtThisStart(), std::vector<int>{0});
    EXPECT_EQ(mediator.Pending().size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
