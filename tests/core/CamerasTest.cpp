/*
 * Steps small scenes frame by frame to check three effects: the pan that follows the player, the
 * shake laid over it, and the red border that pulses when a run ends. Camera tests place the
 * player by hand, step, then compare positions with the rest positions; most of the numbers follow
 * from an orthographic size of 8 and a frame of 1/60 s. Screen, time and main camera are global
 * state, so the fixtures and the multi-screen test reset what they change. The border tests use a
 * coarser step of 0.25 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FreshGlobals.h"
#include "core/CameraFollowsPlayer.h"
#include "core/CameraShaker.h"
#include "core/GameOverBorderFlash.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "hazards/IdleController.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Camera and background share a height but not a depth, so a pan that wrote the camera's z to the
// background would fail the checks.
const Vector3 CAMERA_REST{0, 8, -10};
const Vector3 BG_REST{0, 8, 5};

// The game camera (orthographic size 8) with the pan and the shaker, a background, and a player the test
// places by hand. The camera object is built switched off and woken once its background is set.
class CamerasTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::SetFixedStep(FRAME); }

    // Not part of SetUp, because some tests need another arrangement, such as no player or a
    // background that is set late. Until it has run, the pointers below are null.
    void Build() {
        player = &run.AddPlayer(scene);
        background = scene.CreateObject("Background");
        background->transform.localPosition = BG_REST;
        cameraObject = scene.CreateObject("Main Camera");
        cameraObject->SetActive(false);
        cameraObject->transform.localPosition = CAMERA_REST;
        cameraObject->AddComponent<Camera>()->orthographicSize = 8;
        pan = cameraObject->AddComponent<CameraFollowsPlayer>();
        pan->bg = &background->transform;
        shaker = cameraObject->AddComponent<CameraShaker>();
        cameraObject->SetActive(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
    Vector3 CameraAt() const { return cameraObject->transform.position(); }

    // Constructed before the scene and destroyed after it, so the globals are handled around the
    // scene's whole life. The run controller takes the scene by reference and has to follow it.
    FreshGlobals fresh;
    Scene scene;
    IdleController run{scene};
    Transform* player = nullptr;
    GameObject* background = nullptr;
    GameObject* cameraObject = nullptr;
    CameraFollowsPlayer* pan = nullptr;
    CameraShaker* shaker = nullptr;
};

// The expected values lie on a straight line from the edge of the still zone to the screen edge.
// For a player at 0.55 sw the share is (0.55 - 0.1) / 0.9 = 0.5, and half of 1.125 is 0.5625; the
// left side mirrors this.
TEST_F(CamerasTest, PanFollowsThePlayerTowardsTheEdgesAndMovesTheBackgroundHalfAsFarTheOtherWay) {
    struct Case {
        int width, height;
        float playerX;  // in units of the half-width sw
        float cameraX;
    };
    // Nine eighths of a unit at either edge, whatever the screen; the central tenth keeps the camera still,
    // its border included.
    const std::vector<Case> cases = {
        {540, 960, 1.0f, 1.125f},     {540, 960, -1.0f, -1.125f}, {1080, 1920, 1.0f, 1.125f},
        {600, 800, 1.0f, 1.125f},     {900, 900, -1.0f, -1.125f}, {540, 960, 0.1f, 0.0f},
        {540, 960, -0.1f, 0.0f},      {540, 960, 0.05f, 0.0f},    {540, 960, 0.55f, 0.5625f},
        {540, 960, -0.55f, -0.5625f},
    };
    // Each case brings its own scene and run controller: the fixture's steps aside.
    Controller::c.Clear(run.controller);
    for (const Case& c : cases) {
        Scene local;
        IdleController localRun{local};
        Screen::SetAspect(0);
        Screen::SetWindowSize(c.width, c.height);
        Transform& who = localRun.AddPlayer(local);
        GameObject* bg = local.CreateObject("Background");
        bg->transform.localPosition = BG_REST;
        GameObject* cam = local.CreateObject("Main Camera");
        cam->SetActive(false);
        cam->transform.localPosition = CAMERA_REST;
        cam->AddComponent<Camera>()->orthographicSize = 8;
        auto* follow = cam->AddComponent<CameraFollowsPlayer>();
        follow->bg = &bg->transform;
        cam->SetActive(true);

        // Half the visible width: 8 * 540 / 960 = 4.5 for the first case, 6 for 600x800 and 8 for
        // the square window. The window size has to be set before the camera object wakes, since
        // the pan's own value is compared right afterwards.
        const float sw = 8.0f * static_cast<float>(c.width) / static_cast<float>(c.height);
        ASSERT_FLOAT_EQ(follow->sw, sw);
        follow->StartNewGame();
        who.SetPosition({c.playerX * sw, 3.8f, -1});
        local.Step(FRAME);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " player at " << c.playerX << " sw");
        EXPECT_NEAR(cam->transform.position().x, c.cameraX, 1e-5f);
        EXPECT_FLOAT_EQ(bg->transform.position().x, -cam->transform.position().x * 0.5f);
        EXPECT_EQ(cam->transform.position().y, CAMERA_REST.y);
        EXPECT_EQ(cam->transform.position().z, CAMERA_REST.z);
        EXPECT_EQ(bg->transform.position().y, BG_REST.y);
        EXPECT_EQ(bg->transform.position().z, BG_REST.z);
        // The main camera and the screen size outlive the local scene's use here, so each case
        // clears them before the next one builds its own.
        Camera::ResetMain();
        Screen::Reset();
    }
}

TEST_F(CamerasTest, PanStaysOffUntilTheFirstRunAndARunStartCentresAtOnce) {
    Build();
    // The right edge of a 9:16 view, 8 * 9 / 16 = 4.5, where a running pan would stand at its full
    // 1.125.
    player->SetPosition({4.5f, 3.8f, -1});
    Frames(3);
    EXPECT_EQ(CameraAt(), CAMERA_REST) << "no pan before the first run";

    pan->StartNewGame();
    Frames(1);
    EXPECT_FLOAT_EQ(CameraAt().x, 1.125f);

    // A new run centres camera and background in the call itself, before any frame.
    pan->StartNewGame();
    EXPECT_EQ(CameraAt(), CAMERA_REST);
    EXPECT_EQ(background->transform.position(), BG_REST);
    EXPECT_TRUE(pan->isInGame);
}

TEST_F(CamerasTest, BackgroundGivenAfterWakingKeepsItsOwnHeightAndDepth) {
    player = &run.AddPlayer(scene);
    cameraObject = scene.CreateObject("Main Camera");
    cameraObject->transform.localPosition = CAMERA_REST;
    cameraObject->AddComponent<Camera>()->orthographicSize = 8;
    pan = cameraObject->AddComponent<CameraFollowsPlayer>();
    background = scene.CreateObject("Background");
    background->transform.localPosition = BG_REST;
    // The camera object was active from the start, so the pan woke without a background. Height
    // and depth must therefore come from the object handed over here. With the player at the left
    // edge the camera goes to -1.125, and the background to +0.5625.
    pan->SetBackground(&background->transform);
    pan->StartNewGame();
    player->SetPosition({-4.5f, 3.8f, -1});
    Frames(1);
    const Vector3 bg = background->transform.position();
    EXPECT_FLOAT_EQ(bg.x, 0.5625f);
    EXPECT_EQ(bg.y, BG_REST.y);
    EXPECT_EQ(bg.z, BG_REST.z);
}

TEST_F(CamerasTest, PanWaitsWhileThereIsNoPlayer) {
    background = scene.CreateObject("Background");
    cameraObject = scene.CreateObject("Main Camera");
    cameraObject->transform.localPosition = CAMERA_REST;
    cameraObject->AddComponent<Camera>()->orthographicSize = 8;
    pan = cameraObject->AddComponent<CameraFollowsPlayer>();
    // The run is started but no player was ever added, so the pan has nothing to follow and must
    // leave the camera where it stands.
    pan->StartNewGame();
    Frames(2);
    EXPECT_EQ(CameraAt(), CAMERA_REST);
}

TEST_F(CamerasTest, ShakeMovesTheCameraFromTheFrameOfTheCallAndEndsExactlyAtRest) {
    Build();
    // Moved off its usual place to show that the shake swings around the position found at the
    // call, not around a fixed one.
    cameraObject->transform.SetPosition({0.7f, 8.3f, -10});
    const Vector3 rest = CameraAt();
    Frames(1);  // the shake's first step adds the last frame's duration
    shaker->ShakeTheCamera();
    const Vector3 first = CameraAt();
    // The call itself takes the first step, at t = 1/60 s. The sine then gives about 0.0997 in x
    // and the cosine about 0.0259 in y; the two periods differ, 0.07 s and 0.08 s.
    EXPECT_FLOAT_EQ(first.x, rest.x + 0.1f * std::sin(2 * Mathf::PI * FRAME / 0.07f));
    EXPECT_FLOAT_EQ(first.y, rest.y + 0.1f * std::cos(2 * Mathf::PI * FRAME / 0.08f));
    EXPECT_EQ(first.z, rest.z);

    // Step 1 was taken by the call, so the loop counts steps 2 to 13, which makes 12 frames.
    // Rounding in the summed time may shift the end by one frame. The limit of 100 keeps a shake
    // that never ends from hanging the test.
    int frames = 0;
    while (shaker->IsShaking() && frames < 100) {
        Frames(1);
        ++frames;
        if (shaker->IsShaking()) {
            EXPECT_NE(CameraAt(), rest) << "frame " << frames;
        }
    }
    // 12 steps of 1/60 s reach 0.2 s; the 13th puts the camera back and ends.
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_EQ(CameraAt(), rest);
    Frames(5);
    EXPECT_EQ(CameraAt(), rest);
}

TEST_F(CamerasTest, ShakeShowsOverThePanAndTheCameraReturnsToThePannedSpot) {
    Build();
    pan->StartNewGame();
    player->SetPosition({4.5f, 3.8f, -1});
    Frames(1);
    const Vector3 panned = CameraAt();
    shaker->ShakeTheCamera();
    Frames(3);
    EXPECT_NE(CameraAt(), panned) << "the shake is placed after the pan of the same frame";
    // With the 3 frames before, this outlasts the 13 steps of a shake. The player has not moved,
    // so the pan aims at the same spot.
    Frames(20);
    EXPECT_EQ(CameraAt(), panned);
}

TEST_F(CamerasTest, SecondShakeDuringTheFirstStillEndsAtTheFirstRestPosition) {
    Build();
    const Vector3 rest = CameraAt();
    shaker->ShakeTheCamera();
    Frames(4);
    ASSERT_NE(CameraAt(), rest);
    // The camera is displaced at this moment. Taking its current position as the new rest would
    // leave it off centre for good.
    shaker->ShakeTheCamera();
    Frames(40);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(CameraAt(), rest);
}

// Holds a canvas with the flash on it, and the panel that the flash switches on and off. Globals
// are reset on both sides of a test, so the fixed step does not leak into others.
class BorderFlashTest : public ::testing::Test {
  protected:
    static constexpr float STEP = 0.25f;  // exact in binary, so the flash's clock adds up exactly

    void SetUp() override {
        ResetGlobals();
        Time::SetFixedStep(STEP);
        GameObject* canvas = scene.CreateObject("Canvas");
        flash = GameOverBorderFlash::Create(scene, &canvas->transform);
        panel = flash->gameOverPanel;
    }
    void TearDown() override { ResetGlobals(); }

    float Alpha() const { return flash->img->color.a; }

    Scene scene;
    GameOverBorderFlash* flash = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(BorderFlashTest, PanelIsHiddenOnCreationAndTheBorderIgnoresPresses) {
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_NE(flash->img, nullptr);
    EXPECT_FALSE(flash->img->raycastTarget);
    // A step without a call to GameOver must not bring the panel up.
    scene.Step(STEP);
    EXPECT_FALSE(panel->activeSelf());
}

// The alpha follows sin(2t), cut off at zero: 0.25 s gives sin(0.5), about 0.48, and 1.75 s would
// give a negative value. The panel is still on at exactly 2 s and goes off with the next step, at
// 2.25 s.
TEST_F(BorderFlashTest, PulsesRedOnceAndHidesAfterTwoSeconds) {
    flash->GameOver();
    EXPECT_TRUE(panel->activeSelf());
    struct Expect {
        float time, alpha;
    };
    const std::vector<Expect> pulse = {
        {0.25f, std::sin(0.5f)},
        {0.5f, std::sin(1.0f)},
        {0.75f, std::sin(1.5f)},
        {1.5f, std::sin(3.0f)},
        {1.75f, 0.0f},  // sin(3.5) < 0: fully transparent, not a negative alpha
        {2.0f, 0.0f},
    };
    float t = 0;
    for (const Expect& e : pulse) {
        while (t < e.time) {
            scene.Step(STEP);
            t += STEP;
        }
        SCOPED_TRACE(testing::Message() << "at " << e.time << " s");
        ASSERT_TRUE(panel->activeSelf());
        EXPECT_FLOAT_EQ(Alpha(), e.alpha);
        const Color c = flash->img->color;
        EXPECT_EQ(c.r, 1.0f);
        EXPECT_EQ(c.g, 0.0f);
        EXPECT_EQ(c.b, 0.0f);
    }
    scene.Step(STEP);
    EXPECT_FALSE(panel->activeSelf()) << "past 2 s the panel hides";
}

TEST_F(BorderFlashTest, ASecondDeathRestartsTheTimer) {
    flash->GameOver();
    // Seven steps are 1.75 s. After the restart eight more make exactly 2 s, still visible, and
    // the ninth passes the limit. Without the reset the panel would have gone after two.
    for (int i = 0; i < 7; ++i) scene.Step(STEP);
    flash->GameOver();
    EXPECT_EQ(flash->runtTime, 0.0f);
    for (int i = 0; i < 8; ++i) scene.Step(STEP);
    EXPECT_TRUE(panel->activeSelf());
    scene.Step(STEP);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
