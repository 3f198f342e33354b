#pragma once
// Draws a draw list on the CPU into an RGBA frame: textured, vertex-coloured triangles with straight alpha
// blended over an opaque background, texels sampled at the nearest one. Headless runs and machines without
// a GPU use it, so their frames are the same everywhere. Text boxes are handed to a callback (the backend
// lays them out and draws them back in with DrawQuad).
//
// The frame is stored top row first (as windows and PNG files count rows); draw-list coordinates are screen
// pixels with y up. A pixel belongs to a triangle when its centre lies inside; on a shared edge exactly one
// of the two triangles takes it, so quads never blend their diagonal twice.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/SoftwareRendererRows.h"
#include "engine/Texture.h"

class SoftwareRenderer {
  public:
    void Begin(int width, int height, Color clear);
    void Draw(const DrawList& list, const std::function<void(const DrawText&)>& drawText);
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, const std::uint32_t* indices,
                       size_t indexCount);
    // A textured quad, corners counter-clockwise from the bottom-left, uv (0,0)-(1,1).
    void DrawQuad(const Texture* texture, const Vector2 (&corners)[4], Color32 color);
    // The row kernels to draw with, and whether a plain copy may take the pixels of the row above where they
    // are bound to be the same. By default the fastest kernels, reusing rows; every choice gives the same
    // pixels, which tests check against the portable kernels without reuse.
    void UseKernels(const SoftwareRendererRows::Kernels& rows, bool reuseRows);

    int width() const { return width_; }
    int height() const { return height_; }
    // Top row first.
    const std::vector<Color32>& pixels() const {
        Clear();
        return pixels_;
    }
    Color32 PixelAt(int x, int yFromTop) const {
        return pixels()[static_cast<size_t>(yFromTop) * width_ + x];
    }

  private:
    void Triangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    // Fills the frame with the clear colour unless that happened since Begin, or the first command of
    // the list paints every pixel over (then the fill is skipped).
    void Clear() const;

    int width_ = 0, height_ = 0;
    Color32 clear_;
    mutable bool cleared_ = true;
    const SoftwareRendererRows::Kernels* rows_ = &SoftwareRendererRows::Best();
    bool reuseRows_ = true;
    mutable std::vector<Color32> pixels_;
};
