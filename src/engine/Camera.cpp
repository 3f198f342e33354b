/*
 * Converts between screen pixels and world units from the camera's position, orthographicSize and
 * the current screen size, all read afresh at each call. PixelsPerUnit is the one scale that both
 * point conversions and the drawing matrix share, so they agree. Awake and OnDestroy keep the list
 * behind main() in order of waking.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"

std::vector<Camera*>& Camera::cameras() {
    static std::vector<Camera*> list;
    return list;
}

void Camera::Awake() { cameras().push_back(this); }

void Camera::OnDestroy() { std::erase(cameras(), this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
    // A screen height of 0 counts as 1 to avoid dividing by zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? static_cast<float>(pixelHeight()) / (2.0f * orthographicSize) : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 c = transform().position();
    float ppu = PixelsPerUnit();
    // Without a usable scale each screen point maps to the camera's own position.
    if (ppu <= 0) return c;
    // On a 1080 × 1920 screen with size 5 there are 192 pixels per unit, so x = 732 lies (732 -
    // 540) / 192 = 1 unit right of the camera.
    return {c.x + (screen.x - static_cast<float>(pixelWidth()) * 0.5f) / ppu,
            c.y + (screen.y - static_cast<float>(pixelHeight()) * 0.5f) / ppu, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = transform().position();
    float ppu = PixelsPerUnit();
    return {(world.x - c.x) * ppu + static_cast<float>(pixelWidth()) * 0.5f,
            (world.y - c.y) * ppu + static_cast<float>(pixelHeight()) * 0.5f, world.z - c.z};
}

Affine2 Camera::WorldToScreen() const {
    Vector3 c = transform().position();
    float ppu = PixelsPerUnit();
    // Reads from right to left: camera to the origin, scale to pixels, then origin to the screen's
    // centre.
    return Affine2::Translate(
               {static_cast<float>(pixelWidth()) * 0.5f, static_cast<float>(pixelHeight()) * 0.5f}) *
           Affine2::Scale({ppu, ppu}) * Affine2::Translate({-c.x, -c.y});
}

Rect Camera::ViewRect() const {
    Vector3 c = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Camera::ResetMain);
}  // namespace
