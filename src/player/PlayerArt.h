#pragma once
// The player's pictures, drawn by code: a round one-eyed creature whose body is white so that the run's
// colour tints it, its face, eye and iris, its dead look and the aura ring. Every call draws fresh textures.
#include <memory>

#include "engine/Texture.h"

class PlayerArt {
  public:
    // Texels per world unit of every player picture.
    static constexpr float PIXELS_PER_UNIT = 144;
    // The body's texture is BODY_SIZE texels square; the body disc leaves a small margin.
    static constexpr int BODY_SIZE = 128;
    static constexpr float BODY_RADIUS = 56;
    // The eye's centre above the body's centre, in texels.
    static constexpr float EYE_RISE = 10;
    static constexpr float EYE_RADIUS = 30;
    static constexpr float IRIS_RADIUS = 10;

    static std::shared_ptr<Sprite> Body();  // white with a soft shadow, for tinting
    static std::shared_ptr<Sprite>
    Face();                                // outline, smile, cheeks and a shine, drawn over the body untinted
    static std::shared_ptr<Sprite> Eye();  // the white of the eye
    static std::shared_ptr<Sprite> Iris();  // iris, pupil and glint
    static std::shared_ptr<Sprite> Dead();  // the whole character greyed out with a crossed eye
    static std::shared_ptr<Sprite> Aura();  // a thin white ring the size of the body
};
