#pragma once
// Rasterises a tile's path into its line mask: a texture across the whole play width and the tile's whole
// height whose alpha is the path's true coverage (edges anti-aliased). The same texels are drawn on screen
// and read by the line detector, so what the player sees is exactly what keeps them alive.
#include <memory>
#include <string>

#include "engine/Texture.h"
#include "track/TileLayout.h"

struct LineMaskSize {
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 0;  // texels per world unit, the same across and along the track
};

class LineMask {
  public:
    static LineMaskSize SizeFor(const TileLayout& layout, float pixelsPerUnit, float halfWidth);
    static std::string NameFor(const TileLayout& layout);  // the mask texture's name
    // A packed Alpha8 texture (white, the path's coverage as alpha); texel (0, 0) is at tile point
    // (-halfWidth, 0).
    static std::shared_ptr<Texture> Rasterise(const TileLayout& layout, float pixelsPerUnit, float halfWidth);
    // A sprite over the whole mask with its pivot at the middle of the lower edge: the tile's origin.
    static std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture> mask, const LineMaskSize& size);
};
