/*
 * Builds the game scene in this process and steps it frame by frame to check the start-up wiring
 * and the strip of tiles. The fixture resets the global instances, builds the scene from a shared
 * tile library and keeps the pointers Build returns, which the tests compare with what tag lookups
 * and static instances give. The first Step starts a run, so a test that needs a running strip
 * steps once before it looks. The strip is checked once through the report's JSON and then on the
 * controller's own tiles during a long run.
 */
#include <gtest/gtest.h>

#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "app/GameScene.h"
#include "app/TrackReport.h"
#include "core/Cache.h"
#include "core/Controller.h"
#include "core/IngameStats.h"
#include "core/Tags.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "storage/GameStats.h"
#include "track/GameTiles.h"
#include "track/TileAdaptor.h"
#include "track/TileLibrary.h"
#include "track/TileProp.h"

namespace {

// The content is loaded on the first call and kept in a static, so later tests in the same process
// share one library. Its const type keeps one test from changing it for the next.
std::shared_ptr<const TileLibrary> Library() {
    static const auto library = std::make_shared<const TileLibrary>(*TileContent::Load());
    return library;
}

// Resets the single instances before the scene below is built and after it is gone.
struct FreshInstances {
    FreshInstances() {
        ResetGlobals();
        // Capturing has to start before the scene is built, because the first test searches the
        // captured messages for complaints from the build.
        Debug::Capture();
        Time::SetFixedStep(1.0f / 60.0f);
        TalvikAnalytics::SetService(std::make_unique<RecordingAnalyticsService>());
    }
    ~FreshInstances() { ResetGlobals(); }
};

class GameSceneTest : public ::testing::Test {
  protected:
    // Must stay the first member: members are built in this order and destroyed in reverse, so a
    // reset placed after objects would wipe the instances the build has just registered.
    FreshInstances fresh;
    Scene scene;
    GameSceneObjects objects = GameScene::Build(scene, Library());
};

TEST_F(GameSceneTest, BuildsTheCentralObjectsInStartUpOrder) {
    ASSERT_NE(objects.gameController, nullptr);
    EXPECT_EQ(scene.FindWithTag(Tags::GAME_CONTROLLER), objects.gameController);
    EXPECT_EQ(scene.FindWithTag(Tags::TILES), objects.tiles);
    EXPECT_EQ(Camera::main(), objects.camera);
    EXPECT_EQ(Controller::c, objects.controller);
    EXPECT_EQ(Cache::c, objects.cache);
    EXPECT_EQ(TileAdaptor::ta, objects.tileAdaptor);
    EXPECT_EQ(objects.cache->originals.size(), 36u + 26u + 2u)
        << "the pool's own tags, the adaptors, the silver and bronze coins";
    EXPECT_FALSE(Debug::Contains("no scene object tagged")) << "every template was there before the pool";
    EXPECT_FALSE(Debug::Contains("no template for"));
    EXPECT_EQ(objects.controller->gameTiles->parent(), &objects.tiles->transform);
    EXPECT_EQ(objects.controller->currentState, UpdateState::InMainMenu)
        << "the first run waits for the first frame";
}

TEST_F(GameSceneTest, FirstFrameStartsARunWhoseStripIsOneContinuousLine) {
    scene.Step(0);
    ASSERT_EQ(objects.controller->currentState, UpdateState::GameIsRunning);
    // Members gives the report's members without the enclosing braces, so they are added here to
    // make a JSON object.
    JsonParseResult report = Json::Parse("{" + TrackReport::Members(*objects.controller) + "}");
    ASSERT_TRUE(report) << report.error;
    EXPECT_EQ(report.value["state"].Text(), "GameIsRunning");
    EXPECT_EQ(report.value["distance"].AsFloat(), 0.0f);
    EXPECT_EQ(report.value["speedFactor"].AsFloat(), 1.4f);
    const auto& strip = report.value["strip"].Items();
    ASSERT_GE(strip.size(), 7u);
    EXPECT_EQ(strip[0]["tag"].Text(), "TILE_0");
    EXPECT_EQ(strip[0]["y"].AsFloat(), 0.0f);
    EXPECT_EQ(strip[0]["adaptor"].AsBool(), false);
    for (size_t k = 1; k < strip.size(); ++k) {
        EXPECT_NEAR(*strip[k]["y"].AsFloat(),
                    *strip[k - 1]["y"].AsFloat() + *strip[k - 1]["height"].AsFloat(), 1e-4);
        EXPECT_NEAR(*strip[k]["startsAt"].AsFloat(),
                    *strip[k - 1]["startsAt"].AsFloat() + *strip[k - 1]["height"].AsFloat(), 1e-4);
        EXPECT_EQ(strip[k]["start"].Text(), strip[k - 1]["end"].Text()) << "seam below entry " << k;
    }
}

TEST_F(GameSceneTest, AHeldRunKeepsTheLineContinuousAcrossDropsAppendsAndRecentring) {
    scene.Step(0);
    objects.controller->IsMoving = true;
    // 5400 frames are 90 seconds at the fixed step of 1/60, so passing distance 300 takes an
    // average of more than 3.3 units per second.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        scene.Step(0);
        const auto& tiles = objects.controller->gameTiles->tiles();
        for (size_t k = 1; k < tiles.size(); ++k) {
            ASSERT_EQ(tiles[k]->startConnection, tiles[k - 1]->endConnection) << "frame " << frame;
            ASSERT_NEAR(tiles[k]->transform().position().y,
                        tiles[k - 1]->transform().position().y + tiles[k - 1]->TileHeight, 1e-3);
        }
        // The view spans y 0 to 16: the strip must cover it from below the player's start to the top.
        ASSERT_LT(tiles.front()->transform().position().y, 0.1f);
        ASSERT_GT(tiles.back()->transform().position().y + tiles.back()->TileHeight, 16.0f)
            << "frame " << frame;
    }
    EXPECT_GT(objects.controller->GetDistance(), 300.0f);
}

}  // namespace
