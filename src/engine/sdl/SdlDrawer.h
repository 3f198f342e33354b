#pragma once
// Puts a draw list on the screen. On a GPU renderer each CPU texture is uploaded once and again only when
// its version changes (rows flipped, since SDL counts them from the top), textures that are gone or were
// not drawn for a while are released, and triangles go out with SDL_RenderGeometry. On SDL's software
// renderer (headless, or no GPU) the frame is drawn by our own SoftwareRenderer instead, which is several
// times faster than SDL's generic triangle code, and shown as one texture.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/SoftwareRenderer.h"
#include "engine/sdl/SdlText.h"

class SdlDrawer {
  public:
    SdlDrawer(SDL_Renderer* renderer, FontFiles fonts, bool software);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;
    ~SdlDrawer();

    // Draws into `viewport` (the letter-boxed screen, in output pixels) after filling the bars black.
    void Draw(const DrawList& list, const SDL_Rect& viewport);
    size_t cachedTextures() const { return textures_.size(); }
    SdlText& text() { return text_; }

  private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
    void Forget();
    void DrawOnGpu(const DrawList& list, const SDL_Rect& viewport);
    void DrawOnCpu(const DrawList& list, const SDL_Rect& viewport);
    // Fills the window outside the viewport black.
    void FillBars(const SDL_Rect& viewport);

    SDL_Renderer* renderer_;
    bool software_;
    SdlText text_;
    SoftwareRenderer cpu_;
    SDL_Texture* frameTexture_ = nullptr;
    bool frameNative_ = false;  // the frame texture has the window's layout (0xFFRRGGBB words)
    int frameWidth_ = 0, frameHeight_ = 0;
    std::unordered_map<const Texture*, Uploaded> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Color32> staging_;
    std::uint64_t frame_ = 0;
};
