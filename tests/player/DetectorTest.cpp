// The four detectors in a scene: the line mask, a rotating obstacle and a two-part monster on small fixture
// sprites, each reporting to the run controller; the power-ups that suspend them; the collectible's circle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "player/CollectibleColorPerPixelDetection.h"
#include "player/CollectiblePickup.h"
#include "player/ColorPerPixelDetection.h"
#include "player/ColorPerPixelDetectionWithRotation.h"
#include "player/MonsterPerPixelDetectionMultiple.h"

namespace {

// A 1 × 1 unit picture (100 texels at 100 per unit, pivot in the middle) whose left half is opaque and whose
// right half is clear.
std::shared_ptr<Sprite> HalfSprite() {
    // Only columns 0 to 49 are painted. The rest relies on a new texture being clear, as
    // ClearSprite() does for its whole picture.
    auto tex = std::make_shared<Texture>(100, 100, "half");
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) tex->SetPixel32(x, y, {255, 255, 255, 255});
    return Sprite::Create(tex);
}

std::shared_ptr<Sprite> ClearSprite() { return Sprite::Create(std::make_shared<Texture>(100, 100, "clear")); }

// The three hazards share one centre, x = 0, and are one unit wide. A player at 0.25 is therefore
// over the right half, at -0.25 over the left half, and at 0.75 outside. They stay switched off
// until a test activates them, so each can be tried alone.
class DetectorTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Everything below sits around the player's start, (0, 4).
        line = Build("Line", {0, 4, 0}, [](GameObject* o) {
            o->AddComponent<SpriteMask>()->sprite = HalfSprite();
            o->AddComponent<ColorPerPixelDetection>();
        });
        // Turned upside down: the opaque half is on the right.
        obstacle = Build("Obstacle", {0, 4, 0}, [](GameObject* o) {
            // Half a turn about z moves the opaque half to x = 0 to 0.5. A detector that ignored
            // the rotation would give the opposite answer on both sides.
            o->transform.localRotation = Quaternion::Euler(0, 0, 180);
            o->AddComponent<SpriteRenderer>()->sprite = HalfSprite();
            o->AddComponent<ColorPerPixelDetectionWithRotation>();
        });
        // The head is wholly clear, so only the second part can hit, which shows that the test
        // goes on past the first renderer. The arm is turned like the obstacle and is opaque on
        // the right.
        monster = Build("Monster", {0, 4, 0}, [this](GameObject* o) {
            auto* head = scene.CreateObject("Head", &o->transform)->AddComponent<SpriteRenderer>();
            head->sprite = ClearSprite();
            auto* arm = scene.CreateObject("Arm", &o->transform)->AddComponent<SpriteRenderer>();
            arm->sprite = HalfSprite();
            arm->transform().localRotation = Quaternion::Euler(0, 0, 180);
            o->AddComponent<MonsterPerPixelDetectionMultiple>()->renderers = {head, arm};
        });
    }

    // The object is switched off before it is filled, so its components have their sprites and
    // renderer lists by the time it first becomes active. It is returned still inactive.
    template <class F>
    GameObject* Build(const char* name, Vector3 at, F&& fill) {
        GameObject* o = scene.CreateObject(name);
        o->SetActive(false);
        o->transform.localPosition = at;
        fill(o);
        return o;
    }

    // One frame with only `hazard` switched on and the player at x (y stays 4); true when it killed.
    bool Kills(GameObject* hazard, float x) {
        // An earlier kill leaves the dead state behind, and detectors report only while the game
        // is running, so both the controller and the player are reset for each try. Tracked counts
        // are not reset and add up within a test.
        controller->currentState = UpdateState::GameIsRunning;
        player->NewGame();
        // Must come after NewGame(), which puts the player back at its start position.
        player->transform().SetPosition({x, 4, -1});
        hazard->SetActive(true);
        Frames();
        hazard->SetActive(false);
        // A death has to show in both places: the controller's state and the player's own flag.
        return controller->currentState == UpdateState::PlayerIsDead && player->isPlayerDeath();
    }

    GameObject* line = nullptr;
    GameObject* obstacle = nullptr;
    GameObject* monster = nullptr;
};

// The mask works the other way round from an obstacle: clear texels kill. At x = 0.25 the player
// is over texel column (0.25 + 0.5) × 100 = 75, which is clear; at -0.25 it is over column 25,
// which is opaque. Outside the rectangle, whose edge is at 0.5, there is no texel to test and the
// player lives.
TEST_F(DetectorTest, TheLineKillsOverItsClearTexelsOnly) {
    EXPECT_FALSE(Kills(line, -0.25f)) << "over the line";
    EXPECT_EQ(Tracked(TItems::DIE), 0);
    EXPECT_TRUE(Kills(line, 0.25f)) << "beside the line";
    EXPECT_EQ(Tracked(TItems::CRASH_IN_LINE), 1);
    EXPECT_EQ(Tracked(TItems::CRASH_IN_DYN_TILE), 0);
    EXPECT_FALSE(Kills(line, 0.75f)) << "outside the mask's rectangle";
}

TEST_F(DetectorTest, RotatedObstacleAndMonsterPartsCrashOverTheirOpaqueTexels) {
    EXPECT_TRUE(Kills(obstacle, 0.25f));
    EXPECT_EQ(Tracked(TItems::CRASH_IN_DYN_TILE), 1);
    EXPECT_FALSE(Kills(obstacle, -0.25f)) << "turned round, the clear half is on the left";
    EXPECT_TRUE(Kills(monster, 0.25f)) << "the second part hits";
    EXPECT_FALSE(Kills(monster, -0.25f));
    // Obstacles and monsters share one counter: one hit from each makes two, and the two misses
    // add nothing.
    EXPECT_EQ(Tracked(TItems::CRASH_IN_DYN_TILE), 2);
    EXPECT_EQ(Tracked(TItems::CRASH_IN_LINE), 0);
}

TEST_F(DetectorTest, TheMonsterKeepsThePartSpritesItWasCreatedWith) {
    // One activation is enough for the detector to take the sprites from its renderers.
    monster->SetActive(true);
    monster->SetActive(false);
    for (auto* part : monster->GetComponent<MonsterPerPixelDetectionMultiple>()->renderers)
        part->sprite = HalfSprite();
    // Only the head can tell the difference here. Its new picture is opaque on the left and would
    // kill at -0.25, while the turned arm is clear on that side.
    EXPECT_FALSE(Kills(monster, -0.25f)) << "the head still tests its clear picture";
}

// The expected results are for x = 0.25, where all three hazards kill if no power-up is active.
struct PowerUpCase {
    std::string name;
    bool wings, shield;
    bool lineKills, obstacleKills, monsterKills;
};

TEST_F(DetectorTest, WingsSuspendTheLineAndTheShieldSuspendsObstaclesAndMonsters) {
    const std::vector<PowerUpCase> cases = {
        {"none", false, false, true, true, true},
        {"wings", true, false, false, true, true},
        {"shield", false, true, true, false, false},
        {"both", true, true, false, false, false},
    };
    for (const PowerUpCase& c : cases) {
        // Clears what the previous row activated. Otherwise the wings would still be on in the
        // shield row, where the line has to kill.
        powerUps->NewGame();
        // The power-up has to last through the three Kills() calls below, each of which starts a
        // new game for the player.
        if (c.wings) powerUps->wings->ActivateItem(5, 5);
        if (c.shield) powerUps->shield->ActivateItem(5, 5);
        EXPECT_EQ(Kills(line, 0.25f), c.lineKills) << c.name;
        EXPECT_EQ(Kills(obstacle, 0.25f), c.obstacleKills) << c.name;
        EXPECT_EQ(Kills(monster, 0.25f), c.monsterKills) << c.name;
    }
}

TEST_F(DetectorTest, ReportsOutsideTheRunningStateChangeNothing) {
    // Set by hand, without a crash, so the player's own death flag is still false and would reveal
    // a report that got through. Kills() cannot be used, as it switches the state back to running.
    controller->currentState = UpdateState::PlayerIsDead;
    player->transform().SetPosition({0.25f, 4, -1});
    line->SetActive(true);
    obstacle->SetActive(true);
    Frames(3);
    EXPECT_FALSE(player->isPlayerDeath());
    EXPECT_EQ(Tracked(TItems::DIE), 0);
}

// Both hazards kill at x = 0.25. The first report ends the running state, so the second one finds
// the game already over and is not counted.
TEST_F(DetectorTest, TwoDetectorsInOneFrameCauseOneDeath) {
    player->transform().SetPosition({0.25f, 4, -1});
    line->SetActive(true);
    obstacle->SetActive(true);
    Frames();
    EXPECT_TRUE(player->isPlayerDeath());
    EXPECT_EQ(Tracked(TItems::DIE), 1);
}

TEST_F(DetectorTest, NothingIsTestedWithoutAPlayer) {
    // The player stands where the line would kill, so a state that is still running shows that no
    // test took place.
    controller->playerController = nullptr;
    line->SetActive(true);
    player->transform().SetPosition({0.25f, 4, -1});
    Frames();
    EXPECT_EQ(controller->currentState, UpdateState::GameIsRunning);
}

// Counts pickups in place of a real effect, so a test can tell one pickup from none or several.
struct CountingSlot : CollectiblePickup {
    int pickups = 0;
    void ItemCollected() override { ++pickups; }
};

class CollectibleDetectorTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player->playerRadius = 0.5f;
        GameObject* o = scene.CreateObject("Coin");
        o->SetActive(false);
        // Ten units away is well beyond the touching distance of about 0.75, so the first frame
        // can work out the radius without a pickup.
        o->transform.localPosition = {10, 4, 0};
        // 0.5 units square: r = 0.7 × √(0.25² + 0.25²).
        o->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(std::make_shared<Texture>(50, 50));
        coin = o->AddComponent<CollectibleColorPerPixelDetection>();
        coin->SetCollectableController(&slot);
        o->SetActive(true);
        Frames();  // computes the radius, far from the player
    }
    // With the player at x = 0 and the coin at the same height, this is the x at which the circles
    // just touch: about 0.247 + 0.5 = 0.747.
    float Touching() const { return coin->r + player->playerRadius; }

    CountingSlot slot;
    CollectibleColorPerPixelDetection* coin = nullptr;
};

TEST_F(CollectibleDetectorTest, TouchingIsNotEnoughStrictlyCloserPicksUp) {
    EXPECT_FLOAT_EQ(coin->r, 0.7f * std::sqrt(0.125f));
    // The coin is at z = 3 and the player at z = -1. Depth must not count, or the closer position
    // below would be out of reach as well.
    coin->transform().localPosition = {Touching(), 4, 3};
    Frames();
    EXPECT_EQ(slot.pickups, 0) << "distance equal to the sum of the radii";
    // The next smaller float is the least step inside, which pins the comparison down as strictly
    // less than.
    coin->transform().localPosition = {std::nextafter(Touching(), 0.0f), 4, 3};
    Frames();
    EXPECT_EQ(slot.pickups, 1);
}

TEST_F(CollectibleDetectorTest, TheRadiusFollowsAScaleChange) {
    // Taken before the scaling, because Touching() grows with the radius. The coin sits at about
    // 0.847, out of reach of 0.747. At scale 2 its radius is about 0.495 and the reach 0.995, so
    // it is picked up without moving.
    const float near = Touching() + 0.1f;
    coin->transform().localPosition = {near, 4, 0};
    Frames();
    EXPECT_EQ(slot.pickups, 0);
    coin->transform().localScale = {2, 2, 1};
    // A single frame has to both renew the radius and test with it.
    Frames();
    EXPECT_EQ(coin->scale, 2);
    EXPECT_FLOAT_EQ(coin->r, 2 * 0.7f * std::sqrt(0.125f));
    EXPECT_EQ(slot.pickups, 1);
}

}  // namespace
