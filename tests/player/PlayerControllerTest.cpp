// Press and hold: which presses start the run, how the character follows the clamped pointer, what pauses
// the run, and the life cycle through crash, continue and new run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "audio/AudioController.h"
#include "core/CameraShaker.h"
#include "core/GameOverBorderFlash.h"
#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "player/PlayerArt.h"
#include "player/PlayerColor.h"
#include "player/TrailController.h"

namespace {

// Pointer positions are pixels and character positions are world units. START is at pixel (256,
// 256) and a unit is 64 pixels, so a pointer at (x, y) means the world point ((x - 256) / 64, y /
// 64). The pixel (320, 384), used throughout, is therefore (1, 6).
class PlayerControllerTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player->playerRadius = 0.5f;  // 32 pixels, so that the distances below are exact
    }
    // The controller and the player each keep a moving flag, and a run counts as moving only when
    // both are set. A false result may come from either one.
    bool RunMoving() const { return controller->IsMoving && player->isMoving(); }
    // A crash off the line as the run controller reports it: the dead state first, then the player.
    void CrashOffLine() {
        controller->currentState = UpdateState::PlayerIsDead;
        player->OffLine();
    }
};

TEST_F(PlayerControllerTest, TheNewRunWaitsAtItsStartPosition) {
    EXPECT_EQ(PlayerPosition(), START);
    EXPECT_EQ(ScreenOf(START), (Vector2{256, 256}));
    EXPECT_FALSE(player->isMoving());
    EXPECT_FALSE(player->isPlayerDeath());
}

struct PressCase {
    std::string name;
    Vector2 press;
    bool starts;
};

// The radius is 32 pixels. A press at y = 287 is 31 away and starts the run; at 288, or at x =
// 224, it is exactly 32 away and does not.
TEST_F(PlayerControllerTest, OnlyAPressStrictlyInsideTheRadiusStartsTheRun) {
    const std::vector<PressCase> cases = {
        {"on the centre", {256, 256}, true},
        {"one pixel inside the radius", {256, 287}, true},
        {"exactly at the radius", {256, 288}, false},
        {"exactly at the radius to the left", {224, 256}, false},
        {"outside the radius", {376, 256}, false},
    };
    for (const PressCase& c : cases) {
        Press(c.press);
        EXPECT_EQ(RunMoving(), c.starts) << c.name;
        Release();
        EXPECT_FALSE(RunMoving()) << c.name;
        // A press that starts the run also moves the character to the pointer. Without this reset
        // it would still wait at (256, 287) after the second case, and the press at 288 would be
        // one pixel from its centre and start the run.
        player->NewGame();
    }
}

// What counts is where the finger goes down. Sliding onto the character later does not turn a
// missed press into a hold.
TEST_F(PlayerControllerTest, DraggingOntoTheCharacterAfterAPressBesideItDoesNotStartTheRun) {
    Press({376, 256});
    EXPECT_FALSE(RunMoving());
    Drag({300, 256});
    Drag({256, 256});
    Frames(10);
    EXPECT_FALSE(RunMoving());
    EXPECT_EQ(PlayerPosition(), START) << "the character does not follow a press that missed it";
    // The missed press has to end first; only a new press is measured against the character.
    Release();
    Press({256, 256});
    EXPECT_TRUE(RunMoving()) << "a new press on it does";
}

TEST_F(PlayerControllerTest, TheCharacterFollowsThePointerFromThePressingFrameOn) {
    Press({260, 250});
    // The centre jumps under the pointer in the pressing frame: 4 pixels right and 6 down from
    // START. The offset between finger and centre is not kept during the hold.
    EXPECT_EQ(PlayerPosition(), (Vector3{4 / PPU, 4 - 6 / PPU, -1}));
    Drag({320, 384});
    EXPECT_EQ(PlayerPosition(), (Vector3{1, 6, -1}));
}

struct ClampCase {
    std::string name;
    Vector2 pointer;
    Vector2 world;
};

TEST_F(PlayerControllerTest, APointerBeyondTheFollowAreaKeepsTheCharacterOnItsBorder) {
    // The area is 4 % to 96 % of 512 pixels across and 10 % to 92 % of 1024 up.
    const float left = (0.04f * 512 - 256) / PPU, right = (0.96f * 512 - 256) / PPU;
    // In world units the area runs from -3.68 to 3.68 across and from 1.6 to 14.72 up, as 102.4 /
    // 64 = 1.6 and 942.08 / 64 = 14.72.
    const float bottom = 0.10f * 1024 / PPU, top = 0.92f * 1024 / PPU;
    const std::vector<ClampCase> cases = {
        {"past the right edge", {600, 384}, {right, 6}},
        {"past the left edge", {-40, 384}, {left, 6}},
        {"above the top", {320, 2000}, {1, top}},
        {"below the bottom", {320, 0}, {1, bottom}},
        {"beyond the upper-right corner", {5000, 5000}, {right, top}},
    };
    // One press serves the whole table. Each axis is limited on its own, so a pointer past the
    // right edge still sets the height, and leaving the area does not end the hold.
    Press({256, 256});
    for (const ClampCase& c : cases) {
        Drag(c.pointer);
        EXPECT_FLOAT_EQ(PlayerPosition().x, c.world.x) << c.name;
        EXPECT_FLOAT_EQ(PlayerPosition().y, c.world.y) << c.name;
        EXPECT_TRUE(RunMoving()) << c.name;
    }
}

TEST_F(PlayerControllerTest, ReleasingPausesAndTheCharacterWaitsWhereItWas) {
    Press({256, 256});
    Drag({320, 384});
    Release();
    EXPECT_FALSE(RunMoving());
    // The pointer moves with no finger down, as a mouse does, and must not pull the character
    // along.
    Input::PointerMove({100, 100});
    Frames(5);
    EXPECT_EQ(PlayerPosition(), (Vector3{1, 6, -1}));
    Press({320, 384});
    EXPECT_TRUE(RunMoving()) << "pressing on it where it waits resumes";
    Release();

    // A quick tap: the finger goes down on the character and up again within one frame.
    Input::PointerDown({320, 384});
    Input::PointerUp();
    Frames();
    EXPECT_FALSE(RunMoving()) << "a tap released in its own frame holds nothing";
    Input::PointerMove({100, 100});
    Frames(5);
    EXPECT_FALSE(RunMoving());
    EXPECT_EQ(PlayerPosition(), (Vector3{1, 6, -1})) << "no finger is held, so the character waits";

    // The reverse within one frame: a release and at once a new press on the character, which stays down.
    Press({320, 384});
    // Again two events for one frame, in the other order. Treating the release as final would drop
    // a finger that is in fact down.
    Input::PointerUp();
    Input::PointerDown({320, 384});
    Frames();
    EXPECT_TRUE(RunMoving()) << "the finger is held again, so the new press holds the character";
}

TEST_F(PlayerControllerTest, ADialogStopsNewPressesButNotTheFollowingAndAReleaseStillPauses) {
    Press({256, 256});
    // Set while the finger is already down: the dialog is checked when a press begins, not during
    // the hold.
    controller->IsDialogVisible = true;
    Drag({320, 384});
    EXPECT_TRUE(RunMoving()) << "a dialog opening under the finger does not end the hold";
    EXPECT_EQ(PlayerPosition(), (Vector3{1, 6, -1}));
    Release();
    EXPECT_FALSE(RunMoving());
    Press({320, 384});
    EXPECT_FALSE(RunMoving()) << "no press is taken while the dialog is visible";
    // Ends the press that was ignored, so the one after the dialog closes is a new one.
    Release();
    controller->IsDialogVisible = false;
    Press({320, 384});
    EXPECT_TRUE(RunMoving());
}

TEST_F(PlayerControllerTest, APressBeforeMovingIsEnabledIsIgnored) {
    player->DisableMoving();
    Press({256, 256});
    EXPECT_FALSE(RunMoving());
    // Without this release the finger would still be down from the ignored press, and the next one
    // would not be a fresh start.
    Release();
    player->EnableMoving();
    Press({256, 256});
    EXPECT_TRUE(RunMoving());
}

TEST_F(PlayerControllerTest, AReleaseWhileDeadStillPauses) {
    Press({256, 256});
    CrashOffLine();
    // The crash stops the run by itself, with the finger still down.
    EXPECT_FALSE(RunMoving());
    // Something else claims the run moves; the release that follows the crash still stops it.
    controller->IsMoving = true;
    Release();
    EXPECT_FALSE(controller->IsMoving);
    // The character died at this very spot, so the press does hit it and only its death can be the
    // reason it is ignored.
    Press({256, 256});
    EXPECT_FALSE(RunMoving()) << "the dead character takes no press";
}

TEST_F(PlayerControllerTest, ACrashStopsTheRunShowsTheDeathAndCountsItsKind) {
    Press({256, 256});
    Drag({320, 384});
    CrashOffLine();
    EXPECT_TRUE(player->isPlayerDeath());
    EXPECT_FALSE(RunMoving());
    EXPECT_TRUE(player->deadImage->activeSelf());
    // The dead image is there as soon as the crash is reported; the aura is looked at only after a
    // frame has run.
    Frames();
    EXPECT_TRUE(player->aura->activeSelf());
    EXPECT_EQ(Tracked(TItems::CRASH_IN_LINE), 1);
    EXPECT_EQ(Tracked(TItems::DIE), 1);

    // Revives the player for the second kind of crash. The counts go on from the first one, which
    // is why DIE ends at 2.
    player->NewGame();
    controller->currentState = UpdateState::PlayerIsDead;
    player->CrashInMovingTile();
    EXPECT_EQ(Tracked(TItems::CRASH_IN_DYN_TILE), 1);
    EXPECT_EQ(Tracked(TItems::DIE), 2);
}

TEST_F(PlayerControllerTest, DeathShakesTheCameraFlashesTheBorderAndLowersTheMusicUntilTheRunGoesOn) {
    auto* shaker = camera->gameObject()->AddComponent<CameraShaker>();
    GameObject* canvas = scene.CreateObject("Canvas");
    GameObject* host = scene.CreateObject("Flash");
    // Kept inactive until the flash has its panel, so the panel is in place when the component
    // first becomes active.
    host->SetActive(false);
    auto* flash = host->AddComponent<GameOverBorderFlash>();
    flash->gameOverPanel = GameOverBorderFlash::CreatePanel(scene, &canvas->transform);
    host->SetActive(true);
    GameObject* musicObject = scene.CreateObject("Music");
    // The audio controller is given no reference to this source; the tag is what marks it as the
    // music.
    musicObject->tag = Tags::MUSIC;
    auto* music = musicObject->AddComponent<AudioSource>();
    scene.CreateObject("Audio")->AddComponent<AudioController>();
    // Brings the music to its playing volume, so that the drop at the crash can be measured.
    player->NewGame();
    EXPECT_FLOAT_EQ(music->volume, AudioController::PLAY_MUSIC_VOLUME);

    CrashOffLine();
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_TRUE(flash->gameOverPanel->activeSelf());
    EXPECT_FLOAT_EQ(music->volume, AudioController::GAME_OVER_MUSIC_VOLUME);
    player->ContinueGame();
    EXPECT_FLOAT_EQ(music->volume, AudioController::PLAY_MUSIC_VOLUME);
}

TEST_F(PlayerControllerTest, AfterAContinueTheCharacterStaysWhereItDiedUntilPressedThere) {
    Press({256, 256});
    Drag({320, 384});
    CrashOffLine();
    // The finger is lifted before the continue, so nothing holds the character during the 30
    // frames below.
    Release();
    player->ContinueGame();
    EXPECT_FALSE(player->isPlayerDeath());
    EXPECT_FALSE(player->deadImage->activeSelf());
    EXPECT_EQ(Tracked(TItems::RESURRECT), 1);
    EXPECT_EQ(Tracked(TItems::CONTINUE_GAME), 1);
    Frames(30);
    EXPECT_EQ(PlayerPosition(), (Vector3{1, 6, -1}));
    EXPECT_FALSE(RunMoving());
    // The character waits at pixel (320, 384), about 143 pixels from here and far outside its 32
    // pixel radius.
    Press({256, 256});
    EXPECT_FALSE(RunMoving()) << "the start position is not where it waits";
    Release();
    Press({320, 384});
    EXPECT_TRUE(RunMoving());
}

TEST_F(PlayerControllerTest, ANewRunResetsPositionTrailAndColour) {
    Press({256, 256});
    Frames(20);
    Drag({320, 384});
    Frames(20);
    CrashOffLine();
    auto* trail = player->trail->GetComponent<ParticleSystem>();
    // The trail must hold particles now, or finding none after the reset would prove nothing.
    ASSERT_GT(trail->particleCount(), 0);
    const Color before = PlayerColor::color;
    player->NewGame();
    EXPECT_EQ(PlayerPosition(), START);
    EXPECT_FALSE(player->isPlayerDeath());
    EXPECT_FALSE(player->deadImage->activeSelf());
    // No frame has run since NewGame(), so the particles were removed at once and did not simply
    // fade out.
    EXPECT_EQ(trail->particleCount(), 0);
    // The colour is shared static state; a new run has to pick one that differs from the last.
    EXPECT_NE(PlayerColor::color, before);
}

// The aura follows the movement, not death alone: it also shows before the first press and after a
// release.
TEST_F(PlayerControllerTest, TheAuraShowsExactlyWhileThePlayerDoesNotMove) {
    Frames();
    EXPECT_TRUE(player->aura->activeSelf());
    Press({256, 256});
    EXPECT_FALSE(player->aura->activeSelf());
    Release();
    EXPECT_TRUE(player->aura->activeSelf());
}

TEST_F(PlayerControllerTest, TheRadiusComesFromTheCharactersPictureAndScale) {
    const float half = PlayerArt::BODY_SIZE / PlayerArt::PIXELS_PER_UNIT / 2;  // the body picture's extents
    // SetUp() replaced the radius with 0.5, so it has to be worked out again here.
    player->InitRadius();
    EXPECT_FLOAT_EQ(player->playerRadius, 0.8f * std::sqrt(2 * half * half));
    player->transform().localScale = {2, 1, 1};
    player->InitRadius();
    // The radius is 0.8 times half the diagonal of the scaled picture. Doubling only the width
    // gives half sides of 2h and h, hence 4h² + h² under the root.
    EXPECT_FLOAT_EQ(player->playerRadius, 0.8f * std::sqrt(4 * half * half + half * half));
}

// The limits are kept in pixels, not world units: 20.48 to 491.52 across and 102.4 to 942.08 up on
// a 512 × 1024 screen.
TEST_F(PlayerControllerTest, TheFollowAreaIsTakenFromTheScreenAtCreation) {
    EXPECT_FLOAT_EQ(player->minPos.x, 0.04f * 512);
    EXPECT_FLOAT_EQ(player->minPos.y, 0.10f * 1024);
    EXPECT_FLOAT_EQ(player->maxPos.x, 0.96f * 512);
    EXPECT_FLOAT_EQ(player->maxPos.y, 0.92f * 1024);
}

}  // namespace
