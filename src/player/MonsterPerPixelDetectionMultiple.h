#pragma once
// The crash test on a monster made of several sprites: every frame each part's sprite, rotation undone, is
// tested under the player's centre; the first part more than 5 % opaque there is a crash. Suspended while the
// shield is active. Monster sprites must fill their textures: the texel is looked up across the whole
// texture.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class SpriteRenderer;

class MonsterPerPixelDetectionMultiple : public Component {
  public:
    std::vector<SpriteRenderer*> renderers;  // the monster's parts, set by the template
    // Parallel to `renderers`, taken from each part's sprite when this component is created and kept even
    // when the part shows another sprite later. A part without a sprite then stays empty and is never tested.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Vector2> pivots;

    static bool IsCrashedWithSprite(Vector3 tpos, Quaternion invtrot, Vector3 tscale, Vector3 ppos,
                                    const Sprite& sprite, const Texture& texture, Vector2 pivot);

  protected:
    void Awake() override;
    void Update() override;
};
