/*
 * Checks how a portrait screen is fitted into a window and how points pass between window pixels,
 * screen pixels and world units. Window y runs down from the top-left, screen y runs up from the
 * viewport's bottom-left, and the camera maps the screen to the world. Screen settings are global,
 * so the tests set the size they need and the fixture resets them afterwards. The last test covers
 * which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"

namespace {

class CameraTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetGlobals(); }
};

TEST_F(CameraTest, ScreenIsLetterBoxedToPortraitInsideAnyWindow) {
    struct Case {
        int w, h;
        Rect viewport;  // in window pixels from the top-left
    };
    // The largest 9:16 area that fits is rounded to whole pixels and then centred, with the left
    // bar rounded down. For 800x600 the width is 600 × 9/16 = 337.5, so 338, and the bar is (800 -
    // 338) / 2 = 231. For 1000x1000 the bar is (1000 - 563) / 2 = 218.5, so 218.
    const std::vector<Case> cases = {
        {540, 960, {0, 0, 540, 960}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {800, 600, {231, 0, 338, 600}},     // landscape: bars left and right (337.5 rounds up)
        {540, 1200, {0, 120, 540, 960}},    // taller than 9:16: bars above and below
        {1000, 1000, {218, 0, 563, 1000}},  // 562.5 rounds up
        {1, 1, {0, 0, 1, 1}},               // never smaller than a pixel
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.w, c.h);
        EXPECT_EQ(Screen::viewport(), c.viewport) << c.w << "x" << c.h;
        EXPECT_EQ(Screen::width(), static_cast<int>(c.viewport.width));
        EXPECT_EQ(Screen::height(), static_cast<int>(c.viewport.height));
    }
    // An aspect of 0 turns the letter-box off, and the viewport fills the window.
    Screen::SetAspect(0);
    Screen::SetWindowSize(800, 600);
    EXPECT_EQ(Screen::viewport(), (Rect{0, 0, 800, 600}));
}

TEST_F(CameraTest, WindowScreenAndWorldConversionsRoundTrip) {
    struct Case {
        int w, h;
        float aspect;
        Vector3 cameraPosition;
        float orthographicSize;
    };
    const std::vector<Case> cases = {
        {540, 960, Screen::PORTRAIT_ASPECT, {0, 0, -10}, 8},
        {1080, 1920, Screen::PORTRAIT_ASPECT, {1.5f, -3, -10}, 8},
        {800, 600, Screen::PORTRAIT_ASPECT, {0, 4, -10}, 5},
        {540, 1200, Screen::PORTRAIT_ASPECT, {-2, 0, 0}, 8},
        {1366, 768, 0, {0.25f, 0.5f, -5}, 3},  // no letter-box: the screen is the whole window
        {333, 777, Screen::PORTRAIT_ASPECT, {7, 7, -1}, 12},
    };
    for (const Case& c : cases) {
        Screen::SetAspect(c.aspect);
        Screen::SetWindowSize(c.w, c.h);
        // A scene for each case, so the previous case's camera is gone before the next is made.
        Scene scene;
        auto* cam = scene.CreateObject("camera")->AddComponent<Camera>();
        cam->transform().localPosition = c.cameraPosition;
        cam->orthographicSize = c.orthographicSize;
        // The fractions cover the window, not the viewport, so some points fall in the bars; the
        // conversions must carry them through without clamping.
        for (float fx : {0.0f, 0.1f, 0.5f, 0.93f, 1.0f})
            for (float fy : {0.0f, 0.37f, 0.5f, 1.0f}) {
                Vector2 window{fx * static_cast<float>(c.w), fy * static_cast<float>(c.h)};
                Vector2 screen = Screen::WindowToScreen(window);
                // The z passed in is the distance from the camera, so the world point lies 10
                // beyond the camera's own z.
                Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 10});
                Vector3 back = cam->WorldToScreenPoint(world);
                Vector2 windowAgain = Screen::ScreenToWindow(back.xy());
                EXPECT_NEAR(windowAgain.x, window.x, 1e-3f) << c.w << "x" << c.h;
                EXPECT_NEAR(windowAgain.y, window.y, 1e-3f) << c.w << "x" << c.h;
                EXPECT_NEAR(back.z, 10, 1e-4f);
                EXPECT_NEAR(world.z, c.cameraPosition.z + 10, 1e-4f);
                // The 2D transform is a second route to the same pixels and has to agree with the
                // point conversion.
                Vector2 drawn = cam->WorldToScreen() * world.xy();
                EXPECT_NEAR(drawn.x, back.x, 1e-3f);
                EXPECT_NEAR(drawn.y, back.y, 1e-3f);
            }
        // The screen's corners are the view's corners, and the screen's centre is the camera.
        Rect view = cam->ViewRect();
        // Depth 0 will do here: in an orthographic view x and y do not depend on it.
        Vector3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 0});
        Vector3 topRight = cam->ScreenToWorldPoint(
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0});
        EXPECT_NEAR(bottomLeft.x, view.x, 1e-4f);
        EXPECT_NEAR(bottomLeft.y, view.y, 1e-4f);
        EXPECT_NEAR(topRight.x, view.x + view.width, 1e-4f);
        // The orthographic size is half the view's height, so size 8 shows 16 units.
        EXPECT_NEAR(topRight.y - bottomLeft.y, 2 * c.orthographicSize, 1e-4f);
        Vector2 centre = Screen::ScreenToWindow(cam->WorldToScreenPoint(c.cameraPosition).xy());
        Rect vp = Screen::viewport();
        EXPECT_NEAR(centre.x, vp.x + vp.width / 2, 1e-3f);
        EXPECT_NEAR(centre.y, vp.y + vp.height / 2, 1e-3f);
    }
}

TEST_F(CameraTest, WindowTopLeftIsScreenTopLeft) {
    Screen::SetWindowSize(800, 600);  // viewport 338 wide at x = 231
    // Window x loses the 231-pixel bar, and y is flipped: screen y = 600 - window y.
    EXPECT_EQ(Screen::WindowToScreen({231, 0}), (Vector2{0, 600}));
    EXPECT_EQ(Screen::WindowToScreen({231 + 338, 600}), (Vector2{338, 0}));
    EXPECT_EQ(Screen::WindowToScreen({0, 300}), (Vector2{-231, 300}));  // in the bar: outside the screen
}

TEST_F(CameraTest, SafeAreaFollowsTheScreen) {
    Screen::SetWindowSize(540, 960);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeAreaInsets(0, 20, 0, 60);
    // The second inset becomes the area's y, and the second and fourth both come off the height:
    // 960 - 20 - 60 = 880.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 20, 540, 880}));
    Screen::SetWindowSize(1080, 1920);
    // The insets are kept as pixels across a resize and not scaled with the window: 1920 - 80 =
    // 1840.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 20, 1080, 1840}));
}

TEST_F(CameraTest, MainCameraIsTheFirstOneAndGoesWithIt) {
    Scene scene;
    auto* first = scene.CreateObject("a")->AddComponent<Camera>();
    auto* second = scene.CreateObject("b")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    scene.DestroyImmediate(first->gameObject());
    // When the main camera is destroyed, the next one in order of creation takes its place.
    EXPECT_EQ(Camera::main(), second);
    {
        // A camera in another scene comes later in the order, so it does not take over, and the
        // end of that scene must leave the main camera as it was.
        Scene other;
        other.CreateObject("c")->AddComponent<Camera>();
        EXPECT_EQ(Camera::main(), second);
    }
    EXPECT_EQ(Camera::main(), second);
    scene.DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
