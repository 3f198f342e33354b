#pragma once
// Draws the draw list's text boxes with SDL2_ttf: one font object per weight, sized for each text it renders
// (each object holds its own copy of the font's tables), and a cache of rendered texts that forgets those not
// drawn for a while, so unchanged labels cost one textured quad and switch no size.
// It draws either through the SDL renderer or, for CPU frames, into a SoftwareRenderer.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/SoftwareRenderer.h"
#include "engine/sdl/FontFinder.h"

class SdlText {
  public:
    // With `cpu` the rendered texts are kept as CPU textures for DrawSoftware.
    SdlText(SDL_Renderer* renderer, FontFiles fonts, bool cpu = false);
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;
    ~SdlText();

    // Draws one text box; `screenHeight` flips the draw list's y-up pixels into SDL's y-down ones.
    void Draw(const DrawText& text, float screenHeight);
    void DrawSoftware(const DrawText& text, SoftwareRenderer& target);
    // Ends a frame: drops cached texts that were not drawn for a while.
    void EndFrame();
    size_t cachedTexts() const { return cache_.size(); }

  private:
    struct Rendered {
        std::string text;  // with the key's hash, what this entry shows (a hash collision re-renders)
        int pixelSize = 0, wrapWidth = 0, align = 0;
        bool bold = false;
        SDL_Texture* texture = nullptr;
        std::shared_ptr<Texture> cpuTexture;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    // Where a text box's picture and caret go on the screen (y up).
    struct Placement {
        const Rendered* rendered = nullptr;
        Vector2 quad[4];
        bool caret = false;
        Vector2 caretQuad[4];
    };
    bool Place(const DrawText& t, Placement& out);
    // The weight's font object at that size; null when it cannot be opened or sized.
    TTF_Font* Font(int pixelSize, bool bold);
    // Its line height at that size, kept so that drawing a cached text sizes no font; -1 without a font.
    int FontHeight(int pixelSize, bool bold);
    const Rendered* Render(const DrawText& t, int pixelSize, int wrapWidth, int align);

    SDL_Renderer* renderer_;
    FontFiles files_;
    bool cpu_;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;  // the pixel size it is set to; 0 when unknown
        bool opened = false;
    };
    Face faces_[2];  // regular, bold
    std::map<std::pair<int, bool>, int> heights_;
    std::unordered_map<std::uint64_t, Rendered> cache_;
    std::uint64_t frame_ = 0;
};
