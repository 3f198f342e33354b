// The reminder file's text: what it writes reads back, and an edited file with any fault is refused as a
// whole with every fault named.
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "notifications/ReminderFile.h"

namespace {

// The moment the series counts as scheduled, and the base that due times are counted from. The
// fault cases below spell it out as text, 2027-01-01T09:00:00Z, and the first due time as
// 2027-01-02T09:00:00Z, so changing this date means changing those strings too.
const DateTime AT = DateTime(2027, 1, 1, 9, 0, 0, DateTimeKind::Utc);

// Builds three reminders with ids 0 to 2, due one, two and three days after AT. The quotes in the
// title and the line break and umlaut in the message have to survive JSON escaping, and the colour
// 1, 2, 250, 255 comes out as #0102FAFF, the text that the colour faults search for.
ReminderSeries Series() {
    ReminderSeries s;
    s.scheduledAtUtc = AT;
    for (int id = 0; id < 3; ++id) {
        PendingReminder r;
        r.id = id;
        r.dueUtc = AT.AddDays(id + 1);
        r.title = "We \"miss\" you";
        r.message = "Zurück\nauf die Linie";
        r.colour = LrnColour{1, 2, 250, 255};
        s.reminders.push_back(r);
    }
    return s;
}

TEST(ReminderFileTest, WhatIsWrittenReadsBack) {
    const ReminderSeries written = Series();
    // The second argument stands for the current time. One day after AT is later than the
    // scheduling time, so the file does not count as written in the future.
    const ReminderFileResult read = ReminderFile::Read(ReminderFile::Compose(written), AT.AddDays(1));
    ASSERT_EQ(read.status, ReminderFileResult::Status::Read) << read.error;
    EXPECT_EQ(read.series.scheduledAtUtc, AT);
    // An assertion rather than an expectation, because the loop below indexes the list.
    ASSERT_EQ(read.series.reminders.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const PendingReminder& r = read.series.reminders[i];
        EXPECT_EQ(r.id, i);
        EXPECT_EQ(r.dueUtc, AT.AddDays(i + 1));
        EXPECT_EQ(r.title, "We \"miss\" you");
        EXPECT_EQ(r.message, "Zurück\nauf die Linie");
        EXPECT_EQ(r.colour, (LrnColour{1, 2, 250, 255}));
    }
    // A series without reminders is valid. Here the current time equals the scheduling time
    // exactly, which still reads: only a later scheduling time is refused.
    ReminderSeries empty;
    empty.scheduledAtUtc = AT;
    EXPECT_EQ(ReminderFile::Read(ReminderFile::Compose(empty), AT).status, ReminderFileResult::Status::Read);
}

TEST(ReminderFileTest, AFaultyFileIsRefusedNamingItsFaults) {
    const std::string good = ReminderFile::Compose(Series());
    // Edits the first occurrence only, so replacing a title that the three reminders share damages
    // reminder 0 alone. An empty text means the good file, while passing an edited text chains
    // several faults. If the searched piece is missing, the test fails with its name instead of
    // quietly reading an undamaged file.
    auto replaced = [&](const std::string& from, const std::string& to, std::string text = "") {
        if (text.empty()) text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The number in a fault is the reminder's place in the list, not its id: turning id 2 into 1
    // gives "reminder 2: id 1 comes twice", since the third entry repeats the second one's id.
    struct Case {
        std::string text;
        const char* fault;  // a piece of the error line
    } cases[] = {
        {"", "not JSON"},
        {good.substr(0, good.size() / 2), "not JSON"},
        {"[1,2]", "not a JSON object"},
        {"{}", "scheduledAt"},
        {R"({"scheduledAt":"2027-01-01T09:00:00Z"})", "\"reminders\" is not a list"},
        {R"({"scheduledAt":"2027-01-01T09:00:00Z","reminders":{}})", "\"reminders\" is not a list"},
        {R"({"scheduledAt":"2027-01-01T09:00:00Z","reminders":[7]})", "reminder 0 is not an object"},
        {replaced("\"scheduledAt\":\"2027-01-01T09:00:00Z\"", "\"scheduledAt\":\"2027-01-01 09:00\""),
         "scheduledAt"},
        {replaced("\"id\":0", "\"id\":-1"), "reminder 0: the id"},
        {replaced("\"id\":0", "\"id\":\"zero\""), "reminder 0: the id"},
        {replaced("\"id\":0", "\"id\":64"), "reminder 0: the id"},
        {replaced("\"id\":2", "\"id\":1"), "reminder 2: id 1 comes twice"},
        {replaced("\"dueUtc\":\"2027-01-02T09:00:00Z\"", "\"dueUtc\":\"2027-02-30T09:00:00Z\""),
         "reminder 0: \"dueUtc\""},
        {replaced("\"dueUtc\":\"2027-01-02T09:00:00Z\"", "\"dueUtc\":\"2027-01-02T09:00:00\""),
         "reminder 0: \"dueUtc\""},
        // Due before its series was scheduled: a negative delay.
        {replaced("\"dueUtc\":\"2027-01-02T09:00:00Z\"", "\"dueUtc\":\"2026-12-31T09:00:00Z\""),
         "reminder 0: due before"},
        {replaced("\"due\":\"2027-01-02T09:00:00\"", "\"due\":[]"), "reminder 0: \"due\""},
        {replaced("\"title\":\"We \\\"miss\\\" you\"", "\"title\":{\"a\":1}"), "reminder 0: \"title\""},
        {replaced("\"title\":\"We \\\"miss\\\" you\"", "\"title\":\"" + std::string(2000, 'x') + "\""),
         "reminder 0: \"title\" is longer"},
        {replaced("\"colour\":\"#0102FAFF\"", "\"colour\":\"red\""), "reminder 0: \"colour\""},
        {std::string(ReminderFile::MAX_BYTES + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        // Five days after AT lies past the scheduling time, so a refusal comes from the damage and
        // not from the clock.
        const ReminderFileResult read = ReminderFile::Read(c.text, AT.AddDays(5));
        // The cut keeps a failure message short, as one case is more than MAX_BYTES long.
        EXPECT_EQ(read.status, ReminderFileResult::Status::Damaged) << c.text.substr(0, 200);
        EXPECT_NE(read.error.find(c.fault), std::string::npos) << read.error;
        // Even with one bad reminder out of three, the two good ones must not be handed out.
        EXPECT_TRUE(read.series.reminders.empty());
    }
    // Every fault in one line.
    const ReminderFileResult two = ReminderFile::Read(
        replaced("\"id\":0", "\"id\":-5", replaced("#0102FAFF", "#zz02FAFF")), AT.AddDays(5));
    // Both faults sit in reminder 0, so a reader that stopped at its first fault would miss one of
    // these.
    EXPECT_NE(two.error.find("reminder 0: the id"), std::string::npos) << two.error;
    EXPECT_NE(two.error.find("reminder 0: \"colour\""), std::string::npos) << two.error;

    std::string many = R"({"scheduledAt":"2027-01-01T09:00:00Z","reminders":[)";
    // The loop runs to MAX_REMINDERS inclusive and so writes one entry too many.
    for (int i = 0; i <= ReminderFile::MAX_REMINDERS; ++i) many += std::string(i ? "," : "") + "{}";
    EXPECT_NE(ReminderFile::Read(many + "]}", AT).error.find("more than 64"), std::string::npos);
}

TEST(ReminderFileTest, ASeriesScheduledAfterNowTellsTheClockWasSetBack) {
    // The file itself is sound; one second before AT is enough to refuse it, with a status of its
    // own rather than Damaged.
    const ReminderFileResult read = ReminderFile::Read(ReminderFile::Compose(Series()), AT.AddSeconds(-1));
    EXPECT_EQ(read.status, ReminderFileResult::Status::WrittenLater);
    EXPECT_NE(read.error.find("the clock was set back"), std::string::npos) << read.error;
    EXPECT_TRUE(read.series.reminders.empty());
}

TEST(ReminderFileTest, TheLocalDueTimeFollowsTheZone) {
    // The offset is in seconds: 7200 turns 09:00 UTC into 11:00 local time. Local text carries no
    // Z, UTC text does.
    DateTime::SetClockForTests(AT.Ticks(), 2 * 3600);
    EXPECT_EQ(ReminderFile::LocalText(AT), "2027-01-01T11:00:00");
    EXPECT_EQ(ReminderFile::UtcText(AT), "2027-01-01T09:00:00Z");
    // The clock is shared by the whole process, so a test that sets it must put it back.
    DateTime::ResetClock();
}

}  // namespace
