// The ad layer through the program with an input script only: a crash, the continue dialog's video pressed
// where the report says it is, the house clip waited out, and the run going on; and --no-ads switching the
// whole layer off.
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

TEST_F(AdsProgramTest, NoAdsSwitchesTheWholeLayerOff) {
    const JsonValue off = Play("off", AfterLoading(120), "", "--no-ads");
    EXPECT_EQ(off["ads"]["banner"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(off["ads"]["videoAvailable"].AsBool(), std::optional<bool>(false));
    EXPECT_EQ(off["ads"]["disabled"].AsBool(), std::optional<bool>(true));
}

}  // namespace
