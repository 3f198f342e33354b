/*
 * Runs the controller together with pool, tile strip, player and both game managers, and checks
 * how a run is set up, moves, pauses, is replaced and is torn down. Setting IsMoving and stepping
 * frames drives the distance, which in turn sets speed and score while the strip's container sinks
 * and is lifted back. The single-player and the challenge manager take turns as the current one,
 * and both kinds of run draw on the same strip and pool. A run has to be started before movement,
 * speed or strip can be checked.
 */
#include <cmath>

#include "social/SocialCache.h"
#include "track/ChallengeGame.h"
#include "track/TrackFixture.h"

namespace {

// Tiles of one to three segments with mixed connections, so that runs need adaptors.
TileSpec Mixed(int k) {
    if (k == 0) return {PathConnection::CENTER, PathConnection::CENTER, 2, 0, 0};
    // For k = 5 this gives connections 5 and 15 % 7 = 1, with 1 + 5 % 3 = 3 segments. Start and
    // end are the same only where k is a multiple of 7. The casts count on the values 0 to 6 being
    // valid connections.
    return {static_cast<PathConnection>(k % 7), static_cast<PathConnection>((k * 3) % 7), 1 + k % 3, 1, 2};
}

class ControllerTest : public TrackTest {
  protected:
    TrackScene track{Mixed};
    Controller& gc = *track.controller;

    // Passing 0 does not stop the clock: a step still lasts 1/60 s, as the sixty-second test
    // asserts on every frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) track.scene.Step(0);
    }
    // Each entry must begin where the one below it ends, in height as well as in connection,
    // adaptors included. A failed ASSERT here leaves only this helper; the calling test carries
    // on.
    void ExpectStripStacked() const {
        const auto& tiles = gc.gameTiles->tiles();
        ASSERT_FALSE(tiles.empty());
        for (size_t k = 1; k < tiles.size(); ++k) {
            const TileProp* below = tiles[k - 1];
            EXPECT_NEAR(tiles[k]->transform().position().y,
                        below->transform().position().y + below->TileHeight, 1e-3)
                << "entry " << k;
            EXPECT_EQ(tiles[k]->startConnection, below->endConnection) << "entry " << k;
        }
        EXPECT_LE(tiles.size(), 9u);
    }
};

TEST_F(ControllerTest, CreationLeavesTheMenuStateAndAnEmptyStrip) {
    EXPECT_EQ(Controller::c, &gc);
    EXPECT_EQ(gc.currentState, UpdateState::InMainMenu);
    EXPECT_EQ(gc.GetCache(), track.cache);
    ASSERT_NE(gc.gameTiles, nullptr);
    EXPECT_EQ(gc.gameTiles->parent(), &track.container->transform);
    EXPECT_TRUE(gc.gameTiles->tiles().empty());
    EXPECT_EQ(gc.ProfileLevel(), 6);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.front().name, "Game");
    EXPECT_EQ(analytics->events.front().parameterName, "StartedMainMenu");
}

TEST_F(ControllerTest, FirstGameStartsASinglePlayerRunThatHasNotMovedYet) {
    gc.InitFirstGame();
    EXPECT_TRUE(gc.isFirstGameStarted);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_EQ(gc.gm, static_cast<GameManager*>(gc.spgm));
    EXPECT_TRUE(gc.spgm->gameObject()->activeSelf());
    EXPECT_FALSE(gc.cgm->gameObject()->activeSelf());
    EXPECT_NE(gc.player(), nullptr);
    EXPECT_EQ(gc.GetDistance(), 0.0f);
    // The state already says that the game is running, yet the run does not count as started until
    // the character has moved. The releasing test shows the other side: once started, it stays so
    // during a pause.
    EXPECT_FALSE(gc.IsGameStarted());
    EXPECT_FLOAT_EQ(gc.GetSpeedFactor(), 1.4f);
    EXPECT_FLOAT_EQ(gc.GetCurrentSpeed(), 2.8f);
    ASSERT_NE(gc.socialCache, nullptr);
    EXPECT_EQ(gc.socialCache->GameLevel, 6);
    EXPECT_EQ(IngameStats::GetIGS().game(), gc.gameTiles->game);
    const auto& tiles = gc.gameTiles->tiles();
    ASSERT_GE(tiles.size(), 7u);
    EXPECT_EQ(tiles.front()->gameObject()->tag, "TILE_0");
    EXPECT_EQ(tiles.front()->transform().position().y, 0.0f);
    ExpectStripStacked();

    Frames(30);
    EXPECT_EQ(gc.GetDistance(), 0.0f) << "the world moves only while the player holds the character";

    gc.InitFirstGame();
    EXPECT_EQ(gc.gameTiles->tiles().front(), tiles.front()) << "a second call changes nothing";
    gc.AddPlayer();
    EXPECT_TRUE(Debug::Contains("PLAYER ALREADY ADDED ####################"));
}

TEST_F(ControllerTest, SpeedFactorGrowsWithDistanceUpToItsCap) {
    gc.InitFirstGame();
    struct Case {
        float distance;
        float factor;
    };
    for (const Case& c :
         std::vector<Case>{{0, 1.4f}, {100, 1.9f}, {219, 2.495f}, {220, 2.5f}, {5000, 2.5f}}) {
        // The distance is written directly, so no frames are needed. The factor is d / 200 + 1.4:
        // 219 gives 2.495, 220 gives exactly 2.5, and beyond that the cap holds.
        gc.distance = c.distance;
        gc.UpdateSpeedFactor();
        EXPECT_FLOAT_EQ(gc.GetSpeedFactor(), c.factor) << c.distance;
    }
}

// Holding for 60 seconds at 60 frames a second: the distance follows d' = 2 min(2.5, d / 200 + 1.4) stepped
// once per frame (280 (e^(t/100) - 1) until d reaches 220, then 5 units a second), the strip keeps its shape,
// and the container never strays more than 50 units below the origin.
TEST_F(ControllerTest, SixtySecondsOfHoldingFollowTheSpeedFormula) {
    gc.InitFirstGame();
    Frames(1);
    gc.IsMoving = true;
    double expected = 0;
    const double dt = 1.0 / 60.0;
    int recentres = 0;
    float lowest = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const float before = gc.gameTiles->position().y;
        track.scene.Step(0);
        ASSERT_FLOAT_EQ(Time::smoothDeltaTime(), 1.0f / 60.0f);
        // Uses the distance from before the frame, as a once-per-frame step does; the first frame
        // adds 2 * 1.4 / 60, about 0.047.
        expected += 2.0 * std::min(2.5, expected / 200.0 + 1.4) * dt;
        const float y = gc.gameTiles->position().y;
        lowest = std::min(lowest, y);
        // The container only sinks while the run moves, so a rise means that it was lifted back
        // towards the origin.
        if (y > before) ++recentres;
        ASSERT_GE(y, -50.0f) << "frame " << frame;
        ASSERT_LE(y, 0.0f);
        ASSERT_GE(gc.gameTiles->tiles().size(), 5u);
    }
    EXPECT_NEAR(gc.GetDistance(), expected, 0.02);
    // The time at which d reaches 220, about 57.98 s. The remaining 2.02 s at 5 units a second
    // bring the distance to about 230, which also means 230 / 50 = 4 recentrings.
    const double tCap = 100.0 * std::log(1.0 + 220.0 / 280.0);
    EXPECT_NEAR(gc.GetDistance(), 220.0 + 5.0 * (60.0 - tCap), 0.3) << "the closed form of the same law";
    EXPECT_FLOAT_EQ(gc.GetSpeedFactor(), 2.5f);
    EXPECT_EQ(recentres, static_cast<int>(gc.GetDistance() / 50));
    EXPECT_LT(lowest, -49.0f);
    ExpectStripStacked();
    // The strip lies over the player: its bottom entry starts below the player and its top ends far above.
    const auto& tiles = gc.gameTiles->tiles();
    EXPECT_LT(tiles.front()->transform().position().y, 3.8f);
    EXPECT_GT(tiles.back()->transform().position().y + tiles.back()->TileHeight, 16.0f);
    EXPECT_GT(gc.socialCache->Count(), 10) << "the tiles the player passed are in the record";
    EXPECT_NEAR(gc.gm->Score(), gc.GetDistance(), 0.2f) << "at level 6 the score follows the distance";
}

TEST_F(ControllerTest, ReleasingPausesTheRunWithoutEndingIt) {
    gc.InitFirstGame();
    gc.IsMoving = true;
    Frames(60);
    const float d = gc.GetDistance();
    // One second at no less than 2.8 units a second; the bound leaves a little room.
    EXPECT_GT(d, 2.7f);
    gc.IsMoving = false;
    Frames(60);
    EXPECT_EQ(gc.GetDistance(), d);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
    EXPECT_TRUE(gc.IsGameStarted());
}

TEST_F(ControllerTest, ChallengeRunReplaysTheRecordAndANewSinglePlayerRunReplacesIt) {
    gc.InitFirstGame();
    gc.IsMoving = true;
    Frames(120);
    // Level 9 differs from the profile's 6, so the check below proves that the level is taken from
    // the record. The two seconds of movement before have already shifted the container from the
    // origin.
    auto sc = std::make_shared<SocialCache>(9);
    for (const char* t : {"TILE_0", "TILE_12", "TILE_3", "TILE_25"})
        sc->AddTileDTO(TileDTO(t, 0, std::nullopt, false));
    gc.StartChallengeGame(sc);
    EXPECT_EQ(gc.gm, static_cast<GameManager*>(gc.cgm));
    EXPECT_TRUE(gc.cgm->gameObject()->activeSelf());
    EXPECT_FALSE(gc.spgm->gameObject()->activeSelf());
    EXPECT_EQ(gc.GetDistance(), 0.0f);
    EXPECT_EQ(gc.socialCache->GameLevel, 9);
    EXPECT_EQ(gc.socialCache->Count(), 0) << "a new record was opened";
    std::vector<std::string> regular;
    for (const TileProp* t : gc.gameTiles->tiles())
        if (!t->isAdaptor) regular.push_back(t->gameObject()->tag);
    ASSERT_GE(regular.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(regular.begin(), regular.begin() + 4),
              (std::vector<std::string>{"TILE_0", "TILE_12", "TILE_3", "TILE_25"}));
    EXPECT_EQ(gc.gameTiles->tiles().front()->transform().position().y, 0.0f)
        << "a new run starts at the world origin wherever the container stands";
    ExpectStripStacked();

    // A copy, because the strip's own list is replaced by the next call.
    std::vector<TileProp*> old = gc.gameTiles->tiles();
    gc.PlayNewSPGame();
    EXPECT_EQ(gc.gm, static_cast<GameManager*>(gc.spgm));
    EXPECT_EQ(gc.gameTiles->tiles().front()->gameObject()->tag, "TILE_0");
    const auto& now = gc.gameTiles->tiles();
    for (const TileProp* t : old) {
        // The new run may have drawn some of the same objects from the pool again, and those are
        // rightly switched on. Only pieces that are not in the new strip have to be off.
        if (std::find(now.begin(), now.end(), t) == now.end()) {
            EXPECT_FALSE(t->gameObject()->activeSelf()) << "the old run's pieces are back in the pool";
        }
    }
    ExpectStripStacked();
}

TEST_F(ControllerTest, ChallengeBeforeTheFirstGameCreatesThePlayer) {
    // An empty record is enough to start with, and the first-game set-up happens inside this call.
    // That is why the later InitFirstGame must not switch back to the single-player manager.
    gc.StartChallengeGame(std::make_shared<SocialCache>(6));
    EXPECT_TRUE(gc.isFirstGameStarted);
    EXPECT_NE(gc.player(), nullptr);
    gc.InitFirstGame();
    EXPECT_EQ(gc.gm, static_cast<GameManager*>(gc.cgm)) << "the first game was already set up";
}

TEST_F(ControllerTest, DestroyingTheRunHidesThePlayFieldAndEmptiesTheStrip) {
    gc.InitFirstGame();
    const size_t count = gc.gameTiles->tiles().size();
    gc.DestroyGame();
    EXPECT_EQ(gc.currentState, UpdateState::InMainMenu);
    EXPECT_TRUE(gc.gameTiles->tiles().empty());
    EXPECT_FALSE(track.playField->activeSelf());
    size_t idle = 0;
    // Tiles and adaptors; the collectibles they carried may come back with them.
    for (const auto& [tag, stack] : track.cache->cache)
        if (track.cache->originals.at(tag)->GetComponent<TileProp>()) idle += stack.size();
    // Equal only if every strip entry went back exactly once and no tile was idle before.
    EXPECT_EQ(idle, count);
    gc.PlayNewSPGame();
    // Destroying a run only switches the play field off, so the next run has to switch it on
    // again.
    EXPECT_TRUE(track.playField->activeSelf());
}

}  // namespace
