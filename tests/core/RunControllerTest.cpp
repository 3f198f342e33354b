/*
 * Drives the built game scene through crashes, continues, restarts, pickups, missions and
 * developer keys, and reads the results from the controller, the power-up column, the wallet and
 * the tracking counters. Tests that need a run call StartFirstRun first, since the scene begins in
 * the main menu. Time passes only through stepped frames, so durations are frame counts at 60 per
 * second. Wallet and tracking are singletons that are reset to force a reload from storage, which
 * is how saving is told apart from a value still in memory. Counters add up over a test, so table
 * cases compare differences.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "collectibles/CollectibleProgressController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/RunFixture.h"
#include "core/SavePoints.h"
#include "engine/Application.h"
#include "progression/Mission.h"
#include "progression/MissionController.h"
#include "storage/IOUtils.h"

namespace {

using CrashReport = std::function<void(Controller&)>;
// The two ways a crash reaches the controller, held as values so that a table can put them in
// either order.
const CrashReport LINE = [](Controller& c) { c.PlayerOffLine(); };
const CrashReport OBSTACLE = [](Controller& c) { c.PlayerCrashedInMovingTile(); };

class RunControllerTest : public RunTest {
  protected:
    // Gives -1 when no active power-up carries the tag, which no expected duration equals, so a
    // missing power-up fails the comparison.
    float TimeLeft(const std::string& tag) const {
        for (const ActivePowerUp& p : powerUps.ActivePowerUps())
            if (p.tag == tag) return p.timeLeft;
        return -1;
    }
    // Keeps the order of the active list; tests compare whole vectors, so an extra, missing or
    // reordered power-up shows up.
    std::vector<std::string> ActiveTags() const {
        std::vector<std::string> tags;
        for (const ActivePowerUp& p : powerUps.ActivePowerUps()) tags.push_back(p.tag);
        return tags;
    }
    // A key pressed and released within one frame.
    void Key(KeyCode key) {
        // The frame has to run between press and release, or the controller would have no step in
        // which to see the key held.
        Input::KeyDown(key);
        Frames(1);
        Input::KeyUp(key);
    }
};

TEST_F(RunControllerTest, ACrashReportWhileDeadHasNoEffect) {
    struct Case {
        const char* name;
        CrashReport first, second;
        TItems firstKind;
    };
    const std::vector<Case> cases = {
        {"line, line", LINE, LINE, TItems::CRASH_IN_LINE},
        {"line, obstacle", LINE, OBSTACLE, TItems::CRASH_IN_LINE},
        {"obstacle, line", OBSTACLE, LINE, TItems::CRASH_IN_DYN_TILE},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new run so the previous case's death does not carry over; the dialog count is
        // then cleared because the recording mode keeps it across runs.
        sp->PlayAgain();
        sp->continueDialogs = 0;
        // Totals are read after the restart and before the first report, so the later checks
        // measure this case alone.
        const int lineCrashes = Tracked(TItems::CRASH_IN_LINE),
                  obstacleCrashes = Tracked(TItems::CRASH_IN_DYN_TILE);
        const int sounds = Played(objects.audio->gameOver);
        c.first(gc);
        EXPECT_EQ(gc.currentState, UpdateState::PlayerIsDead);
        EXPECT_TRUE(gc.playerController->isPlayerDeath());
        c.second(gc);
        // 1.1 seconds is 66 frames, enough for the continue dialog to open and for a second sound
        // or dialog to show itself if the second report had counted.
        Seconds(1.1f);
        EXPECT_EQ(Played(objects.audio->gameOver), sounds + 1);
        EXPECT_EQ(Tracked(TItems::CRASH_IN_LINE) + Tracked(TItems::CRASH_IN_DYN_TILE),
                  lineCrashes + obstacleCrashes + 1);
        // Of the two kinds, the first report's must be the one that grew. For "line, obstacle" the
        // line total rises by 1 and, with the sum above also up by 1, the obstacle total stays.
        EXPECT_EQ(Tracked(c.firstKind),
                  (c.firstKind == TItems::CRASH_IN_LINE ? lineCrashes : obstacleCrashes) + 1);
        EXPECT_EQ(sp->continueDialogs, 1) << "one crash, one decision";
    }
}

TEST_F(RunControllerTest, CrashesOutsideARunAreIgnored) {
    // No frame has been stepped yet, so the first run is not set up and both reports arrive in the
    // menu.
    ASSERT_EQ(gc.currentState, UpdateState::InMainMenu);
    gc.PlayerOffLine();
    gc.PlayerCrashedInMovingTile();
    EXPECT_EQ(gc.currentState, UpdateState::InMainMenu);
    EXPECT_EQ(Played(objects.audio->gameOver), 0);
}

TEST_F(RunControllerTest, TheCrashSavesTheWallet) {
    StartFirstRun();
    CurrencyController::cc().CreditGems(7);
    gc.PlayerOffLine();
    // Drops the wallet held in memory, so the next access has to load it; without this the check
    // would pass even if the crash saved nothing.
    CurrencyController::ResetInstance();
    EXPECT_EQ(CurrencyController::cc().Gems(), CurrencyController::STARTING_GEMS + 7);
}

// What a killed program leaves on disk: the wallet of the last crash, focus loss, background or quit.
TEST_F(RunControllerTest, TheCrashAndEveryLifecycleEventPutTheWalletOnDisk) {
    // Reads the gems from a copy of the settings file, then points the preferences back at the
    // real folder. The wallet is reset twice: first so it loads from the copy, then so the test
    // goes on with the real store. Gems not yet saved are therefore lost by calling this.
    auto onDisk = [this] {
        // A second process would read the file; a copy opened here does the same.
        const std::filesystem::path copy = fresh.folder / "copy";
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(fresh.folder / "settings.json", copy / "settings.json",
                                   std::filesystem::copy_options::overwrite_existing);
        PlayerPrefs::Open(copy);
        CurrencyController::ResetInstance();
        const int gems = CurrencyController::cc().Gems();
        PlayerPrefs::Open(fresh.folder);
        CurrencyController::ResetInstance();
        return gems;
    };
    // Lifecycle events save through these hooks, so they must be installed before the first
    // notification; the reset at the end keeps them out of later tests.
    SavePoints::Install();
    StartFirstRun();
    CurrencyController::cc().CreditGems(7);
    gc.PlayerOffLine();
    EXPECT_EQ(onDisk(), CurrencyController::STARTING_GEMS + 7);
    int expected = CurrencyController::cc().Gems();
    // Gems credited before each event add up: above the starting amount the file should hold 10,
    // 13, 16 and 19.
    for (AppEvent event : {AppEvent::FocusLost, AppEvent::Background, AppEvent::Terminate, AppEvent::Quit}) {
        CurrencyController::cc().CreditGems(3);
        expected += 3;
        Application::NotifyLifecycle(event);
        EXPECT_EQ(onDisk(), expected) << static_cast<int>(event);
    }
    // Spending has to reach the disk with no lifecycle event after it: 19 above the start becomes
    // 17.
    ASSERT_TRUE(sp->SpendGems(2)) << "a continue's payment";
    EXPECT_EQ(onDisk(), expected - 2);
    SavePoints::Reset();
}

TEST_F(RunControllerTest, ContinuesCostOneTwoFourGemsAndOnlyTheFirstCanBeAVideo) {
    struct Case {
        int used;
        int gems;
        bool video;
    };
    StartFirstRun();
    // The price doubles with each continue used: 1, 2, 4, then 8. The count is set directly, so no
    // crash is needed. The first row is true although the recording mode reports no video
    // available, so this answer rests on the count and not on availability.
    for (const Case& c : std::vector<Case>{{0, 1, true}, {1, 2, false}, {2, 4, false}, {3, 8, false}}) {
        gc.currentGameTimesContinued = c.used;
        EXPECT_EQ(gc.GetGemsForContinue(), c.gems) << c.used;
        EXPECT_EQ(gc.CanContinueWithRewardedVideo(), c.video) << c.used;
    }
}

TEST_F(RunControllerTest, RebornResumesTheRunWhereItStoppedWithThreeSecondsOfShieldAndWings) {
    StartFirstRun();
    // Gives Reborn a running power-up to stop; the tag list after the continue must no longer hold
    // it.
    powerUps.ActivateHaste(-1);
    Hold(90);
    Release();
    Frames(1);
    gc.PlayerOffLine();
    // Taken after the crash and before the wait, so the later equalities also prove that nothing
    // moves or scores while the player is dead.
    const float distance = gc.GetDistance(), score = sp->Score();
    const Vector3 at = gc.PlayerTransform()->position();
    ASSERT_GT(distance, 0.0f);
    Seconds(1.1f);
    ASSERT_EQ(sp->continueDialogs, 1);

    gc.Reborn();
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_EQ(gc.currentGameTimesContinued, 1);
    EXPECT_FALSE(gc.playerController->isPlayerDeath());
    EXPECT_EQ(Played(objects.audio->continueGame), 1);
    EXPECT_EQ(ActiveTags(), (std::vector<std::string>{"SHIELD", "WINGS"})) << "the haste was stopped";
    EXPECT_FLOAT_EQ(TimeLeft("SHIELD"), Controller::CONTINUE_GAME_SHIELD_AND_WINGS_TIME);
    EXPECT_FLOAT_EQ(TimeLeft("WINGS"), Controller::CONTINUE_GAME_SHIELD_AND_WINGS_TIME);
    EXPECT_EQ(gc.GetDistance(), distance);
    EXPECT_EQ(sp->Score(), score);
    EXPECT_EQ(gc.PlayerTransform()->position(), at);

    Hold(60);
    EXPECT_GT(gc.GetDistance(), distance) << "the same run goes on";
    // 60 frames are one second, so 3 - 1 = 2 seconds remain, with a tolerance of three frames.
    EXPECT_NEAR(TimeLeft("SHIELD"), 2.0f, 0.05f);
    // The press is still held, so time goes on running down: 60 + 125 = 185 frames, just past the
    // 180 that three seconds take.
    Frames(125);
    EXPECT_TRUE(ActiveTags().empty()) << "three seconds of holding use them up";
}

// The base factor depends on distance, 1.4 at 0 and 2.5 at 220 and at 300, so it no longer grows
// there. Full haste multiplies it by 1.5 and full snail by 0.5; with both at distance 300 that
// gives 2.5 * 1.5 * 0.5 = 1.875.
TEST_F(RunControllerTest, HasteAndSnailMultiplyTheSpeedFactor) {
    struct Case {
        float distance;
        bool haste, snail;
        float factor;
    };
    const std::vector<Case> cases = {
        {0, false, false, 1.4f},   {0, true, false, 2.1f},    {0, false, true, 0.7f},
        {0, true, true, 1.05f},    {220, false, false, 2.5f}, {300, true, false, 3.75f},
        {300, true, true, 1.875f},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        // Clears what the previous case activated, or its factors would multiply into this one.
        powerUps.NewGame();
        // Halfway through a 10-second activation each factor is at its full strength.
        if (c.haste) powerUps.ActivateItem(powerUps.haste, 5, 10);
        if (c.snail) powerUps.ActivateItem(powerUps.snail, 5, 10);
        // Distance is set and the factor recomputed by hand with no frame in between, so the
        // activations stay exactly at their halfway point.
        gc.distance = c.distance;
        gc.UpdateSpeedFactor();
        EXPECT_FLOAT_EQ(gc.GetSpeedFactor(), c.factor)
            << "distance " << c.distance << " haste " << c.haste << " snail " << c.snail;
    }
}

TEST_F(RunControllerTest, PowerUpPickupsStartTheirFullUpgradeDurationWithTheirSoundAndCount) {
    struct Case {
        const char* tag;
        TItems kind;
        float seconds;  // at upgrade level 0
        // Picks the expected clip from the scene's audio controller. Four of the five tags share
        // one clip, so the play count is compared before and after each pickup.
        std::function<std::shared_ptr<AudioClip>(const AudioController&)> sound;
    };
    const std::vector<Case> cases = {
        {"SHIELD", TItems::COLLECT_SHIELD, 6, [](const AudioController& a) { return a.shield; }},
        {"WINGS", TItems::COLLECT_WINGS, 5, [](const AudioController& a) { return a.gemCollected; }},
        {"HASTE", TItems::COLLECT_HASTE, 6, [](const AudioController& a) { return a.gemCollected; }},
        {"SLOWER", TItems::COLLECT_SNAIL, 6, [](const AudioController& a) { return a.gemCollected; }},
        {"SCORE_X2", TItems::COLLECT_SCORE_DOUBLER, 6,
         [](const AudioController& a) { return a.gemCollected; }},
    };
    StartFirstRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        powerUps.NewGame();
        Frames(1);
        const int count = Tracked(c.kind);
        const std::shared_ptr<AudioClip> clip = c.sound(*objects.audio);
        const int sounds = Played(clip);
        gc.GenericItemCollected(c.tag);
        EXPECT_EQ(ActiveTags(), std::vector<std::string>{c.tag});
        EXPECT_FLOAT_EQ(TimeLeft(c.tag), c.seconds);
        EXPECT_EQ(Tracked(c.kind), count + 1);
        EXPECT_EQ(Played(clip), sounds + 1);
    }
    powerUps.NewGame();
    Frames(1);
    // Counts requests for every clip, so a sound of any kind from an unknown tag would be noticed.
    const std::size_t requests = fresh.audio.requests().size();
    const int gems = CurrencyController::cc().Gems(), coins = CurrencyController::cc().Coins();
    // Tags that name no power-up must change nothing; lower-case "shield" shows that matching is
    // case-sensitive.
    for (const char* tag : {"", "CHAR", "PROG_CHAR", "shield", "TILE_3"}) gc.GenericItemCollected(tag);
    EXPECT_TRUE(ActiveTags().empty());
    EXPECT_EQ(fresh.audio.requests().size(), requests);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems);
    EXPECT_EQ(CurrencyController::cc().Coins(), coins);
}

TEST_F(RunControllerTest, EveryRunStartStopsThePowerUpsAndResetsThePlayer) {
    StartFirstRun();
    gc.GenericItemCollected("SHIELD");
    gc.GenericItemCollected("SCORE_X2");
    PressOnPlayer();
    Frames(1);
    // Drags 30 pixels to the right, half a world unit at 60 pixels per unit, so the position check
    // after the restart has a displacement to undo.
    Input::PointerMove({PlayerScreen().x + 30, PlayerScreen().y});
    Frames(5);
    gc.PlayerOffLine();
    sp->PlayAgain();
    EXPECT_TRUE(ActiveTags().empty());
    EXPECT_EQ(gc.GetDistance(), 0.0f);
    EXPECT_FALSE(gc.playerController->isPlayerDeath());
    EXPECT_TRUE(gc.playerController->IsMovingEnabled);
    EXPECT_EQ(gc.PlayerTransform()->position(), gc.playerController->initialPosition);
}

TEST_F(RunControllerTest, ACompletedMissionSetCreditsTwelveGemsAndIsLogged) {
    StartFirstRun();
    MissionController& missions = *gc.missionController;
    ASSERT_EQ(missions.GetCurrentMissionSet(), 0);
    const int gems = CurrencyController::cc().Gems();
    // Completing the missions does not advance the set by itself; the controller notices on the
    // next frame, hence the step that follows.
    for (int j = 0; j < MissionController::MISSIONS_PER_SET; ++j) missions.GetCurrentMission(j).Complete();
    Frames(1);
    EXPECT_EQ(missions.GetCurrentMissionSet(), 1);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + MissionController::GEMS_ON_SET_COMPLETE);
    EXPECT_TRUE(Logged("MissionSetCompleted_1")) << "named after the set now current";
    // A second frame with the set already advanced must not pay again.
    Frames(1);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + MissionController::GEMS_ON_SET_COMPLETE) << "once";

    // The event name is built from the current set and the given mission index: set 1 and mission
    // 2 give "Mission_1_m_2_skipped".
    gc.MissionSkipped(2);
    ASSERT_FALSE(fresh.analytics->events.empty());
    const AnalyticsEvent& skipped = fresh.analytics->events.back();
    EXPECT_EQ(skipped.name, "Mission_1_m_2_skipped");
    EXPECT_EQ(skipped.parameterName, "MissionSkipped");
}

// A player who leaves in the middle of a run keeps what the run has done so far: the set completed (and paid)
// in it, and the counts towards the next one. Starting the program and leaving it counts nothing.
TEST_F(RunControllerTest, EveryLifecycleEventKeepsTheMissionSetAndTheCountsOfTheRunSoFar) {
    SavePoints::Install();
    StartFirstRun();
    // The run has been set up but not moved, so this save must leave no tracker behind.
    Application::NotifyLifecycle(AppEvent::Quit);
    EXPECT_FALSE(IOUtils::LoadTracker()) << "a run that never moved is no game played";
    for (AppEvent event : {AppEvent::FocusLost, AppEvent::Background, AppEvent::Terminate, AppEvent::Quit}) {
        // Ten held frames make the run move, which is what lets its counts be stored.
        Hold(10);
        Release();
        MissionController& missions = *gc.missionController;
        // Read anew in each pass, because every pass completes one more set.
        const int set = missions.GetCurrentMissionSet();
        for (int j = 0; j < MissionController::MISSIONS_PER_SET; ++j)
            missions.GetCurrentMission(j).Complete();
        Frames(1);
        ASSERT_EQ(missions.GetCurrentMissionSet(), set + 1);
        // Added after the set was completed, so these gems belong to the period of the next set
        // and must survive separately from the set number.
        TrackingEngine::te().UpdateTI(TItems::GEMS, 2);
        const int gemsThisPeriod = TrackingEngine::te().GetTrackedItem(TItems::GEMS).LastPeriod;

        Application::NotifyLifecycle(event);
        // What the next start reads.
        TrackingEngine::ResetInstance();
        EXPECT_EQ(TrackingEngine::te().GetTrackedItem(TItems::GEMS).LastPeriod, gemsThisPeriod)
            << static_cast<int>(event);
        EXPECT_EQ(MissionController().GetCurrentMissionSet(), set + 1) << static_cast<int>(event);
    }
    SavePoints::Reset();
}

TEST_F(RunControllerTest, DeveloperKeysRestartTheRunAndCreditGemsAndCoins) {
    StartFirstRun();
    Hold(30);
    Release();
    // The player is dead when the keys are pressed, so credits must work in that state and leave
    // it unchanged until the restart key.
    gc.PlayerOffLine();
    const int gems = CurrencyController::cc().Gems(), coins = CurrencyController::cc().Coins();
    Key(KeyCode::G);
    Key(KeyCode::C);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + Controller::DEV_GEMS);
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + Controller::DEV_COINS);
    ASSERT_EQ(gc.currentState, UpdateState::PlayerIsDead);
    Key(KeyCode::R);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_EQ(gc.GetDistance(), 0.0f);
    EXPECT_FALSE(gc.playerController->isPlayerDeath());
    Hold(30);
    EXPECT_GT(gc.GetDistance(), 0.0f) << "a person can play again";

    // With the flag off the key is ignored: the total still shows the single credit from the first
    // press.
    gc.developerKeys = false;
    Key(KeyCode::G);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + Controller::DEV_GEMS);
}

}  // namespace
