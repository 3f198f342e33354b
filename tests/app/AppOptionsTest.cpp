/*
 * Feeds argument lists, without a program name, to the command-line parser and checks the result,
 * which carries either filled options or an error text. One test covers accepted values and the
 * defaults of an empty command line; the other covers refusals and the wording that explains them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

// Values are given both as a separate argument and after an equals sign, since both forms must
// work. The seed is the largest unsigned 64-bit number, 2^64 - 1, which would not survive a detour
// through a signed or floating-point type.
TEST(AppOptionsTest, EveryOptionIsRead) {
    OptionsResult r =
        ParseAppOptions({"--headless", "--frames", "60", "--fixed-dt=0.02", "--seed", "18446744073709551615",
                         "--data-dir", "/tmp/hl", "--size", "800x600", "--lang", "de", "--screenshot",
                         "a.png", "--input=in.txt", "--report", "r.json"});
    ASSERT_TRUE(r.ok()) << r.error;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.dataDir, "/tmp/hl");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.lang, "de");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.reportPath, "r.json");
    EXPECT_FALSE(o.now.has_value());
    OptionsResult now = ParseAppOptions({"--now", "2026-12-24T09:30:00"});
    ASSERT_TRUE(now.ok()) << now.error;
    ASSERT_TRUE(now.options.now.has_value());
    EXPECT_EQ(*now.options.now, DateTime(2026, 12, 24, 9, 30, 0));
    EXPECT_FALSE(o.help);

    // An empty command line is valid. Its frame count of 0 means that no count was given, which is
    // why an explicit "--frames 0" is refused in the next test.
    OptionsResult none = ParseAppOptions({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.options.width, 540);
    EXPECT_EQ(none.options.height, 960);
    EXPECT_EQ(none.options.frames, 0);
    EXPECT_FALSE(none.options.seed.has_value());
    EXPECT_TRUE(ParseAppOptions({"--help"}).options.help);
    EXPECT_FALSE(none.options.demo);
    EXPECT_TRUE(ParseAppOptions({"--demo"}).options.demo);
}

TEST(AppOptionsTest, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;  // a fragment of the error
    };
    // Many rows sit just past a limit: the seed ending in 616 is one above the largest allowed,
    // and 30 February has the right form but is no real day. An empty value after an equals sign
    // is told apart from a missing one, and a switch refuses any value.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option --fly"},
        {{"frames"}, "unknown option frames"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "from 1 to 1000000000"},
        {{"--frames", "-3"}, "from 1 to 1000000000"},
        {{"--frames", "12x"}, "(got \"12x\")"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds above 0"},
        {{"--fixed-dt", "2"}, "at most 1"},
        {{"--fixed-dt", "abc"}, "--fixed-dt"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "from 64 to 8192"},
        {{"--size", "540x960x3"}, "--size"},
        {{"--lang", "fr"}, "en or de"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--report"}, "--report needs a value"},
        {{"--now", "2026-12-24"}, "--now needs a local date and time YYYY-MM-DDTHH:MM:SS"},
        {{"--now", "2026-02-30T10:00:00"}, "(got \"2026-02-30T10:00:00\")"},
        {{"--dialog", "dialogs"}, "--dialog needs the name of a dialog"},
    };
    for (const Case& c : cases) {
        OptionsResult r = ParseAppOptions(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        // Only a fragment has to match, so the rest of a message can be reworded without touching
        // the table.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << "got: " << r.error;
    }
}

}  // namespace
