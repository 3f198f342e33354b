// The menu through the program with an input script only: the loading screen shows and ends, a press on
// the settings button where the report puts it opens the settings, a press on the music switch turns the
// music off, and the stored profile says so after the program ended.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "LoadingFrames.h"
#include "ProgramRun.h"
#include "ReportButtons.h"
#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

class MenuProgramTest : public ::testing::Test {
  protected:
    static std::string Output(const std::string& command) {
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        return out;
    }
    JsonValue Play(const std::string& name, int frames, const std::string& script) {
        return run.Play(name, frames, script);
    }

    TempFolder folder{"holdline-menu"};
    ProgramRun run{folder.path(), ""};
};

TEST_F(MenuProgramTest, TheLoadingScreenEndsAndTheSettingsSwitchTurnsTheMusicOffForGood) {
    const JsonValue loading = Play("loading", 30, "");
    EXPECT_EQ(loading["loading"].AsBool(), true);
    EXPECT_EQ(loading["state"].Text(), "InMainMenu");
    EXPECT_EQ(loading["buttons"].Size(), 0u) << "nothing to press while it loads";

    const JsonValue menu = Play("menu", AfterLoading(40), "");
    EXPECT_EQ(menu["loading"].AsBool(), false);
    EXPECT_EQ(menu["state"].Text(), "GameIsRunning");
    EXPECT_TRUE(Has(menu["menu"], "settingsButton"));
    EXPECT_TRUE(Has(menu["menu"], "missionsButton"));
    EXPECT_EQ(menu["dropDown"]["waiting"].AsInt(), 0);

    std::string script = Press(menu, "settingsButton", AfterLoading(40));
    const JsonValue settings = Play("settings", AfterLoading(60), script);
    ASSERT_TRUE(Has(settings["dialogs"], "settingsDialog"));
    EXPECT_EQ(settings["menu"].Size(), 0u) << "the menu is in while a dialog is up";

    script += Press(settings, "MusicSwitchOn", AfterLoading(60));
    const std::string name = "settings";
    const JsonValue off = Play(name, AfterLoading(80), script);
    bool switchedOff = false;
    for (const JsonValue& button : off["buttons"].Items())
        switchedOff |= button["name"].Text() == "MusicSwitchOff";
    EXPECT_TRUE(switchedOff);
    const std::string stored = Output(std::string(HOLDLINE_SAVE_TOOL) + " --data-dir " +
                                      run.DataFolder(name) + " prefs get music_on");
    EXPECT_EQ(stored, "0\n");
}

// A finger needs 144 canvas units, 72 window pixels at the default 540 x 960, on every control of the menu
// and of the dialogs its buttons open (the store's boosts tab with upgrades the player can pay), with the
// banner showing.
TEST_F(MenuProgramTest, EveryControlOfTheMenuAndItsDialogsIsBigEnoughForAFinger) {
    constexpr float LEAST = 72;
    auto checkButtons = [&](const JsonValue& report, const std::string& screen) {
        ASSERT_GT(report["buttons"].Size(), 1u) << screen;
        for (const JsonValue& button : report["buttons"].Items()) {
            const std::vector<JsonValue>& r = button["rect"].Items();
            ASSERT_EQ(r.size(), 4u);
            EXPECT_GE(r[2].AsFloat().value_or(0), LEAST) << screen << ": " << button["name"].Text();
            EXPECT_GE(r[3].AsFloat().value_or(0), LEAST) << screen << ": " << button["name"].Text();
        }
    };
    const JsonValue menu = Play("menu", AfterLoading(40), "");
    checkButtons(menu, "menu");
    for (const char* opener :
         {"missionsButton", "dailyChallengeButton", "storeButton", "settingsButton", "leaderboardButton"}) {
        // 200 coins (developer key C), so that the boosts' upgrade buttons take presses.
        std::string script = std::to_string(AfterLoading(10)) + " key c\n" +
                             std::to_string(AfterLoading(12)) + " key c\n" +
                             Press(menu, opener, AfterLoading(40));
        const JsonValue open = Play(opener, AfterLoading(70), script);
        checkButtons(open, opener);
        if (std::string(opener) != "storeButton") continue;
        script += Press(open, "BoostsTab", AfterLoading(70));
        const JsonValue boosts = Play("boosts", AfterLoading(100), script);
        EXPECT_TRUE(std::string(CompactText(boosts["buttons"])).find("Upgrade") != std::string::npos);
        checkButtons(boosts, "the store's boosts tab");
    }
}

}  // namespace
