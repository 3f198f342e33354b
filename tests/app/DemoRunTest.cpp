// The frame loop with the demo scene, in this process: a scripted tap reaches the demo's button through the
// window-to-screen conversion, the interface and the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "app/App.h"
#include "app/DemoScene.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"

namespace {

class DemoRunTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetGlobals(); }
    TempFolder temp{"holdline-demo-run"};
    const std::filesystem::path& dir = temp.path();
};

TEST_F(DemoRunTest, ScriptedTapPressesTheButton) {
    struct Case {
        int width, height;
        const char* script;  // the button sits 560 canvas units below the middle of the screen
        int presses;
    };
    const std::vector<Case> cases = {
        {540, 960, "10 down 270 760\n12 up\n", 1},
        {540, 960, "10 down 270 760\n12 up 270 100\n", 0},  // released off the button
        {900, 600, "10 down 450 475\n11 up\n20 down 450 475\n21 up\n",
         2},                                        // letter-boxed 338 x 600, scale 0.3125
        {540, 960, "10 down 270 480\n12 up\n", 0},  // the middle of the screen holds no button
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "tap.txt") << c.script;
        AppOptions o;
        o.headless = true;
        o.frames = 30;
        o.width = c.width;
        o.height = c.height;
        o.dataDir = (dir / "data").string();
        o.inputFile = (dir / "tap.txt").string();
        o.reportPath = (dir / "report.json").string();
        o.screenshot = (dir / "shot.png").string();
        ASSERT_EQ(RunApp(o, BuildDemoScene), 0);
        auto parsed = Json::Parse(*Files::ReadAllText(dir / "report.json"));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed.value["presses"].AsInt(), c.presses) << c.script;
        EXPECT_EQ(parsed.value["frames"].AsInt(), 30);
        EXPECT_TRUE(std::filesystem::file_size(dir / "shot.png") > 1000);
        Time::Reset();
        Input::Reset();
        Application::Reset();
    }
}

}  // namespace
