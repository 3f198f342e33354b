/*
 * Derives the canvas's measures from one number, scaleFactor, and the screen size, without
 * caching, so a resized screen takes effect at the next call. Both conversions put the canvas
 * origin at the screen's centre and are each other's inverse.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiSystem.h"

void Canvas::Awake() { scene().GetSystem<UiSystem>().Attach(&scene()); }

float Canvas::scaleFactor() const {
    if (renderMode == Mode::Camera) {
        Camera* cam = Camera::main();
        float ppu = cam ? cam->PixelsPerUnit() : 0.0f;
        // Callers divide by the factor, so a missing camera or a zero scale falls back to 1.
        return ppu > 0 ? ppu : 1.0f;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // The smaller ratio lets the whole reference area fit: 1080 × 2400 against 1080 × 1920 gives
    // min(1, 1.25) = 1, and size() is then 1080 × 2400.
    return std::min(static_cast<float>(Screen::width()) / referenceResolution.x,
                    static_cast<float>(Screen::height()) / referenceResolution.y);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Rect Canvas::safeRect() const {
    Rect safe = Screen::safeArea();
    Vector2 min = ScreenToCanvas({safe.x, safe.y});
    float s = scaleFactor();
    return {min.x, min.y, safe.width / s, safe.height / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) * 0.5f + p.x * s,
            static_cast<float>(Screen::height()) * 0.5f + p.y * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    float s = scaleFactor();
    return {(screen.x - static_cast<float>(Screen::width()) * 0.5f) / s,
            (screen.y - static_cast<float>(Screen::height()) * 0.5f) / s};
}
