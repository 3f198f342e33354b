// Hazards kill through their detectors in the real player set-up: the player's centre over a solid texel of
// a monster or obstacle ends the run, unless the shield runs; monsters go on while the finger is lifted.
#include "audio/AudioController.h"
#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "hazards/EyeOctopusAI.h"
#include "hazards/HazardBuilder.h"
#include "hazards/HazardReport.h"
#include "hazards/Kamikaze.h"
#include "hazards/MovingObject.h"
#include "player/PlayerFixture.h"

namespace {

// Adds hazard tiles to the player set-up of PlayerTest. The builder is a member, so it outlives
// the Tile call that made it.
class HazardKillTest : public PlayerTest {
  protected:
    GameObject& Tile(const std::string& hazards) {
        auto content = HazardContent::Parse(R"({"tiles": [{"tile": "TILE_K", "hazards": )" + hazards + "}]}");
        builder = std::make_unique<HazardBuilder>(std::make_shared<const HazardContent>(*content),
                                                  HazardArt::Create());
        GameObject* tile = scene.CreateObject("TILE_K");
        tile->tag = "TILE_K";
        // Built while switched off, so the hazards come to life together once the tile is complete
        // and not one by one during the build.
        tile->SetActive(false);
        builder->Build(scene, *tile);
        tile->SetActive(true);
        return *tile;
    }
    // Adding a half before the cast rounds to the nearest frame; a quotient of 29.999 would
    // otherwise be cut to 29.
    void Seconds(float s) { Frames(static_cast<int>(s / FRAME + 0.5f)); }
    std::unique_ptr<HazardBuilder> builder;
};

TEST_F(HazardKillTest, AMoverKillsThePlayerItTouchesButNotThroughTheShield) {
    for (bool shield : {false, true}) {
        // The pass without the shield ends with a dead player and a stopped run, so the player,
        // the run state and the power-ups are all put back before the next pass.
        player->NewGame();
        controller->currentState = UpdateState::GameIsRunning;
        powerUps->NewGame();
        if (shield) powerUps->shield->ActivateItem(5, 5);
        // A spiked ball rolling along x at the player's height, from 2 units to the left of it.
        GameObject& tile =
            Tile(R"([{"kind": "path", "closed": false, "corners": [[-2, 4], [2, 4]], "speed": 2,
                                     "clueDots": false, "movers": [{}]}])");
        // At 2 units per second the ball has come from x -2 to about -1 here. After the further
        // second below it is near x 1, so it has crossed the player at x 0 in between.
        Seconds(0.5f);
        EXPECT_FALSE(player->isPlayerDeath()) << "not there yet";
        Seconds(1);  // the player never touches the screen: the ball comes anyway
        EXPECT_EQ(player->isPlayerDeath(), !shield) << (shield ? "shield" : "no shield");
        EXPECT_EQ(controller->currentState, shield ? UpdateState::GameIsRunning : UpdateState::PlayerIsDead);
        // Removed before the next pass, or the old ball would still be in the scene when the
        // shielded player starts.
        scene.DestroyImmediate(&tile);
    }
}

TEST_F(HazardKillTest, AMonsterKillsThroughItsPartsButNotThroughTheShield) {
    for (bool shield : {false, true}) {
        player->NewGame();
        controller->currentState = UpdateState::GameIsRunning;
        powerUps->NewGame();
        if (shield) powerUps->shield->ActivateItem(5, 5);
        // The octopus's body sits on the player (at 0, 4).
        GameObject& tile = Tile(R"([{"kind": "octopus", "x": 0.2, "y": 4.1}])");
        // The octopus already overlaps the player when it is built, so two frames are enough for
        // the detectors to see the contact; no strike is needed.
        Frames(2);
        EXPECT_EQ(player->isPlayerDeath(), !shield) << (shield ? "shield" : "no shield");
        scene.DestroyImmediate(&tile);
    }
}

TEST_F(HazardKillTest, TheReportListsEveryHazardOfTheTileWhereItIsNow) {
    GameObject& tile = Tile(R"([{"kind": "path", "corners": [[-2, 4], [2, 4], [2, 6]], "clueDotsDistance": 1,
                                 "movers": [{"nextPoint": 1}]},
                                {"kind": "cocodemon", "points": [[3, 9]]},
                                {"kind": "octopus", "x": -3, "y": 2},
                                {"kind": "kamikaze", "id": "r", "x": -3.5, "y": 12},
                                {"kind": "trigger", "x": 0, "y": 8, "angle": 90, "target": "r"},
                                {"kind": "claw", "x": 3, "y": 1},
                                {"kind": "rotator", "x": -2, "y": 7},
                                {"kind": "obstacle", "x": 1, "y": 11}])");
    // Moving the tile after the build shows that the report gives scene positions, not places
    // within the tile: the mover starts on corner 1 at (2, 4) and has to be listed at y 4 + 20 =
    // 24.
    tile.transform.localPosition = {0, 20, 0};
    const std::string json = HazardReport::Json(tile);
    // The parts are looked up one at a time, so their order in the report is free. Clue dots are
    // matched by kind alone, without a position.
    for (const char* part :
         {R"({"kind":"mover","x":2,"y":24})", R"("kind":"clueDots")", R"({"kind":"cocodemon","x":3,"y":29})",
          R"({"kind":"octopus","x":-3,"y":22})", R"({"kind":"kamikaze","x":-3.5,"y":32})",
          R"({"kind":"trigger","x":0,"y":28})", R"({"kind":"claw","x":3,"y":21})",
          R"({"kind":"rotator","x":-2,"y":27})", R"({"kind":"obstacle","x":1,"y":31})"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
}

TEST_F(HazardKillTest, TheMonstersSoundThroughTheAudioController) {
    SilentAudioDevice device;
    // The device is set before the AudioController exists, so the sounds requested below are all
    // recorded by it.
    AudioDevice::Set(&device);
    GameObject* sound = scene.CreateObject("Audio");
    sound->AddComponent<AudioSource>();
    auto* audio = sound->AddComponent<AudioController>();
    // A clip of 80 zero samples; its name is what tells the sounds apart in the device's requests.
    auto clip = [](const char* name) {
        return std::make_shared<AudioClip>(name, 8000, 1, std::vector<float>(80, 0));
    };
    audio->fireballFired = clip("fireball");
    audio->octopusAttack = clip("octopus");
    audio->rocketLaunch = clip("rocket");
    // Returns the volumes of the requests for one clip in the order they were made, so its size is
    // the number of times that clip was asked for.
    auto played = [&device](const char* name) {
        std::vector<float> volumes;
        for (const auto& r : device.requests())
            if (r.clip && r.clip->name() == name) volumes.push_back(r.volume);
        return volumes;
    };

    // The player is at y 4: a Cocodemon 3 above it fires at 0.75, three times, 0.13, 0.30 and 0.47 s in.
    GameObject& tile =
        Tile(R"([{"kind": "cocodemon", "points": [[3, 7]]}, {"kind": "octopus", "x": -3, "y": 12},
                                {"kind": "kamikaze", "id": "r", "x": -3.5, "y": 20}])");
    Frames(1);  // the first volley
    // The three checks fall between the shots: about 0.12 s is before the first at 0.13, 0.12 +
    // 0.22 = 0.34 s is after the second at 0.30, and 0.54 s is after the third at 0.47.
    Seconds(0.12f);
    EXPECT_TRUE(played("fireball").empty());
    Seconds(0.22f);
    EXPECT_EQ(played("fireball").size(), 2u);
    Seconds(0.2f);
    EXPECT_EQ(played("fireball"), (std::vector<float>{0.75f, 0.75f, 0.75f}));

    // The octopus 8 above is heard; moved 10 away it strikes silently.
    tile.GetComponentInChildren<EyeOctopusAI>()->Attack();
    EXPECT_EQ(played("octopus").size(), 1u);
    // The tile stands at y 0, so a local y of 14 is 14 - 4 = 10 units above the player.
    tile.GetComponentInChildren<EyeOctopusAI>()->transform().localPosition.y = 14;
    tile.GetComponentInChildren<EyeOctopusAI>()->Attack();
    EXPECT_EQ(played("octopus").size(), 1u);

    // The rocket is parked at y 20, 16 above the player and so farther off than the silent
    // octopus, yet its launch has to be heard.
    tile.GetComponentInChildren<Kamikaze>()->Trigger();
    EXPECT_EQ(played("rocket").size(), 1u);
    // The device is a local of this test, so it is taken out of use before it goes out of scope.
    AudioDevice::Reset();
}

}  // namespace
