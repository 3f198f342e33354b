#pragma once
// A sprite used as a stencil: it is not drawn itself; sprites of its group with a mask interaction show
// only inside (or outside) its opaque texels, scaled by their alpha (see SpriteRenderer). To see the mask's
// picture as well, put a SpriteRenderer with the same sprite on the object.
#include <memory>

#include "engine/Affine2.h"
#include "engine/Component.h"
#include "engine/Texture.h"

class SpriteMask : public Component {
  public:
    std::shared_ptr<Sprite> sprite;

    // The sprite's own space (origin at the pivot) to world x-y.
    Affine2 SpriteToWorld() const;
};
