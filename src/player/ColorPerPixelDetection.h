#pragma once
// The off-line test on a tile's line mask: every frame, when the texel of the mask under the player's centre
// is less than half opaque, the player has left the line. Suspended while the wings are active.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class ColorPerPixelDetection : public Component {
  public:
    // Taken from the SpriteMask on the same object when this component is created.
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    Vector2 pivot;

    // True when the player at `ppos` is inside the sprite's rectangle over a texel with alpha below 0.5.
    static bool IsOffLine(Vector3 tpos, Vector3 tscale, Vector3 ppos, const Sprite& sprite,
                          const Texture& texture, Vector2 pivot);

  protected:
    void Awake() override;
    void Update() override;
};
