#pragma once
// The crash test on a moving or rotating obstacle's sprite: every frame, with the obstacle's rotation undone,
// a texel more than 5 % opaque under the player's centre is a crash. Suspended while the shield is active.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class ColorPerPixelDetectionWithRotation : public Component {
  public:
    // Taken from the SpriteRenderer on the same object when this component is created.
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    Vector2 pivot;

    // True when the player at `ppos`, turned back by `invtrot` around `tpos`, is inside the sprite's
    // rectangle over a texel with alpha above 0.05. The texel is looked up in the sprite's rectangle of its
    // texture.
    static bool IsCrashedWithSprite(Vector3 tpos, Quaternion invtrot, Vector3 tscale, Vector3 ppos,
                                    const Sprite& sprite, const Texture& texture, Vector2 pivot);

  protected:
    void Awake() override;
    void Update() override;
};
