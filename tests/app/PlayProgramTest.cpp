// Plays the built holdline program headless with input scripts: the press that starts a run, the press that
// misses, the drag off the line, and the same script giving the same run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "LoadingFrames.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

class PlayProgramTest : public ::testing::Test {
  protected:
    static constexpr int PRESS_FRAME = AfterLoading(5);

    // Runs the program headless and returns the report's text ("" on failure). The data folder is the run's
    // own unless `data` names one that several runs share.
    std::string Play(const std::string& name, int frames, const std::string& script,
                     const std::string& extra = "--seed 4 --fixed-dt 0.0166667",
                     const std::string& data = "") {
        return run.PlayText(name, frames, script, extra, data);
    }
    static JsonValue Parse(const std::string& text) { return ProgramRun::Parse(text); }
    // The character's window position before anything moved it, from the report of a two-frame run.
    void FindPlayer() {
        JsonValue report = Parse(Play("find", AfterLoading(1), ""));
        x = report["player"]["screenX"].AsFloat().value_or(-1);
        y = report["player"]["screenY"].AsFloat().value_or(-1);
        ASSERT_GT(x, 0);
        ASSERT_GT(y, 0);
    }
    std::string At(float dx) const {
        return std::to_string(static_cast<int>(x + dx)) + " " + std::to_string(static_cast<int>(y));
    }

    TempFolder temp{"holdline-play"};
    ProgramRun run{temp.path(), ""};
    float x = -1, y = -1;
};

TEST_F(PlayProgramTest, APressOnTheCharacterHeldFor200FramesRunsTheTrack) {
    FindPlayer();
    JsonValue report = Parse(
        Play("hold", PRESS_FRAME + 200, std::to_string(PRESS_FRAME) + " down " + At(0) + "\n", "--seed 6"));
    EXPECT_EQ(report["state"].Text(), "GameIsRunning");
    EXPECT_GT(report["distance"].AsFloat().value_or(0), 0.0f);
    EXPECT_GT(report["score"].AsFloat().value_or(0), 0.0f);
    EXPECT_EQ(report["player"]["isMoving"].AsBool(), true);
    EXPECT_EQ(report["player"]["isDead"].AsBool(), false);
    EXPECT_EQ(report["wallet"]["gems"].AsInt(), 5) << "a first start's wallet";
    EXPECT_TRUE(report["powerUps"].IsObject());
    EXPECT_EQ(report["missions"]["set"].AsInt(), 0);
    EXPECT_EQ(report["missions"]["missions"].Items().size(), 3u);
}

TEST_F(PlayProgramTest, APress120PixelsBesideTheCharacterDoesNotStartTheRun) {
    FindPlayer();
    JsonValue report =
        Parse(Play("beside", PRESS_FRAME + 200, std::to_string(PRESS_FRAME) + " down " + At(120) + "\n"));
    EXPECT_EQ(report["distance"].AsFloat(), 0.0f);
    EXPECT_EQ(report["player"]["isMoving"].AsBool(), false);
}

TEST_F(PlayProgramTest, DraggingTheCharacter200PixelsSidewaysLeavesTheLine) {
    FindPlayer();
    std::string script = std::to_string(PRESS_FRAME) + " down " + At(0) + "\n";
    for (int i = 1; i <= 20; ++i) script += std::to_string(PRESS_FRAME + i) + " move " + At(10.0f * i) + "\n";
    JsonValue report = Parse(Play("drag", PRESS_FRAME + 60, script));
    EXPECT_EQ(report["state"].Text(), "PlayerIsDead");
    EXPECT_EQ(report["player"]["isDead"].AsBool(), true);
    EXPECT_EQ(report["player"]["isMoving"].AsBool(), false);
}

TEST_F(PlayProgramTest, TheSameSeedStepAndScriptGiveTheSameRun) {
    FindPlayer();
    const auto f = [](int frame) { return std::to_string(AfterLoading(frame)); };
    const std::string script = f(5) + " down " + At(0) + "\n" + f(100) + " move " + At(12) + "\n" + f(140) +
                               " move " + At(-10) + "\n" + f(150) + " up\n" + f(170) + " down " + At(-10) +
                               "\n" + f(200) + " move " + At(0) + "\n";
    const std::string extra = "--seed 77 --fixed-dt 0.02";
    const std::string first = Play("first", AfterLoading(260), script, extra);
    const std::string second = Play("second", AfterLoading(260), script, extra);
    ASSERT_FALSE(first.empty());
    // Each fresh data folder is a new player with a random id and name, which the last run's link carries;
    // the reminders' due times follow the clock at the start.
    const JsonValue a = Parse(first), b = Parse(second);
    ASSERT_EQ(a.Members().size(), b.Members().size());
    for (std::size_t i = 0; i < a.Members().size(); ++i) {
        const std::string& key = a.Members()[i].key;
        EXPECT_EQ(key, b.Members()[i].key);
        if (key != "userId" && key != "nickname" && key != "lastLink" && key != "reminders") {
            EXPECT_EQ(CompactText(a.Members()[i].value), CompactText(b.Members()[i].value)) << key;
        }
    }
    EXPECT_GT(a["distance"].AsFloat().value_or(0), 0.0f);
}

}  // namespace

TEST_F(PlayProgramTest, TheWalletAndTheLevelSurviveARestart) {
    FindPlayer();
    const std::string fixed = "--seed 4 --fixed-dt 0.0166667";
    // 15 gems from the developer key, the next level, then a drag off the line: the crash saves the wallet.
    const std::string script = std::to_string(PRESS_FRAME) + " key g\n" + std::to_string(PRESS_FRAME) +
                               " key l\n" + std::to_string(PRESS_FRAME + 1) + " down " + At(0) + "\n" +
                               std::to_string(PRESS_FRAME + 20) + " move " + At(200) + "\n";
    JsonValue first = Parse(Play("first", PRESS_FRAME + 80, script, fixed, "shared"));
    EXPECT_EQ(first["state"].Text(), "PlayerIsDead");
    EXPECT_EQ(first["wallet"]["gems"].AsInt(), 20);
    JsonValue second = Parse(Play("second", AfterLoading(2), "", fixed, "shared"));
    EXPECT_EQ(second["wallet"]["gems"].AsInt(), 20);
    EXPECT_EQ(second["level"].AsInt(), 7);
    JsonValue fresh = Parse(Play("fresh", AfterLoading(2), "", fixed));
    EXPECT_EQ(fresh["level"].AsInt(), 6);
}

// A press in the run's first frame after the loading screen starts the run (a press that the loading
// screen took does not).
TEST_F(PlayProgramTest, APressInTheFirstFrameStartsTheRunToo) {
    FindPlayer();
    JsonValue report = Parse(
        Play("first-frame", AfterLoading(100), std::to_string(AfterLoading(1)) + " down " + At(0) + "\n"));
    EXPECT_GT(report["distance"].AsFloat().value_or(0), 1.0f);
    EXPECT_EQ(report["player"]["isMoving"].AsBool(), true);
}

// A player who switches away while holding the character finds the run paused, not lost unseen.
TEST_F(PlayProgramTest, LeavingTheWindowWhileHoldingPausesTheRun) {
    FindPlayer();
    for (const char* leave : {"focus-lost", "minimised", "background"}) {
        SCOPED_TRACE(leave);
        const std::string script = std::to_string(PRESS_FRAME) + " down " + At(0) + "\n" +
                                   std::to_string(AfterLoading(60)) + " app " + leave + "\n";
        JsonValue atLeave = Parse(Play(std::string(leave) + "-at", AfterLoading(60), script));
        JsonValue later = Parse(Play(std::string(leave) + "-later", AfterLoading(240), script));
        EXPECT_GT(atLeave["distance"].AsFloat().value_or(0), 0.5f) << "the run was moving";
        EXPECT_EQ(later["state"].Text(), "GameIsRunning");
        EXPECT_EQ(later["player"]["isMoving"].AsBool(), false);
        EXPECT_NEAR(later["distance"].AsFloat().value_or(-1), atLeave["distance"].AsFloat().value_or(-2),
                    0.05f);
    }
}

TEST_F(PlayProgramTest, TheLanguageOptionChoosesTheTexts) {
    struct Case {
        const char* lang;
        const char* expected;
    };
    for (Case c : {Case{"en", "en"}, Case{"de", "de"}}) {
        JsonValue report = Parse(Play(std::string("lang-") + c.lang, 2, "", std::string("--lang ") + c.lang));
        EXPECT_EQ(report["lang"].Text(), c.expected);
    }
}

TEST(PlayProgramDataFolder, WithoutAnyDataFolderTheProgramSaysSoAndStops) {
    // No home and no XDG folder: SDL has no per-user folder to offer, and nothing could be kept.
    const std::string command =
        "env -u HOME -u XDG_DATA_HOME " + std::string(HOLDLINE_BINARY) + " --headless --frames 1 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    const int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << output;
    EXPECT_NE(output.find("--data-dir"), std::string::npos) << output;
}
