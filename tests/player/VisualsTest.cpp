// The player's looks: the colour rule across runs, the aura's pulse, the trail's speed, and the eyes and the
// head turner that follow the player.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "PlayerFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "player/Eye3DController.h"
#include "player/EyeController.h"
#include "player/LookAtPlayer.h"
#include "player/PlayerAuraController.h"
#include "player/PlayerColor.h"
#include "player/PlayerEyeController.h"
#include "player/Rotations.h"
#include "player/TrailController.h"

namespace {

// Looks a colour up in the palette by exact equality. A colour outside the palette gives -1, which
// the run test below turns into a failure.
int IndexOf(Color c) {
    for (size_t i = 0; i < PlayerColor::colors.size(); ++i)
        if (PlayerColor::colors[i] == c) return static_cast<int>(i);
    return -1;
}

class VisualsTest : public PlayerTest {
  protected:
    PlayerColor* Colour() const { return player->playerColor; }
    SpriteRenderer* AuraRing() const { return player->aura->GetComponent<SpriteRenderer>(); }
    PlayerAuraController* Aura() const { return player->aura->GetComponent<PlayerAuraController>(); }
    ParticleSystem* Trail() const { return player->trail->GetComponent<ParticleSystem>(); }
};

// The history starts with the run that SetUp already began, so the rule is checked across that
// border too. With five colours and three of them barred, a run has at least two to choose from.
TEST_F(VisualsTest, ARunNeverRepeatsTheColourOfAnyOfThePreviousThreeRuns) {
    std::vector<int> shown{IndexOf(PlayerColor::color)};  // the fixture's first run
    for (int run = 0; run < 200; ++run) {
        player->NewGame();
        const int now = IndexOf(PlayerColor::color);
        ASSERT_GE(now, 0);
        // The second bound matters in the first runs: with one colour in the history only back = 1
        // is checked, as shown.size() - 2 would wrap round to a huge unsigned index.
        for (size_t back = 1; back <= 3 && back <= shown.size(); ++back)
            ASSERT_NE(now, shown[shown.size() - back]) << "run " << run << ", " << back << " back";
        shown.push_back(now);
    }
    // The generator is seeded in SetUp, so these 201 runs show the same colours each time the test
    // is run.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 5u) << "every colour still comes round";
}

TEST_F(VisualsTest, TheFirstRunMayShowAnyOfTheFive) {
    std::set<int> first;
    // A new component for each seed makes each draw a first run. The fixed seeds let the sixty
    // draws differ from one another and still repeat exactly.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Random::Seed(seed);
        scene.CreateObject("Fresh")->AddComponent<PlayerColor>()->SetRandomColor();
        first.insert(IndexOf(PlayerColor::color));
    }
    EXPECT_EQ(first.size(), 5u);
}

TEST_F(VisualsTest, TheColourReachesBodyTrailAndAura) {
    player->NewGame();
    // Read after NewGame, which draws a new colour; a copy taken before it would belong to the
    // previous run.
    const Color c = PlayerColor::color;
    EXPECT_EQ(player->playerSpriteRenderer->color, c);
    EXPECT_EQ(Trail()->startColor, c);
    EXPECT_EQ(Aura()->c, c);
}

// The fixture has already started a run here, so building the template has to set the shared
// colour itself and cannot rely on its initial value.
TEST_F(VisualsTest, BeforeTheFirstRunTheCharacterIsOrange) {
    PlayerTemplate::Build(scene);
    EXPECT_EQ(PlayerColor::color, PlayerColor::orange);
}

TEST_F(VisualsTest, TheAuraGrowsToTwiceItsSizeAndFadesOutOncePerSecond) {
    // Quarters are exact in binary, so the pulse time adds up without drift. At time t the scale
    // is 1 + t and the alpha 1 - t: the fourth step lands on 1 and still shows the end of the
    // pulse (2 and 0), and the fifth is a quarter into the next one.
    Time::SetFixedStep(0.25f);
    PlayerAuraController* aura = Aura();
    aura->ctime = 0;
    const std::vector<std::pair<float, float>> expected = {
        {1.25f, 0.75f}, {1.5f, 0.5f}, {1.75f, 0.25f}, {2.0f, 0.0f}, {1.25f, 0.75f}};
    for (auto [scale, alpha] : expected) {
        scene.Step(0.25f);
        EXPECT_FLOAT_EQ(aura->transform().localScale.x, scale);
        EXPECT_FLOAT_EQ(AuraRing()->color.a, alpha);
    }
    // The pulse changes only the ring's alpha, so that is set back to 1 before comparing with the
    // run's colour.
    EXPECT_EQ(AuraRing()->color.WithAlpha(1), PlayerColor::color);
}

TEST_F(VisualsTest, TrailParticlesLeaveAtTheWorldsSpeedOnlyWhileTheRunMoves) {
    auto* trail = player->trail->GetComponent<TrailController>();
    trail->c = controller;  // the controller is switched off, so the trail's own look-up found none
    controller->speedFactor = 1.4f;
    Frames();
    // The state is GameIsRunning and the speed factor is set, yet without a finger down the
    // particles get no speed.
    EXPECT_EQ(Trail()->startSpeed, 0);
    Press({256, 256});
    Frames();
    // Twice the speed factor: 2 × 1.4.
    EXPECT_FLOAT_EQ(Trail()->startSpeed, 2.8f);
    EXPECT_EQ(Trail()->sortingLayerName, "player");
    EXPECT_EQ(Trail()->sortingOrder, 1);
}

TEST_F(VisualsTest, TheCharactersIrisLooksUpWhileMovingAndBackWhileWaiting) {
    auto* eye = player->gameObject()->GetComponentInChildren<PlayerEyeController>();
    ASSERT_NE(eye, nullptr);
    // This screen point is world (0, 4), right where the player stands, so the press starts the
    // movement without pulling the player sideways.
    Press({256, 256});
    Frames(60);
    EXPECT_NEAR(eye->iris->localPosition.x, 0, 1e-5);
    EXPECT_NEAR(eye->iris->localPosition.y, eye->radius, 1e-4);
    Input::PointerUp();
    Frames(60);
    EXPECT_NEAR(eye->iris->localPosition.y, 0, 1e-4);
}

TEST_F(VisualsTest, AFlatEyeFollowsThePlayerAndMirrorsWhenFlipped) {
    // The eye is assembled while its object is switched off, so the component wakes only after its
    // iris and flip flag are set.
    auto build = [this](bool flipped) {
        GameObject* o = scene.CreateObject("Eye");
        o->SetActive(false);
        o->transform.localPosition = {-3, 4, 0};  // left of the player
        Transform* iris = &scene.CreateObject("Iris", &o->transform)->transform;
        iris->localPosition = {0, 0, -0.1f};
        auto* e = o->AddComponent<EyeController>();
        e->iris = iris;
        e->isFlipped = flipped;
        o->SetActive(true);
        return e;
    };
    EyeController* plain = build(false);
    EyeController* mirrored = build(true);
    Frames(120);
    // The direction to the player, (3, 0, -1) normalised, times the bottom radius 0.1.
    const float x = 0.1f * 3 / std::sqrt(10.0f);
    EXPECT_NEAR(plain->iris->localPosition.x, x, 1e-4) << "looks right";
    EXPECT_NEAR(mirrored->iris->localPosition.x, -x, 1e-4);
    // The iris keeps the depth it was built with. Had the direction's z been applied as well, it
    // would be about -0.032.
    EXPECT_FLOAT_EQ(plain->iris->localPosition.z, -0.1f);
}

TEST_F(VisualsTest, AnEyeballTurnsTowardsTheMovingPlayerAndLooksOutWhileItWaits) {
    GameObject* o = scene.CreateObject("Eyeball");
    o->transform.localPosition = {3, 4, 0};
    auto* eye = o->AddComponent<Eye3DController>();
    eye->speed = 60;  // settles within one frame
    Press({256, 256});
    Frames(2);
    Vector3 look = o->transform.rotation() * Vector3{0, 0, 1};
    // Depth is left out of the expected direction: E - P is (3, 0), half its length up is 1.5, and
    // 3 / sqrt(11.25) is about 0.894. Counting the player's z of -1 would give about 0.85 and
    // fail.
    EXPECT_NEAR(look.x, 3 / std::sqrt(3.0f * 3 + 1.5f * 1.5f), 1e-3)
        << "along (E - P) with half its length up";
    Release();
    Frames(2);
    look = o->transform.rotation() * Vector3{0, 0, 1};
    EXPECT_NEAR(look.z, 1, 1e-4);
}

TEST_F(VisualsTest, AHeadTurnsItsUpTowardsThePlayer) {
    GameObject* o = scene.CreateObject("Head");
    o->transform.localPosition = {0, 0, 0};  // below the player
    auto* turner = o->AddComponent<LookAtPlayer>();
    turner->head = &o->transform;
    // Times the 1/60 s frame this makes 1, so the turn is finished within the two frames below.
    turner->speed = 60;
    player->transform().SetPosition({4, 0, -1});  // now to its right
    Frames(2);
    const Vector3 up = o->transform.rotation() * Vector3{0, 1, 0};
    const Vector3 facing = o->transform.rotation() * Vector3{0, 0, 1};
    // The tolerance also shows that depth is ignored: aiming at (4, 0, -1) itself would give an x
    // of about 0.97.
    EXPECT_NEAR(up.x, 1, 1e-3);
    EXPECT_NEAR(facing.z, -1, 1e-3) << "it keeps facing the viewer";
}

TEST(RotationsTest, LookRotationPointsForwardWithUpAsCloseAsItCan) {
    // Besides a plain and a slanted view, the cases hold a view straight back with a tilted up,
    // and one whose forward equals its up.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 2, 3}, {0, 1, 0}}, {{0, 0, -1}, {1, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}};
    for (auto [forward, up] : cases) {
        const Quaternion q = Rotations::LookRotation(forward, up);
        const Vector3 f = q * Vector3{0, 0, 1}, u = q * Vector3{0, 1, 0};
        const Vector3 want = forward.Normalized();
        EXPECT_NEAR(f.x, want.x, 1e-5);
        EXPECT_NEAR(f.y, want.y, 1e-5);
        EXPECT_NEAR(f.z, want.z, 1e-5);
        EXPECT_NEAR(Vector3::Dot(u, f), 0, 1e-5);
        // When up and forward are parallel, as in the last case, up says nothing about which way
        // to lean. Then only the right angle between the two axes can be checked.
        if (Vector3::Cross(up, forward).Magnitude() > 1e-3) {
            EXPECT_GT(Vector3::Dot(u, up), 0);
        }
    }
}

// A quaternion and its negative are the same rotation, so b still means 30 degrees. Blending the
// components without first matching the signs would go the long way round and miss the 20 degrees
// expected half-way.
TEST(RotationsTest, LerpTakesTheShorterWayAndEndsExactly) {
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    Quaternion b = Quaternion::Euler(0, 0, 30);
    b = {-b.x, -b.y, -b.z, -b.w};  // the same rotation written the other way
    const Quaternion mid = Rotations::Lerp(a, b, 0.5f);
    EXPECT_NEAR(mid.eulerAngles().z, 20, 1e-3);
    // Without the clamp, t = 2 would run on past b to about 50 degrees.
    EXPECT_NEAR(Quaternion::Angle(Rotations::Lerp(a, b, 2), b), 0, 1e-2) << "t is clamped to 1";
}

}  // namespace
