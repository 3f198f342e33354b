/*
 * Fits the game's area into the window and converts points between the two coordinate systems. A
 * change of window size or aspect runs Layout at once, while the insets are only stored and
 * applied when safeArea is read.
 */
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/SingleInstance.h"

Screen::State& Screen::s() {
    static State state;
    return state;
}

void Screen::Layout() {
    State& st = s();
    // At least one pixel each way, so a window reported as 0 by 0 still gives a usable size.
    int w = std::max(st.windowWidth, 1), h = std::max(st.windowHeight, 1);
    st.width = w;
    st.height = h;
    if (st.aspect > 0) {
        // A window too wide gets bars at the sides: 1920 by 1080 at 9:16 gives width 608 and
        // offsetX 656. One too tall gets them above and below: 540 by 1200 gives height 960 and
        // offsetY 120.
        if (static_cast<float>(w) > static_cast<float>(h) * st.aspect)
            st.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(h) * st.aspect)), 1, w);
        else
            st.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(w) / st.aspect)), 1, h);
    }
    st.offsetX = (w - st.width) / 2;
    st.offsetY = (h - st.height) / 2;
}

void Screen::SetWindowSize(int windowWidth, int windowHeight) {
    s().windowWidth = windowWidth;
    s().windowHeight = windowHeight;
    Layout();
}

void Screen::SetAspect(float widthOverHeight) {
    s().aspect = std::max(widthOverHeight, 0.0f);
    Layout();
}

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    State& st = s();
    st.insetLeft = std::max(left, 0.0f);
    st.insetBottom = std::max(bottom, 0.0f);
    st.insetRight = std::max(right, 0.0f);
    st.insetTop = std::max(top, 0.0f);
}

Rect Screen::safeArea() {
    const State& st = s();
    // Insets larger than the screen give an empty area, never a negative size.
    float w = std::max(static_cast<float>(st.width) - st.insetLeft - st.insetRight, 0.0f);
    float h = std::max(static_cast<float>(st.height) - st.insetBottom - st.insetTop, 0.0f);
    return {st.insetLeft, st.insetBottom, w, h};
}

Rect Screen::viewport() {
    const State& st = s();
    return {static_cast<float>(st.offsetX), static_cast<float>(st.offsetY), static_cast<float>(st.width),
            static_cast<float>(st.height)};
}

// Flips y: with height 960 and offsetY 120, window y 120 becomes 960 and 1080 becomes 0. Points on
// the bars are not clamped and fall outside the screen.
Vector2 Screen::WindowToScreen(Vector2 window) {
    const State& st = s();
    return {window.x - static_cast<float>(st.offsetX),
            static_cast<float>(st.height) - (window.y - static_cast<float>(st.offsetY))};
}

Vector2 Screen::ScreenToWindow(Vector2 screen) {
    const State& st = s();
    return {screen.x + static_cast<float>(st.offsetX),
            static_cast<float>(st.offsetY) + static_cast<float>(st.height) - screen.y};
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Screen::Reset);
}  // namespace
