#pragma once
// The game's screen: the portrait area (9:16 unless told otherwise) letter-boxed inside the window, in
// pixels. Screen coordinates have their origin at the bottom-left corner of that area, y up; window
// coordinates are the window's drawable pixels from its top-left corner, y down, as a person sees them.
// The backend reports the window size; everything else (camera, canvas, input) reads the screen.
#include "engine/Math.h"
#include "engine/Texture.h"

class Screen {
  public:
    static constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    // Size of the game's screen in pixels.
    static int width() { return s().width; }
    static int height() { return s().height; }
    static float dpi() { return s().dpi; }
    // The part of the screen not covered by notches and rounded corners, in screen coordinates.
    static Rect safeArea();
    // NEVER_SLEEP keeps the display awake (the screen saver off); SYSTEM_SETTING leaves it to the system.
    static int sleepTimeout() { return s().sleepTimeout; }
    static void SetSleepTimeout(int timeout) { s().sleepTimeout = timeout; }

    // By the backend. The screen is the largest area of the aspect (width / height) centred in the
    // window; bars fill the rest. An aspect of 0 gives the whole window to the screen.
    static void SetWindowSize(int windowWidth, int windowHeight);
    static void SetAspect(float widthOverHeight);
    static void SetDpi(float dpi) { s().dpi = dpi; }
    // Insets of the safe area from the screen's edges, in pixels.
    static void SetSafeAreaInsets(float left, float bottom, float right, float top);
    static int windowWidth() { return s().windowWidth; }
    static int windowHeight() { return s().windowHeight; }
    // Where the screen sits in the window: x, y of its top-left corner in window coordinates, and its size.
    static Rect viewport();

    static Vector2 WindowToScreen(Vector2 window);
    static Vector2 ScreenToWindow(Vector2 screen);
    static void Reset() { s() = State{}; }

  private:
    struct State {
        int windowWidth = 540, windowHeight = 960;
        int width = 540, height = 960;
        int offsetX = 0, offsetY = 0;  // top-left corner of the screen in the window
        float aspect = PORTRAIT_ASPECT;
        float dpi = 96;
        float insetLeft = 0, insetBottom = 0, insetRight = 0, insetTop = 0;
        int sleepTimeout = SYSTEM_SETTING;
    };
    static State& s();
    static void Layout();
};
