/*
 * Turns a draw list into a frame by one of two paths, chosen once at construction: pixels made on
 * the CPU and shown as a single texture, or triangles sent to SDL. Both start from a black draw
 * colour and the full window, then place the picture in the given viewport. The GPU path keeps
 * uploaded textures keyed by address, checked by a weak reference and a version. Each Draw ends by
 * advancing the frame counter, which decides when unused textures are released.
 */
#include "engine/sdl/SdlDrawer.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/SoftwareRendererRows.h"

namespace {
// Counted in calls to Draw, so about five seconds at 60 frames a second.
constexpr std::uint64_t FORGET_AFTER_FRAMES = 300;
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, FontFiles fonts, bool software)
    : renderer_(renderer), software_(software), text_(renderer, std::move(fonts), software) {}

// The renderer must still exist here, since SDL frees a renderer's textures along with it.
SdlDrawer::~SdlDrawer() {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    for (auto& [key, u] : textures_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

// Returns the cached copy when source and version match, refills the same SDL texture when only
// the content changed, and creates a new one when the source or its size changed. The result
// belongs to the cache; null means creation failed.
SDL_Texture* SdlDrawer::TextureFor(const std::shared_ptr<const Texture>& texture) {
    const Texture* t = texture.get();
    Uploaded& u = textures_[t];
    // A texture freed since and a new one at the same address: the weak reference tells them apart.
    const bool same = u.texture && u.source.lock() == texture;
    if (same && u.version == t->version()) {
        u.lastUsed = frame_;
        return u.texture;
    }
    if (!same || u.width != t->width() || u.height != t->height()) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        // SDL refuses a texture of size zero, so an empty picture gets one pixel.
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      std::max(t->width(), 1), std::max(t->height(), 1));
        if (!u.texture) {
            Debug::LogError(std::string("Could not create a texture: ") + SDL_GetError());
            // Takes out the entry that the lookup above added, so no entry without a texture stays
            // behind and the next draw tries again.
            textures_.erase(t);
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        u.source = texture;
        u.width = t->width();
        u.height = t->height();
    }
    const int w = t->width(), h = t->height();
    staging_.resize(static_cast<size_t>(w) * h);
    if (t->format() == TextureFormat::Alpha8) {
        // The GPU gets the white picture the coverage stands for.
        const auto& rows = t->CoveredRows();
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* in = t->CoverageRow(y);
            // Row 0 is the bottom one here and the top one in SDL: with a height of 4, row 0 goes
            // to row 3.
            Color32* out = staging_.data() + static_cast<std::ptrdiff_t>(h - 1 - y) * w;
            // The loop below writes only the covered span, and staging_ still holds the previous
            // upload.
            std::fill(out, out + w, Color32{});
            for (int x = rows[static_cast<size_t>(y)].first; x < rows[static_cast<size_t>(y)].end; ++x)
                out[x] = in[x] ? Color32{255, 255, 255, in[x]} : Color32{};
        }
    } else {
        const auto& texels = t->texels();
        for (int y = 0; y < h; ++y)
            std::copy_n(texels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        staging_.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    }
    if (w > 0 && h > 0) SDL_UpdateTexture(u.texture, nullptr, staging_.data(), w * 4);
    u.version = t->version();
    u.lastUsed = frame_;
    return u.texture;
}

void SdlDrawer::Forget() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // lastUsed is never ahead of frame_, so the unsigned difference cannot wrap. A texture
        // last drawn in frame 100 goes when the counter reaches 401.
        if (it->second.source.expired() || frame_ - it->second.lastUsed > FORGET_AFTER_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlDrawer::Draw(const DrawList& list, const SDL_Rect& viewport) {
    // The bars lie outside the viewport, so drawing must first reach the whole window.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The software frame covers the viewport with opaque pixels, so only the bars around it are filled;
    // clearing the whole window first would write every pixel twice.
    if (software_) {
        FillBars(viewport);
        DrawOnCpu(list, viewport);
    } else {
        SDL_RenderClear(renderer_);
        DrawOnGpu(list, viewport);
    }
    // Advanced before Forget, so a texture used in this frame has an age of 1 there.
    ++frame_;
    Forget();
    text_.EndFrame();
}

// Uses the draw colour that Draw has just set. In a 1000 by 500 window with an 800 by 500 viewport
// at x 100, the top and bottom bars are empty and skipped, and the left and right ones are 100
// wide.
void SdlDrawer::FillBars(const SDL_Rect& viewport) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int right = viewport.x + viewport.w, bottom = viewport.y + viewport.h;
    const SDL_Rect bars[4] = {{0, 0, w, viewport.y},
                              {0, bottom, w, h - bottom},
                              {0, viewport.y, viewport.x, viewport.h},
                              {right, viewport.y, w - right, viewport.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

void SdlDrawer::DrawOnCpu(const DrawList& list, const SDL_Rect& viewport) {
    cpu_.Begin(viewport.w, viewport.h, list.clearColor);
    cpu_.Draw(list, [this](const DrawText& t) { text_.DrawSoftware(t, cpu_); });
    // The texture is kept from frame to frame and made anew only when the viewport changes size.
    if (!frameTexture_ || frameWidth_ != viewport.w || frameHeight_ != viewport.h) {
        if (frameTexture_) SDL_DestroyTexture(frameTexture_);
        // In the window's own layout when it is one of the 32-bit ones without alpha that we write
        // ourselves: SDL then copies the frame to the window as it is, without converting or blending it.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        const Uint32 native = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        frameNative_ = native == Uint32{SDL_PIXELFORMAT_RGB888};
        frameTexture_ =
            SDL_CreateTexture(renderer_, frameNative_ ? native : Uint32{SDL_PIXELFORMAT_RGBA32},
                              SDL_TEXTUREACCESS_STREAMING, std::max(viewport.w, 1), std::max(viewport.h, 1));
        frameWidth_ = viewport.w;
        frameHeight_ = viewport.h;
        if (!frameTexture_) {
            Debug::LogError(std::string("Could not create the frame texture: ") + SDL_GetError());
            SDL_RenderClear(renderer_);  // black, rather than whatever the window held
            return;
        }
    }
    const std::vector<Color32>& pixels = cpu_.pixels();
    void* target = nullptr;
    int pitch = 0;
    if (frameNative_ && SDL_LockTexture(frameTexture_, nullptr, &target, &pitch) == 0) {
        // The locked rows may be padded, so each row starts at a multiple of the pitch in bytes,
        // not of the width.
        for (int y = 0; y < viewport.h; ++y)
            SoftwareRendererRows::Best().toXrgb(
                reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target) +
                                                 static_cast<ptrdiff_t>(y) * pitch),
                pixels.data() + static_cast<size_t>(y) * viewport.w, viewport.w);
        SDL_UnlockTexture(frameTexture_);
    } else {
        SDL_UpdateTexture(frameTexture_, nullptr, pixels.data(), viewport.w * 4);
    }
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, &viewport);
}

void SdlDrawer::DrawOnGpu(const DrawList& list, const SDL_Rect& viewport) {
    // Moves the origin to the viewport's corner and clips to it, so the coordinates below need no
    // offset.
    SDL_RenderSetViewport(renderer_, &viewport);
    Color32 bg = Color32::From(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_Rect all{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(renderer_, &all);

    const float height = static_cast<float>(viewport.h);
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        // Both vertical axes are turned over, as SDL counts down from the top: at height 720, y
        // 100 becomes 620, and v 0.25 becomes 0.75.
        vertices_[i] = {{v.position.x, height - v.position.y},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.uv.x, 1.0f - v.uv.y}};
    }
    // SDL_RenderGeometry takes int indices here; they are converted once, and each command then
    // uses its own range.
    indices_.assign(list.indices.begin(), list.indices.end());
    // Text and triangles go out in list order, so later commands cover earlier ones.
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            text_.Draw(list.texts[c.textIndex], height);
            continue;
        }
        if (c.indexCount == 0) continue;
        SDL_Texture* tex = c.texture ? TextureFor(c.texture) : nullptr;
        // A texture that could not be made skips its command, since a null texture would draw
        // plain coloured shapes instead.
        if (c.texture && !tex) continue;
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
    }
    SDL_RenderSetViewport(renderer_, nullptr);
}
