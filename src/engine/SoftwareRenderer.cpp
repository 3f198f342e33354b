#include "engine/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/SoftwareRendererRows.h"

namespace {

// Row space: x to the right, y down the frame's rows; attributes in texels and 0..255 colour.
struct Corner {
    float x, y;
    float u, v;
    float r, g, b, a;
};

// Where the edge a-b crosses the row centre y. The ends are put in one fixed order first, so the two
// triangles that share an edge compute exactly the same crossing.
float EdgeX(const Corner& p, const Corner& q, float y) {
    const bool swap = q.y < p.y || (q.y == p.y && q.x < p.x);
    const Corner& a = swap ? q : p;
    const Corner& b = swap ? p : q;
    if (b.y == a.y) return std::min(a.x, b.x);
    return a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
}

using SoftwareRendererRows::Blend;
using SoftwareRendererRows::Div255;
using SoftwareRendererRows::Kernels;

// Texels of a span gather into a small buffer first, then blend as a row.
constexpr int GATHER = 64;

// A texel with the triangle's colour applied, as a straight-alpha texel to blend.
template <bool White>
inline Color32 Tinted(Color32 t, std::uint32_t cr, std::uint32_t cg, std::uint32_t cb, std::uint32_t ca) {
    if (White) return t;
    return {static_cast<std::uint8_t>(Div255(t.r * cr)), static_cast<std::uint8_t>(Div255(t.g * cg)),
            static_cast<std::uint8_t>(Div255(t.b * cb)), static_cast<std::uint8_t>(Div255(t.a * ca))};
}

// Texture coordinates along one row: affine, so the texels between the row's ends lie between theirs.
struct Span {
    float u, v, du, dv;
    Color32 Sample(const Color32* texels, int w, int h, int i) const {
        int tx = std::clamp(static_cast<int>(u + du * static_cast<float>(i)), 0, w - 1);
        int ty = std::clamp(static_cast<int>(v + dv * static_cast<float>(i)), 0, h - 1);
        return texels[static_cast<size_t>(ty) * w + tx];
    }
};

// The last row a triangle copied plainly: where it was put, from which texels, and its first pixel.
struct CopiedRow {
    const Color32* out = nullptr;
    const Color32* texels = nullptr;
    std::int64_t u = 0, du = 0;
    int x0 = 0, count = 0;
};

// The common case: one colour for the whole triangle (white for a plain sprite). Coordinates step in
// 16.16 fixed point; when both ends of the row lie inside the texture no texel needs clamping. `x0` is the
// span's first pixel in its row; `memo`, when given, the triangle's last plainly copied row.
template <bool White>
void TexturedSpan(Color32* out, int x0, int count, const Span& s, const Color32* texels, bool opaque, int w,
                  int h, std::uint32_t cr, std::uint32_t cg, std::uint32_t cb, std::uint32_t ca,
                  const Kernels& rows, CopiedRow* memo) {
    const float last = static_cast<float>(count - 1);
    const float u1 = s.u + s.du * last, v1 = s.v + s.dv * last;
    const bool inside = s.u >= 0 && s.v >= 0 && u1 >= 0 && v1 >= 0 && s.u < w && u1 < w && s.v < h && v1 < h;
    // A texel of alpha 0 is skipped where Blend would have kept the pixel's colour anyway (the frame is
    // opaque, so its alpha is 255 either way).
    Color32 buffer[GATHER];
    if (!inside) {
        for (int first = 0; first < count; first += GATHER) {
            const int n = std::min(GATHER, count - first);
            for (int i = 0; i < n; ++i)
                buffer[i] = Tinted<White>(s.Sample(texels, w, h, first + i), cr, cg, cb, ca);
            rows.blendTexels(out + first, buffer, n);
        }
        return;
    }
    std::int64_t fu = static_cast<std::int64_t>(s.u * 65536.0f),
                 fv = static_cast<std::int64_t>(s.v * 65536.0f);
    const std::int64_t dfu = static_cast<std::int64_t>(s.du * 65536.0f),
                       dfv = static_cast<std::int64_t>(s.dv * 65536.0f);
    // A texture that is not turned keeps its row along the span: the row is found once, and an opaque
    // picture drawn plainly is only copied.
    if (dfv == 0) {
        const Color32* row =
            texels + static_cast<size_t>(std::clamp(static_cast<int>(fv >> 16), 0, h - 1)) * w;
        // When the first and the last column lie inside the row, no column between them can leave it, and
        // the columns need no clamping.
        const std::int64_t lastAt = fu + dfu * (count - 1);
        const bool unclamped = std::min(fu, lastAt) >= 0 && std::max(fu, lastAt) >> 16 < w;
        // The row kernels step in 32 bits: every position up to one step past the last must fit.
        const bool narrow = unclamped && std::max(fu, lastAt + dfu) <= INT32_MAX && lastAt + dfu >= INT32_MIN;
        if (White && narrow) {
            int done = 0;
            if (opaque && memo) {
                // A plain copy that starts at the same pixel with the same texels as the row above puts the
                // same pixels down where the two overlap: those are copied from it.
                if (memo->out && memo->texels == row && memo->u == fu && memo->du == dfu && memo->x0 == x0) {
                    done = std::min(count, memo->count);
                    std::copy_n(memo->out, done, out);
                }
                *memo = {out, row, fu, dfu, x0, count};
            }
            (opaque ? rows.copyStretched : rows.blendStretched)(out + done, row, w,
                                                                static_cast<std::int32_t>(fu + dfu * done),
                                                                static_cast<std::int32_t>(dfu), count - done);
            return;
        }
        if (White && opaque) {
            if (unclamped) {
                for (int i = 0; i < count; ++i, fu += dfu) out[i] = row[fu >> 16];
                return;
            }
            for (int i = 0; i < count; ++i, fu += dfu)
                out[i] = row[std::clamp(static_cast<int>(fu >> 16), 0, w - 1)];
            return;
        }
        for (int first = 0; first < count; first += GATHER) {
            const int n = std::min(GATHER, count - first);
            if (unclamped)
                for (int i = 0; i < n; ++i, fu += dfu)
                    buffer[i] = Tinted<White>(row[fu >> 16], cr, cg, cb, ca);
            else
                for (int i = 0; i < n; ++i, fu += dfu)
                    buffer[i] =
                        Tinted<White>(row[std::clamp(static_cast<int>(fu >> 16), 0, w - 1)], cr, cg, cb, ca);
            rows.blendTexels(out + first, buffer, n);
        }
        return;
    }
    for (int first = 0; first < count; first += GATHER) {
        const int n = std::min(GATHER, count - first);
        for (int i = 0; i < n; ++i, fu += dfu, fv += dfv) {
            // Truncated steps can end a hair outside; the clamps are integer and cheap.
            const int tx = std::clamp(static_cast<int>(fu >> 16), 0, w - 1);
            buffer[i] = Tinted<White>(
                texels[static_cast<size_t>(std::clamp(static_cast<int>(fv >> 16), 0, h - 1)) * w + tx], cr,
                cg, cb, ca);
        }
        rows.blendTexels(out + first, buffer, n);
    }
}

// The same for an Alpha8 texture: a white texel with that alpha, drawn in the triangle's colour. Where the
// row of texels does not change along the span (the texture is not turned), only the pixels over its covered
// columns are visited: line masks are mostly empty.
template <bool White>
void CoverageSpan(Color32* out, int count, const Span& s, const Texture& texture,
                  const std::vector<Texture::CoveredColumns>& coveredRows, int w, int h, std::uint32_t cr,
                  std::uint32_t cg, std::uint32_t cb, std::uint32_t ca, const Kernels& rows) {
    const float last = static_cast<float>(count - 1);
    const float u1 = s.u + s.du * last, v1 = s.v + s.dv * last;
    const bool inside = s.u >= 0 && s.v >= 0 && u1 >= 0 && v1 >= 0 && s.u < w && u1 < w && s.v < h && v1 < h;
    auto put = [&](Color32& o, std::uint32_t t) {
        if (White) {
            if (t == 0) return;
            if (t == 255) {
                o = {255, 255, 255, 255};
                return;
            }
            Blend(o, 255, 255, 255, t);
        } else {
            const std::uint32_t a = Div255(t * ca);
            if (a == 0) return;
            Blend(o, cr, cg, cb, a);
        }
    };
    if (!inside) {
        for (int i = 0; i < count; ++i) {
            const int tx = std::clamp(static_cast<int>(s.u + s.du * static_cast<float>(i)), 0, w - 1);
            const int ty = std::clamp(static_cast<int>(s.v + s.dv * static_cast<float>(i)), 0, h - 1);
            put(out[i], texture.Coverage(tx, ty));
        }
        return;
    }
    std::int64_t fu = static_cast<std::int64_t>(s.u * 65536.0f),
                 fv = static_cast<std::int64_t>(s.v * 65536.0f);
    const std::int64_t dfu = static_cast<std::int64_t>(s.du * 65536.0f),
                       dfv = static_cast<std::int64_t>(s.dv * 65536.0f);
    if (dfv == 0 && dfu > 0) {
        const int ty = std::clamp(static_cast<int>(fv >> 16), 0, h - 1);
        const Texture::CoveredColumns cover = coveredRows[static_cast<size_t>(ty)];
        if (cover.first >= cover.end) return;
        // The texel column of pixel i, as the loop below steps to it; it never decreases along the span.
        auto column = [&](int i) { return std::clamp(static_cast<int>((fu + dfu * i) >> 16), 0, w - 1); };
        // The first pixel whose column reaches `c`: estimated, then settled exactly.
        auto firstReaching = [&](int c) {
            const std::int64_t need = static_cast<std::int64_t>(c) << 16;
            int i = need <= fu ? 0 : static_cast<int>(std::min<std::int64_t>((need - fu) / dfu, count));
            while (i > 0 && column(i - 1) >= c) --i;
            while (i < count && column(i) < c) ++i;
            return i;
        };
        const int i0 = firstReaching(cover.first), i1 = firstReaching(cover.end);
        if (i0 >= i1) return;
        const std::uint8_t* row = texture.CoverageRow(ty);
        // The colour with each covered texel's alpha, blended as a row: what put() does pixel by pixel.
        const Color32 color = White ? Color32{255, 255, 255, 255}
                                    : Color32{static_cast<std::uint8_t>(cr), static_cast<std::uint8_t>(cg),
                                              static_cast<std::uint8_t>(cb), static_cast<std::uint8_t>(ca)};
        // At the picture's own scale (text) the covered texels lie side by side under the pixels.
        const int c0 = column(i0);
        if (dfu == 65536 && column(i1 - 1) == c0 + (i1 - 1 - i0)) {
            rows.blendCoverage(out + i0, row + c0, color, i1 - i0);
            return;
        }
        std::uint8_t coverage[GATHER];
        for (int first = i0; first < i1; first += GATHER) {
            const int n = std::min(GATHER, i1 - first);
            // Columns step as column() gives them; between i0 and i1 they stay inside [0, w).
            std::int64_t at = fu + dfu * first;
            for (int k = 0; k < n; ++k, at += dfu)
                coverage[k] = row[std::min(static_cast<int>(at >> 16), w - 1)];
            rows.blendCoverage(out + first, coverage, color, n);
        }
        return;
    }
    for (int i = 0; i < count; ++i, fu += dfu, fv += dfv) {
        const int tx = std::clamp(static_cast<int>(fu >> 16), 0, w - 1);
        const int ty = std::clamp(static_cast<int>(fv >> 16), 0, h - 1);
        put(out[i], texture.Coverage(tx, ty));
    }
}

// True when the command is one opaque picture drawn plainly on a rectangle that holds the whole frame, as two
// triangles split along a diagonal: every pixel is then copied from a texel, whatever lay under it.
bool PaintsWholeFrame(const DrawList& list, const DrawCommand& c, int width, int height) {
    if (c.kind != DrawCommand::Kind::Triangles || c.indexCount != 6 || !c.texture) return false;
    const Texture& t = *c.texture;
    if (t.format() != TextureFormat::Rgba32 || t.width() == 0 || t.height() == 0 || !t.IsOpaque())
        return false;
    const std::uint32_t* idx = list.indices.data() + c.firstIndex;
    const Color32 white{255, 255, 255, 255};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 6; ++i) {
        if (idx[i] >= list.vertices.size()) return false;
        const DrawVertex& v = list.vertices[idx[i]];
        if (!(v.color == white)) return false;
        if (i == 0 || v.position.x < minX) minX = v.position.x;
        if (i == 0 || v.position.x > maxX) maxX = v.position.x;
        if (i == 0 || v.position.y < minY) minY = v.position.y;
        if (i == 0 || v.position.y > maxY) maxY = v.position.y;
    }
    if (minX > 0 || minY > 0 || maxX < static_cast<float>(width) || maxY < static_cast<float>(height))
        return false;
    // Each corner of the rectangle, and nothing else; the two triangles share the two ends of a diagonal.
    auto corner = [&](std::uint32_t i) {
        const Vector2 p = list.vertices[i].position;
        if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return -1;
        return (p.x == maxX ? 1 : 0) + (p.y == maxY ? 2 : 0);
    };
    int first[3], second[3];
    for (int i = 0; i < 3; ++i) {
        first[i] = corner(idx[i]);
        second[i] = corner(idx[3 + i]);
        if (first[i] < 0 || second[i] < 0) return false;
    }
    auto distinct = [](const int(&k)[3]) { return k[0] != k[1] && k[1] != k[2] && k[0] != k[2]; };
    if (!distinct(first) || !distinct(second)) return false;
    // Corner numbers 0..3: the one each triangle leaves out must be opposite corners (k and 3 - k).
    auto missing = [](const int(&k)[3]) { return 6 - k[0] - k[1] - k[2]; };
    return missing(first) == 3 - missing(second);
}

}  // namespace

void SoftwareRenderer::UseKernels(const SoftwareRendererRows::Kernels& rows, bool reuseRows) {
    rows_ = &rows;
    reuseRows_ = reuseRows;
}

void SoftwareRenderer::Begin(int width, int height, Color clear) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    clear_ = Color32::From(clear);
    clear_.a = 255;
    // The fill waits for the first drawing, which may paint every pixel anyway.
    pixels_.resize(static_cast<size_t>(width_) * height_);
    cleared_ = false;
}

void SoftwareRenderer::Clear() const {
    if (cleared_) return;
    std::fill(pixels_.begin(), pixels_.end(), clear_);
    cleared_ = true;
}

void SoftwareRenderer::Draw(const DrawList& list, const std::function<void(const DrawText&)>& drawText) {
    if (!cleared_ && !list.commands.empty() && PaintsWholeFrame(list, list.commands.front(), width_, height_))
        cleared_ = true;
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            if (drawText) drawText(list.texts[c.textIndex]);
            continue;
        }
        DrawTriangles(c.texture.get(), list.vertices.data(), list.indices.data() + c.firstIndex,
                      c.indexCount);
    }
}

void SoftwareRenderer::DrawTriangles(const Texture* texture, const DrawVertex* vertices,
                                     const std::uint32_t* indices, size_t indexCount) {
    Clear();
    for (size_t i = 0; i + 2 < indexCount; i += 3)
        Triangle(texture, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
}

void SoftwareRenderer::DrawQuad(const Texture* texture, const Vector2 (&corners)[4], Color32 color) {
    const DrawVertex v[4] = {{corners[0], {0, 0}, color},
                             {corners[1], {1, 0}, color},
                             {corners[2], {1, 1}, color},
                             {corners[3], {0, 1}, color}};
    static constexpr std::uint32_t QUAD[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, v, QUAD, 6);
}

void SoftwareRenderer::Triangle(const Texture* texture, const DrawVertex& va, const DrawVertex& vb,
                                const DrawVertex& vc) {
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    if (texture && (texture->width() == 0 || texture->height() == 0)) return;
    const float H = static_cast<float>(height_);
    auto corner = [&](const DrawVertex& v) {
        return Corner{v.position.x,
                      H - v.position.y,
                      v.uv.x * tw,
                      v.uv.y * th,
                      static_cast<float>(v.color.r),
                      static_cast<float>(v.color.g),
                      static_cast<float>(v.color.b),
                      static_cast<float>(v.color.a)};
    };
    Corner p[3] = {corner(va), corner(vb), corner(vc)};
    std::sort(p, p + 3,
              [](const Corner& a, const Corner& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y, e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    const float area = e1x * e2y - e2x * e1y;
    if (std::fabs(area) < 1e-9f) return;
    // Plane gradients of each attribute across the frame.
    auto ddx = [&](float f0, float f1, float f2) { return ((f1 - f0) * e2y - (f2 - f0) * e1y) / area; };
    auto ddy = [&](float f0, float f1, float f2) { return ((f2 - f0) * e1x - (f1 - f0) * e2x) / area; };
    const float dudx = ddx(p[0].u, p[1].u, p[2].u), dudy = ddy(p[0].u, p[1].u, p[2].u);
    const float dvdx = ddx(p[0].v, p[1].v, p[2].v), dvdy = ddy(p[0].v, p[1].v, p[2].v);
    const bool flat = va.color == vb.color && va.color == vc.color;
    float drdx = 0, drdy = 0, dgdx = 0, dgdy = 0, dbdx = 0, dbdy = 0, dadx = 0, dady = 0;
    if (!flat) {
        drdx = ddx(p[0].r, p[1].r, p[2].r), drdy = ddy(p[0].r, p[1].r, p[2].r);
        dgdx = ddx(p[0].g, p[1].g, p[2].g), dgdy = ddy(p[0].g, p[1].g, p[2].g);
        dbdx = ddx(p[0].b, p[1].b, p[2].b), dbdy = ddy(p[0].b, p[1].b, p[2].b);
        dadx = ddx(p[0].a, p[1].a, p[2].a), dady = ddy(p[0].a, p[1].a, p[2].a);
    }
    const std::uint32_t fr = va.color.r, fg = va.color.g, fb = va.color.b, fa = va.color.a;
    if (flat && fa == 0) return;

    const int texW = texture ? texture->width() : 0, texH = texture ? texture->height() : 0;
    const bool coverage = texture && texture->format() == TextureFormat::Alpha8;
    const Color32* texels = texture && !coverage ? texture->texels().data() : nullptr;
    const Texture* mask = coverage ? texture : nullptr;
    const std::vector<Texture::CoveredColumns>* coveredRows = coverage ? &texture->CoveredRows() : nullptr;
    const bool opaque = texels && texture->IsOpaque();
    const bool white = flat && fr == 255 && fg == 255 && fb == 255 && fa == 255;
    const int rowStart = std::max(0, static_cast<int>(std::ceil(p[0].y - 0.5f)));
    const int rowEnd = std::min(height_, static_cast<int>(std::ceil(p[2].y - 0.5f)));
    CopiedRow copied;
    for (int row = rowStart; row < rowEnd; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float xa = EdgeX(p[0], p[2], yc);
        float xb = yc < p[1].y ? EdgeX(p[0], p[1], yc) : EdgeX(p[1], p[2], yc);
        if (xa > xb) std::swap(xa, xb);
        const int x0 = std::max(0, static_cast<int>(std::ceil(xa - 0.5f)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(xb - 0.5f)));
        if (x0 >= x1) continue;
        const float dx = static_cast<float>(x0) + 0.5f - p[0].x, dy = yc - p[0].y;
        Color32* out = &pixels_[static_cast<size_t>(row) * width_];
        if (!flat) {
            Span span{p[0].u + dudx * dx + dudy * dy, p[0].v + dvdx * dx + dvdy * dy, dudx, dvdx};
            float r = p[0].r + drdx * dx + drdy * dy, g = p[0].g + dgdx * dx + dgdy * dy;
            float b = p[0].b + dbdx * dx + dbdy * dy, a = p[0].a + dadx * dx + dady * dy;
            for (int x = x0; x < x1; ++x) {
                const auto cr = static_cast<std::uint32_t>(std::clamp(r, 0.0f, 255.0f));
                const auto cg = static_cast<std::uint32_t>(std::clamp(g, 0.0f, 255.0f));
                const auto cb = static_cast<std::uint32_t>(std::clamp(b, 0.0f, 255.0f));
                const auto ca = static_cast<std::uint32_t>(std::clamp(a, 0.0f, 255.0f));
                r += drdx, g += dgdx, b += dbdx, a += dadx;
                if (texels) {
                    const Color32 t = span.Sample(texels, texW, texH, x - x0);
                    Blend(out[x], Div255(t.r * cr), Div255(t.g * cg), Div255(t.b * cb), Div255(t.a * ca));
                } else if (mask) {
                    // A white texel times the colour is the colour itself (Div255(255 * c) == c).
                    const int i = x - x0;
                    const int tx =
                        std::clamp(static_cast<int>(span.u + span.du * static_cast<float>(i)), 0, texW - 1);
                    const int ty =
                        std::clamp(static_cast<int>(span.v + span.dv * static_cast<float>(i)), 0, texH - 1);
                    const std::uint32_t t = mask->Coverage(tx, ty);
                    if (t) Blend(out[x], cr, cg, cb, Div255(t * ca));
                } else if (ca) {
                    Blend(out[x], cr, cg, cb, ca);
                }
            }
        } else if (mask) {
            Span span{p[0].u + dudx * dx + dudy * dy, p[0].v + dvdx * dx + dvdy * dy, dudx, dvdx};
            if (white)
                CoverageSpan<true>(out + x0, x1 - x0, span, *mask, *coveredRows, texW, texH, fr, fg, fb, fa,
                                   *rows_);
            else
                CoverageSpan<false>(out + x0, x1 - x0, span, *mask, *coveredRows, texW, texH, fr, fg, fb, fa,
                                    *rows_);
        } else if (!texels) {
            // One colour over the row (its alpha is not 0, see above); an opaque one is only stored.
            const Color32 color{static_cast<std::uint8_t>(fr), static_cast<std::uint8_t>(fg),
                                static_cast<std::uint8_t>(fb), static_cast<std::uint8_t>(fa)};
            if (fa == 255)
                std::fill(out + x0, out + x1, color);
            else
                rows_->blendColor(out + x0, color, x1 - x0);
        } else {
            Span span{p[0].u + dudx * dx + dudy * dy, p[0].v + dvdx * dx + dvdy * dy, dudx, dvdx};
            if (white)
                TexturedSpan<true>(out + x0, x0, x1 - x0, span, texels, opaque, texW, texH, fr, fg, fb, fa,
                                   *rows_, reuseRows_ ? &copied : nullptr);
            else
                TexturedSpan<false>(out + x0, x0, x1 - x0, span, texels, opaque, texW, texH, fr, fg, fb, fa,
                                    *rows_, nullptr);
        }
    }
}
