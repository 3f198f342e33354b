#pragma once
// The orthographic camera that looks at the x-y plane along +z. Its object's position is the centre of the
// view; `orthographicSize` is half the visible height in world units, and the visible width follows from
// the screen's aspect. Camera::main() is the earliest made camera that still exists.
#include <vector>

#include "engine/Affine2.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(24, 26, 33);

    static Camera* main() { return cameras().empty() ? nullptr : cameras().front(); }
    // Forgets every camera (tests; a scene that goes away takes its cameras with it anyway).
    static void ResetMain() { cameras().clear(); }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    // Screen x, y in pixels from the bottom-left; z is the distance in front of the camera and carries over
    // to the world z (world z = camera z + screen z), and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The same mapping for the x-y plane, as used for drawing.
    Affine2 WorldToScreen() const;
    // The visible world rectangle (x, y: bottom-left corner).
    Rect ViewRect() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static std::vector<Camera*>& cameras();
};
