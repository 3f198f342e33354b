// The ad layer through the program with an input script only: a crash, the continue dialog's video pressed
// where the report says it is, the house clip waited out, and the run going on; the consent form reached
// through the settings and its answer in the stored settings and the next launch's requests; the free-stuff
// button's clip paying the day's gems, then coins, over launches whose clock moves by days; and --no-ads
// switching the whole layer off.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "LoadingFrames.h"
#include "ProgramRun.h"
#include "ReportButtons.h"
#include "TempFolder.h"

namespace {

class AdsProgramTest : public ::testing::Test {
  protected:
    JsonValue Play(const std::string& name, int frames, const std::string& script,
                   const std::string& extra = "") {
        return run.Play(name, frames, script, extra);
    }
    // Holds the character up the line for a while, then drags it off to the side: a crash near frame 116.
    std::string CrashScript() {
        const JsonValue start = Play("start", AfterLoading(2), "");
        const int x = static_cast<int>(start["player"]["screenX"].AsFloat().value_or(0));
        const int y = static_cast<int>(start["player"]["screenY"].AsFloat().value_or(0));
        const auto at = [&](int dx) { return std::to_string(x + dx) + " " + std::to_string(y); };
        const auto f = [](int frame) { return std::to_string(AfterLoading(frame)); };
        std::string script = f(5) + " down " + at(0) + "\n";
        for (int n = 10; n <= 100; n += 10) script += f(n) + " move " + at(0) + "\n";
        return script + f(110) + " move " + at(120) + "\n" + f(115) + " move " + at(240) + "\n" + f(116) +
               " up\n";
    }

    // The stored settings entry of a run's data folder, as the save tool reads it ("" when there is none).
    std::string Stored(const std::string& data, const std::string& key) {
        std::string out;
        const std::string command = std::string(HOLDLINE_SAVE_TOOL) + " --data-dir " + run.DataFolder(data) +
                                    " prefs get " + key + " 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[128];
            while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        return out;
    }

    TempFolder temp{"holdline-ads-program"};
    ProgramRun run{temp.path(), "--seed 4 --fixed-dt 0.0166667"};
};

TEST_F(AdsProgramTest, ACrashContinuedByWatchingTheClipRunsOn) {
    std::string script = CrashScript();
    const JsonValue crashed = Play("crashed", AfterLoading(200), script);
    ASSERT_EQ(crashed["state"].Text(), "PlayerIsDead");
    ASSERT_TRUE(Has(crashed["dialogs"], "continueGameDialog"));
    EXPECT_EQ(crashed["ads"]["videoAvailable"].AsBool(), std::optional<bool>(true));
    EXPECT_EQ(crashed["ads"]["banner"].AsBool(), std::optional<bool>(true));
    script += Press(crashed, "ContinueWithVideo", AfterLoading(201));

    // Two seconds into the clip: it covers the screen, the banner is gone, the dialog waits.
    const JsonValue watching = Play("watching", AfterLoading(320), script);
    EXPECT_EQ(watching["ads"]["video"].AsBool(), std::optional<bool>(true));
    EXPECT_EQ(watching["ads"]["banner"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(watching["state"].Text(), "PlayerIsDead");

    // Past its five seconds: the reward continued the run; the next video waits out its pause.
    const JsonValue after = Play("after", AfterLoading(540), script);
    EXPECT_EQ(after["ads"]["video"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(after["ads"]["videoAvailable"].AsBool(), std::optional<bool>(false));
    EXPECT_FALSE(Has(after["dialogs"], "continueGameDialog"));
    EXPECT_FALSE(Has(after["dialogs"], "gameFinished"));
    EXPECT_EQ(after["state"].Text(), "GameIsRunning");
    EXPECT_EQ(after["ads"]["banner"].AsBool(), std::optional<bool>(true));
}

TEST_F(AdsProgramTest, ClosingTheClipEarlyEndsTheRunWithoutAContinue) {
    std::string script = CrashScript();
    const JsonValue crashed = Play("crashed", AfterLoading(200), script);
    ASSERT_TRUE(Has(crashed["dialogs"], "continueGameDialog"));
    script += Press(crashed, "ContinueWithVideo", AfterLoading(201));
    const JsonValue watching = Play("watching", AfterLoading(260), script);
    ASSERT_EQ(watching["ads"]["video"].AsBool(), std::optional<bool>(true));
    script += Press(watching, "AdVideoClose", AfterLoading(261));
    const JsonValue closed = Play("closed", AfterLoading(300), script);
    EXPECT_EQ(closed["ads"]["video"].AsBool(), std::optional<bool>(false));
    EXPECT_TRUE(Has(closed["dialogs"], "gameFinished"));
    EXPECT_EQ(closed["ads"]["banner"].AsBool(), std::optional<bool>(true));
}

TEST_F(AdsProgramTest, TheConsentFormsAnswerIsStoredAndSetsTheNextLaunchsRequests) {
    // Two seconds into the run: the banner is up and the menu's buttons are out.
    const JsonValue menu = Play("menu", AfterLoading(120), "");
    ASSERT_EQ(menu["ads"]["banner"].AsBool(), std::optional<bool>(true));
    EXPECT_TRUE(menu["ads"]["consent"].IsNull());
    EXPECT_EQ(menu["ads"]["npa"].Text(), "1") << "non-personalised until the player answers";
    struct Case {
        const char* answer;
        bool personalised;
        const char* stored;
        const char* npa;
    };
    for (const Case& c : std::vector<Case>{{"AdsConsentPersonalised", true, "1\n", "0"},
                                           {"AdsConsentNonPersonalised", false, "0\n", "1"}}) {
        SCOPED_TRACE(c.answer);
        const std::string p = c.answer;
        std::string script = Press(menu, "settingsButton", AfterLoading(121));
        const JsonValue settings = Play(p + "-settings", AfterLoading(150), script);
        ASSERT_TRUE(Has(settings["dialogs"], "settingsDialog"));
        script += Press(settings, "AdsPrivacySettings", AfterLoading(151));
        const JsonValue form = Play(p + "-form", AfterLoading(180), script);
        ASSERT_EQ(form["ads"]["consentForm"].AsBool(), std::optional<bool>(true));
        script += Press(form, c.answer, AfterLoading(181));
        const JsonValue answered = Play(p, AfterLoading(210), script);
        EXPECT_EQ(answered["ads"]["consentForm"].AsBool(), std::optional<bool>(false));
        EXPECT_EQ(answered["ads"]["consent"].AsBool(), std::optional<bool>(c.personalised));
        EXPECT_TRUE(Has(answered["dialogs"], "settingsDialog")) << "the settings stay open under the form";
        EXPECT_EQ(Stored(p, "AdsConsent"), c.stored);
        // The next launch in that data folder asks for its ads with the answer.
        const JsonValue next = run.Play(p + "-next", AfterLoading(30), "", "", p);
        EXPECT_GT(next["ads"]["requests"].AsInt().value_or(0), 0);
        EXPECT_EQ(next["ads"]["npa"].Text(), c.npa);
        EXPECT_EQ(next["ads"]["consent"].AsBool(), std::optional<bool>(c.personalised));
    }
}

TEST_F(AdsProgramTest, TheFreeStuffClipPaysTheDaysGemsThenCoinsAndNothingTwice) {
    const std::string first = "--now 2026-12-20T10:00:00";
    const JsonValue menu = Play("free-menu", AfterLoading(120), "", first);
    ASSERT_TRUE(Has(menu["menu"], "freeStuffButton"));
    EXPECT_EQ(menu["wallet"]["gems"].AsInt(), 5);
    EXPECT_EQ(menu["wallet"]["coins"].AsInt(), 0);
    const std::string press = Press(menu, "freeStuffButton", AfterLoading(121));

    // Two seconds into the clip nothing is paid yet; past its five seconds the day's 5 gems are.
    const JsonValue watching = Play("free-watching", AfterLoading(240), press, first);
    EXPECT_EQ(watching["ads"]["video"].AsBool(), std::optional<bool>(true));
    EXPECT_EQ(watching["wallet"]["gems"].AsInt(), 5);
    const JsonValue paid = Play("free-paid", AfterLoading(480), press, first);
    EXPECT_EQ(paid["ads"]["video"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(paid["wallet"]["gems"].AsInt(), 10);
    EXPECT_EQ(paid["wallet"]["coins"].AsInt(), 0);
    EXPECT_FALSE(Has(paid["menu"], "freeStuffButton")) << "in for the 20 seconds after a watched clip";

    // Launches over the days in one data folder, each watching the clip once; the clock moves between
    // them as a player might set it.
    struct Launch {
        const char* what;
        const char* now;
        int gems, coins;  // the wallet after the clip
    };
    const std::vector<Launch> launches = {
        {"the first of the day pays gems", "2026-12-20T10:00:00", 10, 0},
        {"later that day: coins", "2026-12-20T18:00:00", 10, 80},
        {"the clock set back three days: coins, not gems again", "2026-12-17T09:00:00", 10, 160},
        {"back to the same day: coins", "2026-12-20T20:00:00", 10, 240},
        {"the next day: gems", "2026-12-21T08:00:00", 15, 240},
        {"thirty days on: gems once", "2027-01-20T08:00:00", 20, 240},
        {"and the same day again: coins", "2027-01-20T09:00:00", 20, 320},
        // Gems taken under a clock a month ahead stay taken until the clock passes that day again: a clock
        // moved back and forth never pays them twice.
        {"the clock put a month back: coins", "2026-12-22T08:00:00", 20, 400},
        {"the day after that: still coins", "2026-12-23T08:00:00", 20, 480},
    };
    int n = 0;
    for (const Launch& l : launches) {
        SCOPED_TRACE(l.what);
        // A reminder that came due between two launches would greet this one with the welcome-back dialog,
        // which waits for an answer; this test is about the clip alone.
        std::filesystem::remove(std::filesystem::path(run.DataFolder("days")) / "reminders.json");
        const JsonValue after = run.Play("day" + std::to_string(++n), AfterLoading(480), press,
                                         std::string("--now ") + l.now, "days");
        EXPECT_EQ(after["ads"]["video"].AsBool(), std::optional<bool>(false));
        EXPECT_EQ(after["wallet"]["gems"].AsInt(), l.gems);
        EXPECT_EQ(after["wallet"]["coins"].AsInt(), l.coins);
    }
}

TEST_F(AdsProgramTest, NoAdsSwitchesTheWholeLayerOff) {
    const JsonValue off = Play("off", AfterLoading(120), "", "--no-ads");
    EXPECT_EQ(off["ads"]["banner"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(off["ads"]["videoAvailable"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(off["ads"]["disabled"].AsBool(), std::optional<bool>(true));
}

}  // namespace
