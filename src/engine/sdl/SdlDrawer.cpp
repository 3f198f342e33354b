#include "engine/sdl/SdlDrawer.h"

#include <algorithm>

#include "engine/Debug.h"

namespace {
constexpr std::uint64_t FORGET_AFTER_FRAMES = 300;
// SDL's software renderer maps textures through whole texel coordinates at the corners, which goes wrong
// for pictures only a few texels across; those are uploaded enlarged (each texel repeated), which the
// normalised texture coordinates do not notice.
constexpr int MIN_UPLOAD_SIZE = 16;
int Enlargement(int size) { return size >= MIN_UPLOAD_SIZE ? 1 : (MIN_UPLOAD_SIZE + std::max(size, 1) - 1) / std::max(size, 1); }
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), text_(renderer, std::move(fonts)) {}

SdlDrawer::~SdlDrawer() {
    for (auto& [key, u] : textures_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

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
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      std::max(t->width(), 1) * Enlargement(t->width()),
                                      std::max(t->height(), 1) * Enlargement(t->height()));
        if (!u.texture) {
            Debug::LogError(std::string("Could not create a texture: ") + SDL_GetError());
            textures_.erase(t);
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        u.source = texture;
        u.width = t->width();
        u.height = t->height();
    }
    const int w = t->width(), h = t->height();
    const auto& texels = t->texels();
    const int kx = Enlargement(w), ky = Enlargement(h);
    if (kx == 1 && ky == 1) {
        staging_.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(texels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        staging_.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    } else {
        const int W = w * kx, H = h * ky;
        staging_.resize(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                staging_[static_cast<size_t>(y) * W + x] = texels[static_cast<size_t>(h - 1 - y / ky) * w + x / kx];
    }
    if (w > 0 && h > 0) SDL_UpdateTexture(u.texture, nullptr, staging_.data(), w * kx * 4);
    u.version = t->version();
    u.lastUsed = frame_;
    return u.texture;
}

void SdlDrawer::Forget() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > FORGET_AFTER_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlDrawer::Draw(const DrawList& list, const SDL_Rect& viewport) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &viewport);
    Color32 bg = Color32::From(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_Rect all{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(renderer_, &all);

    const float height = static_cast<float>(viewport.h);
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        vertices_[i] = {{v.position.x, height - v.position.y},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.uv.x, 1.0f - v.uv.y}};
    }
    indices_.assign(list.indices.begin(), list.indices.end());
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            text_.Draw(list.texts[c.textIndex], height);
            continue;
        }
        if (c.indexCount == 0) continue;
        SDL_Texture* tex = c.texture ? TextureFor(c.texture) : nullptr;
        if (c.texture && !tex) continue;
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    ++frame_;
    Forget();
    text_.EndFrame();
}
