#pragma once
// Draws a sprite at its object's world position, rotation and scale (a negative scale mirrors), tinted by
// `color` (alpha included) and the material's colour.
//
// Masks: with maskInteraction set, the sprite shows only inside (or only outside) the SpriteMasks of its
// group: the active masks on its parent's object and everything below it (its siblings and their children),
// or below its own object when it has no parent; `maskRoot` names another group. Where masks overlap the
// strongest wins. The masked picture is composed on the CPU and kept until the sprite, a mask, or their
// placement relative to each other changes, so moving them together costs nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

class SpriteMask;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    ObjectRef maskRoot;  // empty: the parent's group (see above)

    // Size of the drawn sprite in world units at scale 1.
    Vector2 size() const;
    // The sprite's own space (origin at the pivot, flips applied) to world x-y.
    Affine2 SpriteToWorld() const;

    void Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) override;

    // The masked picture being drawn (tests); nullptr while unmasked.
    const Texture* maskedTexture() const { return masked_.get(); }

  private:
    const Texture* MaskedPicture();
    std::shared_ptr<Texture> masked_;
    std::uint64_t maskedKey_ = 0;
    std::vector<const SpriteMask*> masks_;
    std::vector<Affine2> relative_;
};
