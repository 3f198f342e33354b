// The autopilot in the whole game scene (dialogs included) and in the program: it plays past distance 300
// without dying, the same seed gives the same play, and after a crash it continues through the continue
// dialog while the gems pay and plays again through the end-of-run dialog when they do not.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "LoadingFrames.h"
#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "app/AppContext.h"
#include "app/GameAppScene.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "player/Autopilot.h"
#include "progression/CurrencyController.h"
#include "track/TileLibrary.h"

namespace {

struct FreshGame {
    FreshGame() {
        ResetGlobals();
        Debug::Capture();
        folder = std::filesystem::temp_directory_path() /
                 ("holdline-autopilot-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Files::SetDataPath(folder);
        PlayerPrefs::Open(folder);
        Time::SetFixedStep(1.0f / 60.0f);
        Screen::SetAspect(Screen::PORTRAIT_ASPECT);
        Screen::SetWindowSize(540, 960);
        TalvikAnalytics::SetService(std::make_unique<RecordingAnalyticsService>());
    }
    ~FreshGame() {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

class AutopilotSceneTest : public ::testing::Test {
  protected:
    AutopilotSceneTest() {
        context.options.noAds =
            true;  // the pilot pays continues with gems; a video on offer changes the dialog
        BuildGameAppScene(scene, context);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            pilot.Feed();
            scene.Step(1.0f / 60.0f);
        }
    }
    FreshGame fresh;
    Scene scene;
    AppContext context;
    Autopilot pilot{std::make_shared<const TileLibrary>(*TileContent::Load()), 3};
};

TEST_F(AutopilotSceneTest, ContinuesThroughTheDialogWhileTheGemsPayThenPlaysAgain) {
    Frames(200);
    Controller& gc = *Controller::c;
    ASSERT_EQ(gc.currentState, UpdateState::GameIsRunning);
    ASSERT_TRUE(gc.IsMoving) << "the autopilot pressed the character";
    gc.PlayerOffLine();
    Frames(200);
    EXPECT_EQ(pilot.continues(), 1);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_TRUE(gc.IsMoving);
    const float before = gc.GetDistance();
    Frames(240);  // past the continue's shield
    EXPECT_GT(gc.GetDistance(), before) << "the continued run moves on";

    CurrencyController::cc().DebitGems(CurrencyController::cc().Gems());
    gc.PlayerOffLine();
    ASSERT_EQ(gc.currentState, UpdateState::PlayerIsDead);
    Frames(600);
    EXPECT_EQ(pilot.deaths(), 2);
    EXPECT_EQ(pilot.continues(), 1);
    EXPECT_EQ(pilot.runs(), 2) << "played again through the end-of-run dialog";
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_TRUE(gc.IsMoving);
}

// Ten seeds, each its own program, 90 seconds of play among the hazards: past distance 300 in one run, every
// crash answered by a continue. (On the bare track none of them crashes; the claw of TILE_7 still catches
// the pilot now and then, see its "autopilot: crash" log lines.)
class AutopilotProgramTest : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotProgramTest, PlaysPastDistanceThreeHundredInOneRun) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("holdline-autopilot-seed-" + std::to_string(GetParam()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string command = std::string(HOLDLINE_BINARY) + " --headless --autopilot --frames " +
                                std::to_string(AfterLoading(6000)) + " --seed " + std::to_string(GetParam()) +
                                " --data-dir " + (dir / "data").string() + " --report " +
                                (dir / "report.json").string() + " > /dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    JsonParseResult report = Json::Parse(Files::ReadAllText(dir / "report.json").value_or(""));
    ASSERT_TRUE(report) << report.error;
    const JsonValue& pilot = report.value["autopilot"];
    EXPECT_GT(pilot["bestDistance"].AsFloat().value_or(0), 300.0f);
    EXPECT_EQ(pilot["runs"].AsInt(), 1) << "no crash ended the run";
    EXPECT_LE(pilot["deaths"].AsInt().value_or(99), 3);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, AutopilotProgramTest, ::testing::Range(1, 11));

// The same seed plays the same game; another seed steers a little differently.
TEST(AutopilotDeterminismTest, TheSameSeedGivesTheSameReport) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "holdline-autopilot-same";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto play = [&](int seed, const std::string& name) {
        const std::string command = std::string(HOLDLINE_BINARY) +
                                    " --headless --autopilot --frames 900 --fixed-dt 0.0166667 --seed " +
                                    std::to_string(seed) + " --data-dir " +
                                    (dir / (name + "-data")).string() + " --report " +
                                    (dir / (name + ".json")).string() + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::ReadAllText(dir / (name + ".json")).value_or("");
    };
    // The player's id and nickname are random for every new data folder, and the reminders run from the
    // clock at the start (one report line each); the play is not.
    auto withoutIdentity = [](const std::string& report) {
        std::string out, line;
        std::istringstream lines(report);
        while (std::getline(lines, line))
            if (line.find("\"userId\"") == std::string::npos &&
                line.find("\"nickname\"") == std::string::npos &&
                line.find("\"reminders\"") == std::string::npos)
                out += line + "\n";
        return out;
    };
    const std::string first = play(8, "first"), second = play(8, "second"), other = play(9, "other");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(withoutIdentity(first), withoutIdentity(second));
    EXPECT_NE(Json::Parse(first).value["player"]["x"].AsFloat(),
              Json::Parse(other).value["player"]["x"].AsFloat());
    std::filesystem::remove_all(dir);
}

}  // namespace
