/*
 * Turns a text box of the draw list into one textured quad plus an optional caret quad. Draw and
 * DrawSoftware both go through Place, which chooses the pixel size, gets the picture from Render
 * and computes the corners; they differ in where the quads are sent. Render serves a cached
 * picture while the text, size, wrap width, alignment and weight stay the same, and otherwise
 * sizes a font and rasterises the text. The frame counter stamps each use, so EndFrame has to run
 * once per frame for unused pictures to be dropped.
 */
#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Debug.h"

namespace {

// A text last drawn at frame 10 is dropped when the counter reaches 131, about two seconds later
// at 60 frames per second.
constexpr std::uint64_t FORGET_AFTER_FRAMES = 120;

// Xors and multiplies byte by byte. Numbers go in as four bytes, low byte first, so the key does
// not depend on the machine's byte order.
std::uint64_t Hash(std::string_view text, int a, int b, int c, bool d) {
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&](unsigned char byte) { h = (h ^ byte) * 1099511628211ULL; };
    for (char ch : text) mix(static_cast<unsigned char>(ch));
    for (int v : {a, b, c, d ? 1 : 0})
        for (int i = 0; i < 4; ++i) mix(static_cast<unsigned char>(static_cast<unsigned>(v) >> (8 * i)));
    return h;
}

// Column and Row rely on the anchors being numbered row by row: 5 gives column 2 and row 1, middle
// right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// On a screen 960 high, a y-up point at 100 lands at 860.
SDL_Vertex Vertex(Vector2 screen, float screenHeight, SDL_Color c, float u, float v) {
    return {{screen.x, screenHeight - screen.y}, c, {u, v}};
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, FontFiles fonts, bool cpu)
    : renderer_(renderer), files_(std::move(fonts)), cpu_(cpu) {}

// The textures belong to the renderer and the fonts to SDL_ttf, so this has to run before either
// is shut down. CPU textures free themselves through their shared pointers.
SdlText::~SdlText() {
    for (auto& [key, r] : cache_)
        if (r.texture) SDL_DestroyTexture(r.texture);
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
}

// Each weight has a single font object that is resized in place, so the returned pointer has the
// requested size only until the next call for the same weight with another size.
TTF_Font* SdlText::Font(int pixelSize, bool bold) {
    Face& f = faces_[bold ? 1 : 0];
    if (!f.opened) {
        // Set before the attempt, so a file that cannot be opened is logged once and not tried
        // again for every text.
        f.opened = true;
        const std::string& file = bold ? files_.bold : files_.regular;
        f.font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!f.font) Debug::LogError("Could not open the font " + file + ": " + TTF_GetError());
        f.size = pixelSize;
    }
    if (!f.font) return nullptr;
    if (f.size != pixelSize) {
        // The same state as a font opened at this size (opening sets its size the same way).
        if (TTF_SetFontSize(f.font, pixelSize) != 0) {
            Debug::LogError(std::string("Could not size the font: ") + TTF_GetError());
            // Zero matches no size that Place asks for (4 at least), so the next call sets the
            // size again.
            f.size = 0;
            return nullptr;
        }
        f.size = pixelSize;
    }
    return f.font;
}

int SdlText::FontHeight(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = heights_.find(key); it != heights_.end()) return it->second;
    TTF_Font* font = Font(pixelSize, bold);
    // The failure is not stored in heights_, so a later call asks Font again.
    if (!font) return -1;
    return heights_[key] = TTF_FontHeight(font);
}

const SdlText::Rendered* SdlText::Render(const DrawText& t, int pixelSize, int wrapWidth, int align) {
    const std::uint64_t key = Hash(t.text, pixelSize, wrapWidth, align, t.bold);
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second.text == t.text && it->second.pixelSize == pixelSize &&
        it->second.wrapWidth == wrapWidth && it->second.align == align && it->second.bold == t.bold) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, t.bold);
    if (!font) return nullptr;
    static constexpr int ALIGN[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    // The alignment is a state of the shared font object, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, ALIGN[align]);
    std::string text(t.text);
    // Rendered in white and tinted when drawn, which is why the colour is not part of the key: a
    // label that changes only its colour keeps its picture. A wrap width of 0 breaks lines only at
    // newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    Rendered r;
    r.text = std::move(text);
    r.pixelSize = pixelSize;
    r.wrapWidth = wrapWidth;
    r.align = align;
    r.bold = t.bold;
    r.width = surface->w;
    r.height = surface->h;
    if (cpu_) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
        // The text is white, so its alpha is all it holds: kept as coverage, a quarter of the bytes, and
        // drawn exactly as the white picture.
        r.cpuTexture = std::make_shared<Texture>(rgba->w, rgba->h, "text", TextureFormat::Alpha8);
        auto& alphas = r.cpuTexture->alphaData();
        for (int y = 0; y < rgba->h; ++y) {  // rows bottom first, as CPU textures keep them
            // Rows are stepped by pitch, which may be larger than 4 bytes times the width.
            const Uint8* in =
                static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
            std::uint8_t* out = &alphas[static_cast<size_t>(rgba->h - 1 - y) * static_cast<size_t>(rgba->w)];
            for (int x = 0; x < rgba->w; ++x) out[x] = in[4 * x + 3];  // RGBA32: R, G, B, A in memory
        }
        r.cpuTexture->MarkChanged();
        SDL_FreeSurface(rgba);
    } else {
        r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!r.texture) return nullptr;
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    }
    r.lastUsed = frame_;
    // An entry is still here only when another text had the same hash. Rendered has no destructor
    // for its texture, so the old one is destroyed by hand before it is overwritten.
    if (it != cache_.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it->second = std::move(r);
        return &it->second;
    }
    // An unordered_map does not move its elements when it grows, so this pointer holds until the
    // entry is erased or replaced.
    return &cache_.emplace(key, std::move(r)).first->second;
}

// Returns false when the scale is not positive or no font is available; the placement is then not
// to be used.
bool SdlText::Place(const DrawText& t, Placement& out) {
    const float sx = t.toScreen.ScaleX(), sy = t.toScreen.ScaleY();
    if (sx <= 0 || sy <= 0) return false;
    // A font size of 24 at a vertical scale of 1.5 is rendered at 36 pixels.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(t.fontSize * sy)), 4, 512);
    // A wrapped box gets at least 1 pixel, because 0 would turn wrapping off.
    const int wrapWidth = t.wrap ? std::max(1, static_cast<int>(std::lround(t.rect.width * sx))) : 0;
    const int column = Column(t.alignment), row = Row(t.alignment);
    const int fontHeight = FontHeight(pixelSize, t.bold);
    if (fontHeight < 0) return false;

    // Without a picture (empty text or a failed rendering) the width is 0 and the height one line,
    // so the caret of an empty field still has a place.
    out.rendered = t.text.empty() ? nullptr : Render(t, pixelSize, wrapWidth, column);
    const Rendered* r = out.rendered;
    const float w = r ? static_cast<float>(r->width) / sx : 0.0f;
    const float h = static_cast<float>(r ? r->height : fontHeight) / sy;
    const Rect& box = t.rect;
    // In a box 200 wide, a text 80 wide starts 60 from the left edge when centred and 120 when
    // right-aligned.
    const float x0 = box.x + (column == 0 ? 0.0f : column == 1 ? (box.width - w) * 0.5f : box.width - w);
    const float y0 = row == 0 ? box.y + box.height - h : row == 1 ? box.y + (box.height - h) * 0.5f : box.y;

    Affine2 m = t.toScreen;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && m.d > 0) {
        // Upright text on whole pixels keeps the glyphs sharp.
        Vector2 corner = m * Vector2{x0, y0 + h};
        // Only the translation changes, by at most half a pixel: a top left corner at x 10.4
        // shifts everything by -0.4. The caret uses the same matrix and so stays aligned with the
        // text.
        m.tx += std::round(corner.x) - corner.x;
        m.ty += std::round(corner.y) - corner.y;
    }
    // The corners run bottom left, bottom right, top right, top left; the texture coordinates and
    // triangle indices in Draw depend on this order.
    out.quad[0] = m * Vector2{x0, y0}, out.quad[1] = m * Vector2{x0 + w, y0};
    out.quad[2] = m * Vector2{x0 + w, y0 + h}, out.quad[3] = m * Vector2{x0, y0 + h};
    out.caret = t.caret;
    if (t.caret) {
        size_t newline = t.text.rfind('\n');
        std::string last(t.text.substr(newline == std::string_view::npos ? 0 : newline + 1));
        int lw = 0, lh = 0;
        if (TTF_Font* font = Font(pixelSize, t.bold)) TTF_SizeUTF8(font, last.c_str(), &lw, &lh);
        const float lineW = static_cast<float>(lw) / sx, lineH = static_cast<float>(fontHeight) / sy;
        // With a picture 100 wide and a last line of 40, the line ends at 40 when left-aligned, at
        // 70 when centred and at 100 when right-aligned.
        const float end = column == 0 ? lineW : column == 1 ? (w + lineW) * 0.5f : w;
        // The caret stands one pixel after the text and is at least 2 pixels wide; at size 56 it
        // is 4. Dividing by sx turns pixels into box units.
        const float cx = x0 + end + 1.0f / sx,
                    cw = std::max(2.0f, static_cast<float>(pixelSize) / 14.0f) / sx;
        out.caretQuad[0] = m * Vector2{cx, y0}, out.caretQuad[1] = m * Vector2{cx + cw, y0};
        out.caretQuad[2] = m * Vector2{cx + cw, y0 + lineH}, out.caretQuad[3] = m * Vector2{cx, y0 + lineH};
    }
    return true;
}

void SdlText::Draw(const DrawText& t, float screenHeight) {
    Placement p;
    if (!Place(t, p)) return;
    const SDL_Color c{t.color.r, t.color.g, t.color.b, t.color.a};
    static const int QUAD[6] = {0, 1, 2, 0, 2, 3};
    // SDL textures start with their top row, so the bottom corners take v = 1.
    if (p.rendered && p.rendered->texture) {
        SDL_Vertex v[4] = {Vertex(p.quad[0], screenHeight, c, 0, 1), Vertex(p.quad[1], screenHeight, c, 1, 1),
                           Vertex(p.quad[2], screenHeight, c, 1, 0),
                           Vertex(p.quad[3], screenHeight, c, 0, 0)};
        SDL_RenderGeometry(renderer_, p.rendered->texture, v, 4, QUAD, 6);
    }
    if (p.caret) {
        SDL_Vertex v[4] = {
            Vertex(p.caretQuad[0], screenHeight, c, 0, 0), Vertex(p.caretQuad[1], screenHeight, c, 0, 0),
            Vertex(p.caretQuad[2], screenHeight, c, 0, 0), Vertex(p.caretQuad[3], screenHeight, c, 0, 0)};
        // Without a texture the quad is filled with the text's colour.
        SDL_RenderGeometry(renderer_, nullptr, v, 4, QUAD, 6);
    }
}

void SdlText::DrawSoftware(const DrawText& t, SoftwareRenderer& target) {
    Placement p;
    if (!Place(t, p)) return;
    if (p.rendered && p.rendered->cpuTexture) target.DrawQuad(p.rendered->cpuTexture.get(), p.quad, t.color);
    if (p.caret) target.DrawQuad(nullptr, p.caretQuad, t.color);
}

void SdlText::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The counter has just advanced, so a text drawn in the frame that ends here has an age of
        // 1.
        if (frame_ - it->second.lastUsed > FORGET_AFTER_FRAMES) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}
