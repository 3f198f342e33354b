/*
 * Turns a sprite into one to four textured quads in the draw list, the number depending on the
 * material's texture offset. When masks apply, Draw first has MaskedPicture compose a private copy
 * of the sprite's rectangle with reduced alpha, and samples that instead of the sprite's texture.
 * The copy is kept under a hash of its inputs, so a frame in which none of them changed costs only
 * the mask search and the hashing.
 */
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/SpriteMask.h"
#include "engine/SpritePoint.h"

namespace {

// FNV-1a over plain values: the identity of a masked picture's inputs.
struct KeyHash {
    std::uint64_t h = 1469598103934665603ULL;
    // Hashes the raw bytes of v, so it suits plain values without padding; the structs below have
    // overloads that add their fields one by one.
    template <class T>
    void Add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ULL;
    }
    void Add(const Affine2& m) {
        for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Add(f);
    }
    void Add(const Sprite& s) {
        // Address and version stand in for the texels, which SetPixel32 and Fill mark by raising
        // the version.
        Add(s.texture.get());
        Add(s.texture->version());
        for (float f :
             {s.rect.x, s.rect.y, s.rect.width, s.rect.height, s.pivot.x, s.pivot.y, s.pixelsPerUnit})
            Add(f);
    }
};

// Walks depth first; an inactive object ends the walk for its whole subtree. Masks without a
// sprite or texture are left out here, so MaskedPicture can dereference both unchecked.
void CollectMasks(const GameObject& o, std::vector<const SpriteMask*>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (auto* m = dynamic_cast<const SpriteMask*>(c.get());
            m && m->enabled() && m->sprite && m->sprite->texture)
            out.push_back(m);
    for (auto& child : o.children()) CollectMasks(*child, out);
}

// Fractional part in 0 up to but not including 1: -0.25 gives 0.75. For a tiny negative v such as
// -1e-9 the subtraction rounds to exactly 1, which has to become 0.
float Wrap01(float v) {
    float f = v - std::floor(v);
    return f >= 1.0f ? 0.0f : f;
}

}  // namespace

Vector2 SpriteRenderer::size() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    return {sprite->rect.width / sprite->pixelsPerUnit, sprite->rect.height / sprite->pixelsPerUnit};
}

Affine2 SpriteRenderer::SpriteToWorld() const {
    // The flip is the rightmost factor, so it acts first, in sprite space, and mirrors around the
    // pivot.
    return ObjectToWorld(transform()) * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

void SpriteRenderer::Draw(DrawList& list, const Affine2& worldToScreen, const Rect& screen) {
    if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0) return;
    const Sprite& s = *sprite;
    Color32 col = Color32::From(color * materialColor());
    // Tested after rounding to a byte, so a nearly invisible tint also skips the mask work.
    if (col.a == 0) return;
    std::shared_ptr<const Texture> tex = s.texture;
    Rect src = s.rect;
    if (maskInteraction != SpriteMaskInteraction::None) {
        MaskedPicture();
        tex = masked_;
        // The composed picture holds just the sprite's rectangle, so the atlas position no longer
        // applies.
        src = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    }
    if (tex->width() == 0 || tex->height() == 0) return;

    const Affine2 m = worldToScreen * SpriteToWorld();
    const float k = s.pixelsPerUnit;
    // A 64 x 32 sprite with pivot (32, 0) at 16 pixels per unit spans x from -2 to 2 and y from 0
    // to 2.
    const float x0 = -s.pivot.x / k, x1 = (s.rect.width - s.pivot.x) / k;
    const float y0 = -s.pivot.y / k, y1 = (s.rect.height - s.pivot.y) / k;
    const Vector2 corners[4] = {m * Vector2{x0, y0}, m * Vector2{x1, y0}, m * Vector2{x1, y1},
                                m * Vector2{x0, y1}};
    if (OutsideScreen(corners, 4, screen)) return;

    // A texture offset shows the picture shifted and wrapped around: up to two pieces along each axis.
    float ox = 0, oy = 0;
    if (sharedMaterial) {
        ox = Wrap01(sharedMaterial->GetFloat("_OffsX"));
        oy = Wrap01(sharedMaterial->GetFloat("_OffsY"));
    }
    struct Piece {
        float from, to, sample;  // along the sprite, 0..1, and where the piece starts sampling
    };
    // With ox = 0.25 the first piece covers 0 to 0.75 of the sprite and samples 0.25 to 1; the
    // second covers 0.75 to 1 and samples 0 to 0.25. Both stay within src, so the wrap never
    // reaches atlas neighbours.
    const Piece xs[2] = {{0, 1 - ox, ox}, {1 - ox, 1, 0}};
    const Piece ys[2] = {{0, 1 - oy, oy}, {1 - oy, 1, 0}};
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // At offset 0 the second piece has no extent and is skipped.
    for (int yi = 0; yi < (oy > 0 ? 2 : 1); ++yi)
        for (int xi = 0; xi < (ox > 0 ? 2 : 1); ++xi) {
            const Piece& px = xs[xi];
            const Piece& py = ys[yi];
            float lx0 = x0 + (x1 - x0) * px.from, lx1 = x0 + (x1 - x0) * px.to;
            float ly0 = y0 + (y1 - y0) * py.from, ly1 = y0 + (y1 - y0) * py.to;
            float u0 = (src.x + src.width * px.sample) / tw;
            float u1 = (src.x + src.width * (px.sample + px.to - px.from)) / tw;
            float v0 = (src.y + src.height * py.sample) / th;
            float v1 = (src.y + src.height * (py.sample + py.to - py.from)) / th;
            const Vector2 p[4] = {m * Vector2{lx0, ly0}, m * Vector2{lx1, ly0}, m * Vector2{lx1, ly1},
                                  m * Vector2{lx0, ly1}};
            const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            list.AddQuad(tex, p, uv, col);
        }
}

// Needs a sprite with a texture, which Draw has checked. The mask list is gathered anew on each
// call, since its raw pointers are not meant to outlive the call.
const Texture* SpriteRenderer::MaskedPicture() {
    const Sprite& s = *sprite;
    masks_.clear();
    const GameObject* root = maskRoot.get();
    if (!root) root = gameObject()->parent() ? gameObject()->parent() : gameObject();
    CollectMasks(*root, masks_);

    const Affine2 mine = SpriteToWorld();
    KeyHash key;
    key.Add(s);
    key.Add(static_cast<int>(maskInteraction));
    key.Add(flipX);
    key.Add(flipY);
    std::vector<Affine2>& relative = relative_;
    relative.clear();
    for (const SpriteMask* mask : masks_) {
        // Sprite space of this renderer to the mask's sprite space.
        relative.push_back(mask->SpriteToWorld().Inverse() * mine);
        key.Add(*mask->sprite);
        key.Add(relative.back());
    }
    if (masked_ && key.h == maskedKey_) return masked_.get();

    const int w = static_cast<int>(std::ceil(s.rect.width)), h = static_cast<int>(std::ceil(s.rect.height));
    if (!masked_ || masked_->width() != w || masked_->height() != h)
        masked_ = std::make_shared<Texture>(w, h, s.name + " (masked)");
    const bool inside = maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    auto& out = masked_->data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c = s.texture->GetPixel32(static_cast<int>(s.rect.x) + x, static_cast<int>(s.rect.y) + y);
            if (c.a > 0) {
                // The texel's centre is tested, hence the 0.5.
                const Vector2 local{(x + 0.5f - s.pivot.x) / s.pixelsPerUnit,
                                    (y + 0.5f - s.pivot.y) / s.pixelsPerUnit};
                float cover = 0;
                // Full cover cannot be raised further, so the search stops there.
                for (size_t i = 0; i < masks_.size() && cover < 1.0f; ++i) {
                    const Sprite& ms = *masks_[i]->sprite;
                    if (auto t = SpritePoint::TexelAtLocal(ms, relative[i] * local))
                        cover = std::max(cover, ms.texture->GetPixel32(t->x, t->y).a / 255.0f);
                }
                // Alpha 200 under cover 0.25 becomes 50 inside and 150 outside. With no masks
                // cover stays 0: inside hides the sprite, outside leaves it unchanged.
                float keep = inside ? cover : 1.0f - cover;
                c.a = static_cast<std::uint8_t>(std::lround(c.a * keep));
            }
            out[static_cast<size_t>(y) * w + x] = c;
        }
    // The texels were written through data(), bypassing SetPixel32 and its version step, so the
    // change has to be announced here.
    masked_->MarkChanged();
    maskedKey_ = key.h;
    return masked_.get();
}
