/*
 * Encodes generated pictures with PngWriter, decodes them again and expects identical pixels. The
 * pictures are shaped to reach different paths of the compressor: flat areas, repeated stripes,
 * noise, very many short rows and very long ones. Decode leaves width and height alone on failure,
 * and the test relies on that to report an unreadable file.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/PngWriter.h"

namespace {

// Decodes with SDL_image (libpng), so the files are checked by a reader other than our own.
std::vector<Color32> Decode(const std::vector<std::uint8_t>& png, int& width, int& height) {
    // Reads the vector's memory in place without copying, so png has to stay alive until the image
    // is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return {};
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, which is what lets the
    // rows be copied straight into Color32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    std::vector<Color32> out(static_cast<size_t>(width) * height);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * width],
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

TEST(PngWriterTest, PicturesComeBackTexelForTexel) {
    struct Case {
        const char* name;
        int width, height;
        std::function<Color32(int x, int y)> texel;
    };
    // A fixed seed makes the noise the same on every run. The unsigned arithmetic wraps by design.
    std::uint32_t state = 12345;
    auto noise = [&state](int, int) {
        state = state * 1664525u + 1013904223u;
        return Color32{static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                       static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(state)};
    };
    const std::vector<Case> cases = {
        {"one texel", 1, 1,
         [](int, int) {
             return Color32{1, 2, 3, 4};
         }},
        {"flat", 540, 96,
         [](int, int) {
             return Color32{20, 40, 80, 255};
         }},
        {"stretched stripes: long matches one pixel and one row back", 300, 200,
         [](int x, int y) {
             return Color32{static_cast<std::uint8_t>(x / 7 * 9), static_cast<std::uint8_t>(y / 5 * 3), 90,
                            255};
         }},
        {"noise: nothing to match", 97, 41, noise},
        {"tall and narrow: long matches run across the blocks the rows are filtered in", 3, 30000,
         [](int x, int y) {
             return Color32{static_cast<std::uint8_t>(y / 4000), static_cast<std::uint8_t>(x), 1, 255};
         }},
        {"rows too long to reach the one above (over 32 KiB)", 8200, 3,
         [](int x, int y) {
             // A row is 8200 * 4 = 32800 bytes, more than the 32768 a deflate match can reach
             // back.
             return Color32{static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y), 7, 200};
         }},
    };
    for (const Case& c : cases) {
        std::vector<Color32> pixels;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) pixels.push_back(c.texel(x, y));
        const std::vector<std::uint8_t> png = PngWriter::Encode(pixels.data(), c.width, c.height);
        int w = 0, h = 0;
        const std::vector<Color32> back = Decode(png, w, h);
        // After a failed decode w is still 0, so the test stops here with SDL_image's message.
        ASSERT_EQ(w, c.width) << c.name << ": " << IMG_GetError();
        EXPECT_EQ(h, c.height) << c.name;
        EXPECT_TRUE(back == pixels) << c.name;
    }
}

}  // namespace
