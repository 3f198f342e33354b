// The menu through the program with an input script only: the loading screen shows and ends, a press on
// the settings button where the report puts it opens the settings, a press on the music switch turns the
// music off, and the stored profile says so after the program ended.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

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

}  // namespace
