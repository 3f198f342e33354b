#pragma once
// The root of an interface: maps its units to the screen. Screen canvases measure in reference pixels
// (1080 × 1920 by default), scaled to fit the screen; Camera canvases measure in world units and follow the
// main camera, so world-sized menus (buttons sliding in from the screen edges) line up with the world.
// The canvas's rectangle is the whole screen, centred on the origin; its safe rectangle is the screen's
// safe area in the same units. Canvases are drawn after the world, by sortingOrder.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class Canvas : public Component {
  public:
    enum class Mode { Screen, Camera };
    Mode renderMode = Mode::Screen;
    Vector2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in its own units (the whole screen).
    Vector2 size() const;
    // The safe area, in canvas units relative to the canvas's centre (x, y: bottom-left corner).
    Rect safeRect() const;
    // Canvas units to screen pixels and back.
    Vector2 CanvasToScreen(Vector2 p) const;
    Vector2 ScreenToCanvas(Vector2 screen) const;

  protected:
    void Awake() override;
};
