#include <cmath>
#include <set>

#include "engine/Animator.h"
#include "hazards/ClawFinger.h"
#include "hazards/Cocodemon.h"
#include "hazards/CocodemonAI.h"
#include "hazards/EyeOctopusAI.h"
#include "hazards/HazardScene.h"
#include "hazards/Kamikaze.h"

namespace {

class MonstersTest : public HazardSceneTest {
  protected:
    // Counts volleys: every volley puts the first projectile back at its origin.
    int CountVolleys(Cocodemon& cd, int frames) {
        int volleys = 0;
        for (int i = 0; i < frames; ++i) {
            const float before = cd.shots[0]->localPosition.x;
            Frames(1);
            // A shot put back at its origin jumps by more than half a unit towards +x within one
            // frame. Flight at ordinary speed stays below that, as half a unit a frame would be 30
            // units per second.
            if (cd.shots[0]->localPosition.x > before + 0.5f) ++volleys;
        }
        return volleys;
    }
};

TEST_F(MonstersTest, TheCocodemonAlternatesBetweenTwoPointsAndWithOneFiresEvery2Point2Seconds) {
    GameObject& two = Tile(R"([{"kind": "cocodemon", "points": [[3, 2], [3, 6]]}])");
    auto* ai = Find<CocodemonAI>(two);
    std::vector<int> visited;
    // Watches 30 seconds of frames and notes the point index whenever it changes.
    for (int i = 0; i < 60 * 30; ++i) {
        const int before = ai->cp;
        Frames(1);
        if (ai->cp != before) visited.push_back(ai->cp);
    }
    ASSERT_GE(visited.size(), 4u);
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_NE(visited[i], visited[i - 1]) << "move " << i;
    // The index and the place have to agree at the end: point 0 is at height 2 and point 1 at
    // height 6.
    EXPECT_NEAR(ai->transform().localPosition.y, ai->cp == 0 ? 2 : 6, 1e-3f);

    GameObject& one = Tile(R"([{"kind": "cocodemon", "points": [[-3, 4]], "facing": "right"}])");
    auto* cd = Find<Cocodemon>(one);
    // The first volley comes at once, then one every 2.2 s: at 0, 2.2, 4.4 and 6.6 s within 7 s.
    EXPECT_EQ(CountVolleys(*cd, 7 * 60), 4);
    EXPECT_NEAR(Find<CocodemonAI>(one)->transform().localPosition.x, -3, 1e-4f) << "never moves";
}

TEST_F(MonstersTest, TheVolleySoundFadesWithTheDistanceToThePlayer) {
    GameObject& tile = Tile(R"([{"kind": "cocodemon", "points": [[3, 13]]}])");
    auto* cd = Find<Cocodemon>(tile);
    struct Case {
        float playerY;
        float volume;
    };
    // With the Cocodemon at y 13, the distances are 10, 10, 9, 3, 3 and 0. The volume is 1 at no
    // distance and 0.75 at 3, the same above and below, while 9 and beyond give -1.
    for (const Case& c :
         {Case{3, -1}, Case{23, -1}, Case{4, -1}, Case{10, 0.75f}, Case{16, 0.75f}, Case{13, 1}}) {
        PlacePlayer({0, c.playerY, 0});
        EXPECT_FLOAT_EQ(cd->FireAudioVolume(), c.volume) << "player at y " << c.playerY;
    }
}

TEST_F(MonstersTest, TheOctopusStrikesTowardsThePlayerAndCountsTheSameHeightAsBelow) {
    GameObject& tile = Tile(R"([{"kind": "octopus", "x": 0, "y": 5}])");
    auto* octopus = Find<EyeOctopusAI>(tile);
    auto* animator = Find<Animator>(tile);
    struct Case {
        Vector3 player;
        const char* clip;
    };
    // The octopus is at y 5. A player at exactly that height gets a bottom strike, on the side
    // given by x, and one a hundredth higher already gets the top strike.
    for (const Case& c : {Case{{-2, 5, 0}, "attack_bl"}, Case{{2, 5, 0}, "attack_br"},
                          Case{{0, 5.01f, 0}, "attack_top"}, Case{{-1, 1, 0}, "attack_bl"}}) {
        PlacePlayer(c.player);
        octopus->AttackInPlayerDirection();
        EXPECT_EQ(animator->currentClip(), c.clip) << c.player.x << ", " << c.player.y;
    }
    // A strike reaches out and comes back: the bottom-left tentacle grows, then rests again.
    Transform* arm = tile.transform.GetChild(0)->Find("Octopus")->Find("tl_bl")->Find("arm");
    // No frame has run since the tile was built, so the arm still has its resting length in spite
    // of the strikes called above.
    const float rest = arm->localScale.y;
    PlacePlayer({-2, 5, 0});
    octopus->AttackInPlayerDirection();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(arm->localScale.y, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(arm->localScale.y, rest);
}

TEST_F(MonstersTest, TheOctopusAttacksEveryThreeToFiveSeconds) {
    GameObject& tile = Tile(R"([{"kind": "octopus", "x": 0, "y": 5}])");
    auto* animator = Find<Animator>(tile);
    std::vector<float> strikes;
    // A strike is noted in the frame in which the clip changes to something other than idle. The
    // octopus has to go back to idle in between, or two strikes in the same direction would count
    // as one.
    std::string last = animator->currentClip();
    for (int i = 0; i < 60 * 30; ++i) {
        Frames(1);
        if (animator->currentClip() != last && animator->currentClip() != "idle")
            strikes.push_back(i * FRAME);
        last = animator->currentClip();
    }
    // Even at the slowest pace of 5 s there is room for about six strikes in 30 s, so five leaves
    // a margin for the wait before the first.
    ASSERT_GE(strikes.size(), 5u);
    for (size_t i = 1; i < strikes.size(); ++i) {
        // Two frames of slack on both bounds, since a strike is seen on a whole frame and not at
        // its exact moment.
        EXPECT_GE(strikes[i] - strikes[i - 1], 3 - 2 * FRAME);
        EXPECT_LE(strikes[i] - strikes[i - 1], 5 + 2 * FRAME);
    }
}

TEST_F(MonstersTest, ASecondLaunchRestartsTheRocketFromItsParkedPlace) {
    GameObject& tile = Tile(R"([{"kind": "kamikaze", "id": "r", "x": -3.6, "y": 5, "facing": "right"}])");
    auto* rocket = Find<Kamikaze>(tile);
    rocket->Trigger();
    Seconds(1);
    // The graphic moves relative to the rocket object, so its local x is the distance flown and 0
    // means parked, wherever the rocket stands on the tile.
    const float flying = rocket->graphic->localPosition.x;
    EXPECT_GT(flying, 5) << "well across the tile";
    rocket->Trigger();
    Frames(1);
    EXPECT_LT(rocket->graphic->localPosition.x, 0.2f) << "back at the start of the launch";
    // Enabling the tile again parks it.
    Seconds(1);
    tile.SetActive(false);
    tile.SetActive(true);
    EXPECT_FLOAT_EQ(rocket->graphic->localPosition.x, 0);
}

TEST_F(MonstersTest, TheClawRocksATenthOfAUnitToAndFro) {
    GameObject& tile = Tile(R"([{"kind": "claw", "x": 3, "y": 4}])");
    Transform& claw = Find<ClawFinger>(tile)->transform();
    // One swing takes 0.8 s: out from x 3 to 3.1, then back to 3 in the next 0.8 s, which makes a
    // full cycle of 1.6 s.
    Seconds(0.8f);
    EXPECT_NEAR(claw.localPosition.x, 3.1f, 1e-3f);
    Seconds(0.8f);
    EXPECT_NEAR(claw.localPosition.x, 3, 1e-3f);
}

}  // namespace
