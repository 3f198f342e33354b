#pragma once
// Encodes an RGBA picture as a PNG file (8 bits a channel, colour type 6) quickly: rows filtered with "Up",
// then deflated with the fixed codes and matches against the previous byte, the previous pixel and the row
// above. Screenshots of the game (flat areas, stretched pictures, repeated rows) come out a few times
// smaller than the raw pixels in a few milliseconds.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Texture.h"

class PngWriter {
  public:
    // `pixels` holds `width` x `height` texels, top row first (as windows and PNG files count rows).
    static std::vector<std::uint8_t> Encode(const Color32* pixels, int width, int height);
    // Encodes and writes the file; false (and an error line) when it cannot be written.
    static bool Write(const std::filesystem::path& path, const Color32* pixels, int width, int height);
};
