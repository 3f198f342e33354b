#include "track/LineMask.h"

#include <cmath>
#include <vector>

#include "engine/Raster.h"

LineMaskSize LineMask::SizeFor(const TileLayout& layout, float pixelsPerUnit, float halfWidth) {
    LineMaskSize size;
    size.height = std::max(1, static_cast<int>(std::lround(layout.Height() * pixelsPerUnit)));
    // The height sets the density exactly, so the mask spans the tile to the texel; the width follows it.
    size.pixelsPerUnit = static_cast<float>(size.height) / layout.Height();
    size.width = std::max(1, static_cast<int>(std::lround(2 * halfWidth * size.pixelsPerUnit)));
    return size;
}

std::string LineMask::NameFor(const TileLayout& layout) { return layout.tag + "_LINE"; }

std::shared_ptr<Texture> LineMask::Rasterise(const TileLayout& layout, float pixelsPerUnit, float halfWidth) {
    const LineMaskSize size = SizeFor(layout, pixelsPerUnit, halfWidth);
    auto mask = std::make_shared<Texture>(size.width, size.height, NameFor(layout), TextureFormat::Alpha8);
    const float k = size.pixelsPerUnit;
    const float originX = static_cast<float>(size.width) * 0.5f;
    const std::vector<PathNode> path = layout.FullPath();
    // The path sampled once per texel row; its outline is one polygon, up the right edge and back down the
    // left one, so every texel on the edge gets its exact coverage. Where a bend is tighter than the half
    // width, the inner edge folds over itself; the non-zero rule fills the fold, which lies inside the line.
    std::vector<Vector2> centres;
    std::vector<float> radii;
    for (int row = 0; row <= size.height; ++row) {
        const PathNode n = TileLayout::At(path, std::min(static_cast<float>(row) / k, layout.Height()));
        centres.push_back({originX + n.x * k, static_cast<float>(row)});
        radii.push_back(n.width * 0.5f * k);
    }
    const size_t count = centres.size();
    std::vector<Vector2> outline(2 * count);
    for (size_t i = 0; i < count; ++i) {
        const Vector2 along = (centres[std::min(i + 1, count - 1)] - centres[i > 0 ? i - 1 : 0]).Normalized();
        const Vector2 left{-along.y, along.x};
        outline[i] = centres[i] - left * radii[i];
        outline[2 * count - 1 - i] = centres[i] + left * radii[i];
    }
    Raster::FillPolygon(*mask, outline, Color::white(), RasterBlend::Replace);
    mask->Pack();  // the line covers a tenth of the play width: only its covered columns are kept
    return mask;
}

std::shared_ptr<Sprite> LineMask::MakeSprite(std::shared_ptr<Texture> mask, const LineMaskSize& size) {
    return Sprite::Create(std::move(mask), {0.5f, 0.0f}, size.pixelsPerUnit);
}
