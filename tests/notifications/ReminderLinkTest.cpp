// The reminder link: which holdline:// links belong to the reminders, and which of them are read.
#include <gtest/gtest.h>

#include <string>

#include "app/AppOptions.h"
#include "notifications/ReminderLink.h"

namespace {

// Ids run up to four digits: 9999 reads and 10000 does not. 00001 is refused although its value is
// 1, so the value alone does not decide. Capitals in the scheme, a slash before the query, a
// fragment and other keys do no harm, but a second id does.
TEST(ReminderLinkTest, ReadsTheIdOrSaysWhyNot) {
    struct Case {
        const char* link;
        int id;  // -1: refused
    } cases[] = {
        {"holdline://reminder?id=0", 0},       {"holdline://reminder/?id=2", 2},
        {"HOLDLINE://reminder?id=7#top", 7},   {"holdline://reminder?from=desk&id=12", 12},
        {"holdline://reminder?id=9999", 9999}, {"holdline://reminder?id=10000", -1},
        {"holdline://reminder?id=00001", -1},  {"holdline://reminder?id=-1", -1},
        {"holdline://reminder?id=+1", -1},     {"holdline://reminder?id= 1", -1},
        {"holdline://reminder?id=1x", -1},     {"holdline://reminder?id=", -1},
        {"holdline://reminder?id", -1},        {"holdline://reminder?id=1&id=2", -1},
        {"holdline://reminder", -1},           {"holdline://reminder?", -1},
        {"holdline://challenge?id=1", -1},
    };
    for (const Case& c : cases) {
        const ReminderLinkResult read = ReminderLink::Read(c.link);
        // Valid ids start at 0, so the sign of the expected id also tells whether the link should
        // read.
        EXPECT_EQ(read.ok, c.id >= 0) << c.link;
        if (c.id >= 0)
            EXPECT_EQ(read.id, c.id) << c.link;
        else
            EXPECT_FALSE(read.error.empty()) << c.link;
    }
    // The id is good and extra keys are allowed, so it is the 300 characters of padding that get
    // this link refused.
    EXPECT_FALSE(ReminderLink::Read("holdline://reminder?id=1&pad=" + std::string(300, 'a')).ok);
    EXPECT_EQ(ReminderLink::Read(ReminderLink::Compose(3)).id, 3);
}

// A reminder's link, from --link or bare, goes to the reminders and never reaches the challenges, which keep
// every other holdline:// link (even a broken one, which they refuse themselves).
TEST(ReminderLinkTest, TheCommandLineRoutesReminderLinksApartFromChallengeLinks) {
    struct Case {
        std::vector<std::string> args;
        const char* challenge;  // nullptr: none
        const char* reminder;
    } cases[] = {
        {{"holdline://reminder?id=0"}, nullptr, "holdline://reminder?id=0"},
        {{"--link", "holdline://reminder?id=1"}, nullptr, "holdline://reminder?id=1"},
        {{"--link=Holdline://reminder/"}, nullptr, "Holdline://reminder/"},
        {{"holdline://challenge?game=e30"}, "holdline://challenge?game=e30", nullptr},
        {{"holdline://reminders?id=0"}, "holdline://reminders?id=0", nullptr},
        {{"holdline://nothing"}, "holdline://nothing", nullptr},
        {{"--frames", "5"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const OptionsResult parsed = ParseAppOptions(c.args);
        // A link that cannot be read later must not make the command line itself fail.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // No link in the table is "-", so the dash stands for an absent option on both sides, and
        // a link sent to the wrong side fails one of the two comparisons.
        EXPECT_EQ(parsed.options.link.value_or("-"), c.challenge ? c.challenge : "-") << c.args[0];
        EXPECT_EQ(parsed.options.reminderLink.value_or("-"), c.reminder ? c.reminder : "-") << c.args[0];
    }
}

}  // namespace
