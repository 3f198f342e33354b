// The loop of a run played through the program with an input script only: a press on the character, a
// crash, the continue dialog's give-up cross pressed where the report says it is, the end-of-run dialog,
// play again, and the next run running with the HUD at 0.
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
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

class LoopProgramTest : public ::testing::Test {
  protected:
    // Plays the script from a fresh data folder; the same script and seed give the same run every time,
    // so a longer script can press what a shorter run's report showed.
    JsonValue Play(const std::string& name, int frames, const std::string& script) {
        return run.Play(name, frames, script);
    }

    TempFolder temp{"holdline-loop-program"};
    ProgramRun run{temp.path(), "--seed 4 --fixed-dt 0.0166667"};
};

TEST_F(LoopProgramTest, CrashGiveUpAndPlayAgainWithAFingerOnly) {
    const JsonValue start = Play("start", AfterLoading(2), "");
    const int x = static_cast<int>(start["player"]["screenX"].AsFloat().value_or(0));
    const int y = static_cast<int>(start["player"]["screenY"].AsFloat().value_or(0));
    const auto at = [&](int dx, int dy) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
    // Hold the character up the line for a while, then drag it far off to the side.
    const auto f = [](int frame) { return std::to_string(AfterLoading(frame)); };
    std::string script = f(5) + " down " + at(0, 0) + "\n";
    for (int n = 10; n <= 100; n += 10) script += f(n) + " move " + at(0, 0) + "\n";
    script +=
        f(110) + " move " + at(120, 0) + "\n" + f(115) + " move " + at(240, 0) + "\n" + f(116) + " up\n";

    const JsonValue crashed = Play("crashed", AfterLoading(200), script);
    ASSERT_EQ(crashed["state"].Text(), "PlayerIsDead");
    ASSERT_TRUE(Has(crashed["dialogs"], "continueGameDialog"));
    EXPECT_EQ(crashed["isDialogVisible"].AsBool(), std::optional<bool>(true));
    script += Press(crashed, "continueGameDialogClose", AfterLoading(201));

    const JsonValue finished = Play("finished", AfterLoading(260), script);
    ASSERT_TRUE(Has(finished["dialogs"], "gameFinished"));
    EXPECT_FALSE(Has(finished["dialogs"], "continueGameDialog"));
    script += Press(finished, "PlayAgain", AfterLoading(261));

    const JsonValue again = Play("again", AfterLoading(280), script);
    EXPECT_EQ(again["state"].Text(), "GameIsRunning");
    EXPECT_EQ(again["dialogs"].Size(), 0u);
    EXPECT_EQ(again["hud"]["scoreText"].Text(), "0");
    EXPECT_FALSE(again["isDialogVisible"].AsBool().value_or(true));
    EXPECT_EQ(again["distance"].AsFloat().value_or(-1), 0.0f);
}

}  // namespace
