#pragma once
// The software renderer's inner loops over one row of pixels: straight-alpha blending of texels, or of one
// colour, over opaque pixels. Each has a portable version and versions on 16- and 32-byte vectors that give
// the same bytes; the fastest one this processor runs is picked once, and tests can run every one of them.
#include <cstdint>
#include <vector>

#include "engine/Texture.h"

namespace SoftwareRendererRows {

// x / 255 rounded, for x up to 255 · 255 + 255 · 255: what every blend step divides with.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel: colour (r, g, b) with alpha a blended over d, as the row kernels do. Red and blue are blended
// side by side in the two 16-bit halves of one word (a product of two bytes fits in 16 bits, and so does
// Div255's sum), which gives exactly the per-channel result.
inline void Blend(Color32& d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a >= 255) {
        d = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
    }
    const std::uint32_t k = 255 - a;
    std::uint32_t rb = (r | (b << 16)) * a + (d.r | (static_cast<std::uint32_t>(d.b) << 16)) * k;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    d.r = static_cast<std::uint8_t>(rb);
    d.g = static_cast<std::uint8_t>(Div255(g * a + d.g * k));
    d.b = static_cast<std::uint8_t>(rb >> 16);
    d.a = 255;
}

// The instruction sets a version is written for, slowest first.
enum class Level { Portable, Sse2, Avx2 };

struct Kernels {
    // out[i] = texel src[i] blended over it: each channel D(t·a + d·(255 − a)) with D(v) = (v + 1 + v / 256)
    // / 256, alpha 255; a texel of alpha 0 leaves its pixel as it is.
    void (*blendTexels)(Color32* out, const Color32* src, int count);
    // The same for `count` copies of one texel (a flat colour over the row).
    void (*blendColor)(Color32* out, Color32 color, int count);
    // A row of a picture that is not turned, stretched or shrunk: pixel i shows texel (u + i·du) >> 16 of
    // `texels` (16.16 fixed point), copied as it is or blended. `texels` holds `available` texels; every
    // index the row reaches lies inside them, and u + i·du stays in 32 bits.
    void (*copyStretched)(Color32* out, const Color32* texels, int available, std::int32_t u, std::int32_t du,
                          int count);
    void (*blendStretched)(Color32* out, const Color32* texels, int available, std::int32_t u,
                           std::int32_t du, int count);
    // A row of coverage bytes: pixel i gets the colour (r, g, b) with alpha D(coverage[i] · color.a), blended
    // as a texel (so coverage 0 leaves it alone).
    void (*blendCoverage)(Color32* out, const std::uint8_t* coverage, Color32 color, int count);
    // Opaque pixels as the 32-bit words 0xFFRRGGBB a window without alpha takes: red and blue change places.
    void (*toXrgb)(std::uint32_t* out, const Color32* in, int count);
};

// The versions this processor can run, slowest first (Portable always).
std::vector<Level> Available();
const Kernels& At(Level level);
// The fastest available version; what the renderer uses.
const Kernels& Best();

}  // namespace SoftwareRendererRows
