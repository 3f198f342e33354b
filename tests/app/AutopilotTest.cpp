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
#include "TempFolder.h"
#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "app/AppContext.h"
#include "app/GameAppScene.h"
#include "core/Controller.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "player/Autopilot.h"
#include "player/HazardWatch.h"
#include "player/PlayerController.h"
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

// The forecast the pilot plans on, checked against what then happens: the pilot plays until hazards are near,
// then the finger lifts and the track stands while they move in place; after 12 seconds of watching, every
// harm of the next four seconds lies inside the forecast, and the forecast is not a wall: it leaves most of
// the line free.
TEST_F(AutopilotSceneTest, TheHazardForecastHoldsEveryHarmThatComesAndLeavesTheRestFree) {
    HazardWatch watch(std::make_shared<const TileLibrary>(*TileContent::Load()));
    Controller& gc = *Controller::c;
    auto from = [&] { return gc.playerController->transform().position().y; };
    for (int i = 0; i < 6000 && !(gc.IsMoving && watch.HazardsBetween(from(), from() + 10)); ++i) {
        pilot.Feed();
        watch.Observe(gc);
        scene.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(watch.HazardsBetween(from(), from() + 10)) << "the pilot reached hazards";
    Input::PointerUp();
    for (int i = 0; i < 720; ++i) {
        watch.Observe(gc);
        scene.Step(1.0f / 60.0f);
    }
    ASSERT_FALSE(gc.IsMoving);
    const int cells = static_cast<int>(20.0f / HazardWatch::CELL), steps = 240;
    int harmedLanes = 0;
    for (int lane = 0; lane < HazardWatch::LANE_COUNT; ++lane) {
        HarmGrid forecast;
        watch.Observe(gc);
        watch.Forecast(from(), lane, cells, steps, forecast);
        int harmed = 0, missed = 0, forecastHarm = 0;
        for (int k = 0; k < steps; ++k) {
            if (k > 0) watch.Observe(gc);
            for (int c = 0; c < cells; ++c) {
                forecastHarm += forecast.Get(k, c);
                if (!watch.HarmfulNow(from() + static_cast<float>(c) * HazardWatch::CELL, lane)) continue;
                ++harmed;
                missed += !forecast.Get(k, c);
            }
            scene.Step(1.0f / 60.0f);
        }
        harmedLanes += harmed > 0;
        EXPECT_EQ(missed, 0) << "lane " << lane << ": harms outside the forecast, of " << harmed;
        EXPECT_LT(forecastHarm, cells * steps / 4) << "lane " << lane << ", harmed " << harmed;
    }
    EXPECT_GT(harmedLanes, 0) << "a hazard reached the line";
}

// Ten seeds, each its own program, 110 seconds of play among the hazards of a new player's tiles (the claw,
// the rotor, the mover): the pilot watches them and waits or moves on at the right moments, so no crash comes
// before distance 300 (nor in that time at all, as played today).
class AutopilotProgramTest : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotProgramTest, PlaysPastDistanceThreeHundredWithoutACrash) {
    const TempFolder folder("holdline-autopilot-seed-" + std::to_string(GetParam()));
    const std::filesystem::path& dir = folder.path();
    const std::string command = std::string(HOLDLINE_BINARY) + " --headless --autopilot --frames " +
                                std::to_string(AfterLoading(6600)) + " --seed " + std::to_string(GetParam()) +
                                " --data-dir " + (dir / "data").string() + " --report " +
                                (dir / "report.json").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    JsonParseResult report = Json::Parse(Files::ReadAllText(dir / "report.json").value_or(""));
    ASSERT_TRUE(report) << report.error;
    const JsonValue& pilot = report.value["autopilot"];
    EXPECT_GT(pilot["bestDistance"].AsFloat().value_or(0), 300.0f);
    const std::string log = Files::ReadAllText(dir / "log.txt").value_or("");
    EXPECT_TRUE(pilot["firstCrash"].IsNull() || pilot["firstCrash"].AsFloat().value_or(0) > 300.0f)
        << "crashed at distance " << pilot["firstCrash"].Text() << "; the log's autopilot lines say where:\n"
        << log.substr(0, 4000);
    EXPECT_EQ(pilot["runs"].AsInt(), 1) << "no crash ended the run";
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, AutopilotProgramTest, ::testing::Range(1, 11));

// The same seed plays the same game; another seed steers a little differently.
TEST(AutopilotDeterminismTest, TheSameSeedGivesTheSameReport) {
    // A folder of its own: tests of other builds may run at the same time.
    const TempFolder folder("holdline-autopilot-same");
    const std::filesystem::path& dir = folder.path();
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
}

}  // namespace
