#include "engine/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The texels a shape may touch, clipped to the texture: [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box ClipBox(const Texture& t, float minX, float minY, float maxX, float maxY) {
    Box b;
    b.x0 = std::max(0, static_cast<int>(std::floor(minX)));
    b.y0 = std::max(0, static_cast<int>(std::floor(minY)));
    b.x1 = std::min(t.width(), static_cast<int>(std::ceil(maxX)) + 1);
    b.y1 = std::min(t.height(), static_cast<int>(std::ceil(maxY)) + 1);
    return b;
}

// Coverage in [0, 1] for each texel of a box, row by row from the bottom.
struct Coverage {
    Box box;
    std::vector<float> value;
    explicit Coverage(Box b)
        : box(b), value(b.empty() ? 0 : static_cast<size_t>(b.width()) * b.height(), 0.0f) {}
    float& at(int x, int y) { return value[static_cast<size_t>(y - box.y0) * box.width() + (x - box.x0)]; }
};

// v in 0..1 as a byte, rounded half up: the same as lround on the product, without its library call (the
// sum is exact in double precision, so the truncation rounds exactly).
std::uint8_t Byte(float v) {
    const float x = Mathf::Clamp01(v) * 255.0f;
    return static_cast<std::uint8_t>(static_cast<double>(x) + 0.5);
}

Color32 Blend(Color32 dst, Color src, float c, RasterBlend blend) {
    const float da = dst.a / 255.0f;
    if (blend == RasterBlend::Erase) {
        dst.a = Byte(da * (1.0f - Mathf::Clamp01(src.a) * c));
        return dst;
    }
    const float sr = Mathf::Clamp01(src.r), sg = Mathf::Clamp01(src.g), sb = Mathf::Clamp01(src.b);
    const float dr = dst.r / 255.0f, dg = dst.g / 255.0f, db = dst.b / 255.0f;
    float sa, keep;  // weights of the source and of the destination, both on premultiplied colour
    if (blend == RasterBlend::Over) {
        sa = Mathf::Clamp01(src.a) * c;
        keep = 1.0f - sa;
    } else {
        sa = Mathf::Clamp01(src.a) * c;
        keep = 1.0f - c;
    }
    const float outA = sa + da * keep;
    if (outA <= 0.0f) return {};
    return {Byte((sr * sa + dr * da * keep) / outA), Byte((sg * sa + dg * da * keep) / outA),
            Byte((sb * sa + db * da * keep) / outA), Byte(outA)};
}

// An Alpha8 texture is white: only the alpha of the blend is computed, with the same arithmetic as Blend.
void CompositeAlpha(Texture& t, Coverage& cov, Color color, RasterBlend blend) {
    auto& alphas = t.alphaData();
    const float a = Mathf::Clamp01(color.a);
    for (int y = cov.box.y0; y < cov.box.y1; ++y) {
        std::uint8_t* row = &alphas[static_cast<size_t>(y) * t.width()];
        const float* in = &cov.at(cov.box.x0, y);
        for (int x = cov.box.x0; x < cov.box.x1; ++x, ++in) {
            float c = *in;
            if (c <= 0.0f) continue;
            c = std::min(c, 1.0f);
            std::uint8_t& texel = row[x];
            const float da = texel / 255.0f;
            const float sa = a * c;
            float out;
            if (blend == RasterBlend::Erase)
                out = da * (1.0f - sa);
            else if (blend == RasterBlend::Over)
                out = sa + da * (1.0f - sa);
            else
                out = sa + da * (1.0f - c);
            texel = Byte(out);
        }
    }
}

void Composite(Texture& t, Coverage& cov, Color color, RasterBlend blend) {
    if (cov.box.empty()) return;
    if (t.format() == TextureFormat::Alpha8) {
        CompositeAlpha(t, cov, color, blend);
        t.MarkChanged();
        return;
    }
    auto& texels = t.data();
    // A fully covered texel under an opaque colour becomes that colour whatever it held (Blend's weights are
    // then exactly 1 and 0): the inside of every solid shape is stored without the arithmetic.
    const bool solid = blend != RasterBlend::Erase && Mathf::Clamp01(color.a) == 1.0f;
    const Color32 fill{Byte(color.r), Byte(color.g), Byte(color.b), 255};
    // Blend depends on nothing but the texel and the coverage, and neighbouring texels mostly repeat both
    // (the inside of a see-through shape drawn on an empty picture): the last answer is used again.
    Color32 lastTexel{}, lastOut{};
    float lastCoverage = -1.0f;
    for (int y = cov.box.y0; y < cov.box.y1; ++y) {
        Color32* row = &texels[static_cast<size_t>(y) * t.width()];
        const float* in = &cov.at(cov.box.x0, y);
        for (int x = cov.box.x0; x < cov.box.x1; ++x, ++in) {
            const float c = *in;
            if (c <= 0.0f) continue;
            if (solid && c >= 1.0f) {
                row[x] = fill;
                continue;
            }
            const float k = std::min(c, 1.0f);
            if (k != lastCoverage || !(row[x] == lastTexel)) {
                lastTexel = row[x];
                lastCoverage = k;
                lastOut = Blend(row[x], color, k, blend);
            }
            row[x] = lastOut;
        }
    }
    t.MarkChanged();
}

// Signed-area accumulation (each edge adds its exact area contribution to the cells it crosses; a running
// sum along each row then gives the winding-weighted coverage). Coordinates are relative to the box.
class Accumulator {
  public:
    Accumulator(int w, int h) : w_(w), h_(h), stride_(w + 2), a_(static_cast<size_t>(stride_) * h, 0.0f) {}

    // Splits the edge where it leaves [0, w] horizontally and lays the outside parts on the border: left
    // of the box they still count fully for every texel to their right, right of it they count for none.
    void Edge(Vector2 p, Vector2 q) {
        const float W = static_cast<float>(w_);
        Vector2 pts[4] = {p};
        int n = 1;
        for (float border : {0.0f, W}) {
            if ((p.x < border) != (q.x < border) && p.x != q.x) {
                float t = (border - p.x) / (q.x - p.x);
                pts[n++] = {border, p.y + (q.y - p.y) * t};
            }
        }
        if (n == 3 && (pts[1].x - p.x) * (pts[1].x - p.x) > (pts[2].x - p.x) * (pts[2].x - p.x))
            std::swap(pts[1], pts[2]);
        pts[n++] = q;
        for (int i = 0; i + 1 < n; ++i) {
            Vector2 a{std::clamp(pts[i].x, 0.0f, W), pts[i].y},
                b{std::clamp(pts[i + 1].x, 0.0f, W), pts[i + 1].y};
            Line(a, b);
        }
    }

    // Running sums, non-zero rule.
    void Resolve(Coverage& cov) const {
        for (int y = 0; y < h_; ++y) {
            float acc = 0;
            const float* row = &a_[static_cast<size_t>(y) * stride_];
            for (int x = 0; x < w_; ++x) {
                acc += row[x];
                cov.at(cov.box.x0 + x, cov.box.y0 + y) = std::min(std::fabs(acc), 1.0f);
            }
        }
    }

  private:
    void Line(Vector2 p0, Vector2 p1) {
        if (std::fabs(p0.y - p1.y) <= std::numeric_limits<float>::epsilon()) return;
        float dir = 1.0f;
        if (p0.y > p1.y) {
            std::swap(p0, p1);
            dir = -1.0f;
        }
        const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        float x = p0.x;
        if (p0.y < 0.0f) x -= p0.y * dxdy;
        const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
        const int yEnd = std::min(h_, static_cast<int>(std::ceil(p1.y)));
        for (int y = yStart; y < yEnd; ++y) {
            float* row = &a_[static_cast<size_t>(y) * stride_];
            const float dy =
                std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
            // Rounding may step a hair past the box; the border columns absorb it.
            x = std::clamp(x, 0.0f, static_cast<float>(w_));
            const float xnext = std::clamp(x + dxdy * dy, 0.0f, static_cast<float>(w_));
            const float d = dy * dir;
            const float xa = std::min(x, xnext), xb = std::max(x, xnext);
            const float xaFloor = std::floor(xa);
            const int xai = static_cast<int>(xaFloor);
            const float xbCeil = std::ceil(xb);
            const int xbi = static_cast<int>(xbCeil);
            if (xbi <= xai + 1) {
                const float xmf = 0.5f * (x + xnext) - xaFloor;
                row[xai] += d - d * xmf;
                row[xai + 1] += d * xmf;
            } else {
                const float s = 1.0f / (xb - xa);
                const float xaf = xa - xaFloor;
                const float a0 = 0.5f * s * (1.0f - xaf) * (1.0f - xaf);
                const float xbf = xb - xbCeil + 1.0f;
                const float am = 0.5f * s * xbf * xbf;
                row[xai] += d * a0;
                if (xbi == xai + 2) {
                    row[xai + 1] += d * (1.0f - a0 - am);
                } else {
                    const float a1 = s * (1.5f - xaf);
                    row[xai + 1] += d * (a1 - a0);
                    for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
                    const float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
                    row[xbi - 1] += d * (1.0f - a2 - am);
                }
                row[xbi] += d * am;
            }
            x = xnext;
        }
    }

    int w_, h_, stride_;
    std::vector<float> a_;
};

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float len2 = ab.SqrMagnitude();
    float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(ap, ab) / len2) : 0.0f;
    return (ap - ab * t).Magnitude();
}

// Coverage from a signed distance at the texel centre (negative inside): a one-texel ramp across the edge.
float FromDistance(float d) { return Mathf::Clamp01(0.5f - d); }

template <class SignedDistance>
void FillByDistance(Texture& t, Box box, SignedDistance sd, Color color, RasterBlend blend) {
    Coverage cov(box);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) cov.at(x, y) = FromDistance(sd(Vector2{x + 0.5f, y + 0.5f}));
    Composite(t, cov, color, blend);
}

}  // namespace

void Raster::FillPolygon(Texture& texture, std::span<const Vector2> points, Color color, RasterBlend blend) {
    if (points.size() < 3) return;
    FillContours(texture, {std::vector<Vector2>(points.begin(), points.end())}, color, blend);
}

void Raster::FillContours(Texture& texture, const std::vector<std::vector<Vector2>>& contours, Color color,
                          RasterBlend blend) {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (auto& c : contours) {
        if (c.size() < 3) continue;
        for (Vector2 p : c) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) return;
    // Everything left of the texture still winds the texels to its right, so the box starts at column 0
    // when the shape reaches past the left edge; the accumulator lays those parts on its border.
    Box box = ClipBox(texture, minX, minY, maxX, maxY);
    if (box.empty()) return;
    Accumulator acc(box.width(), box.height());
    const Vector2 origin{static_cast<float>(box.x0), static_cast<float>(box.y0)};
    for (auto& c : contours) {
        if (c.size() < 3) continue;
        for (size_t i = 0; i < c.size(); ++i) acc.Edge(c[i] - origin, c[(i + 1) % c.size()] - origin);
    }
    Coverage cov(box);
    acc.Resolve(cov);
    Composite(texture, cov, color, blend);
}

void Raster::StrokePolyline(Texture& texture, std::span<const Vector2> points, float width, Color color,
                            bool closed, RasterBlend blend) {
    if (points.empty() || width <= 0) return;
    const float half = width * 0.5f;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Box box = ClipBox(texture, minX - half - 1, minY - half - 1, maxX + half + 1, maxY + half + 1);
    if (box.empty()) return;
    // The nearest distance to any segment, filled segment by segment over each one's own box: the union of
    // round-capped segments is exactly a polyline with round joins.
    std::vector<float> dist(static_cast<size_t>(box.width()) * box.height(),
                            std::numeric_limits<float>::max());
    const size_t n = points.size();
    const size_t segments = n == 1 ? 1 : (closed && n > 2 ? n : n - 1);
    for (size_t i = 0; i < segments; ++i) {
        Vector2 a = points[i], b = points[n == 1 ? 0 : (i + 1) % n];
        Box sb = ClipBox(texture, std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                         std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1);
        for (int y = sb.y0; y < sb.y1; ++y)
            for (int x = sb.x0; x < sb.x1; ++x) {
                float& d = dist[static_cast<size_t>(y - box.y0) * box.width() + (x - box.x0)];
                d = std::min(d, DistanceToSegment({x + 0.5f, y + 0.5f}, a, b));
            }
    }
    Coverage cov(box);
    for (size_t i = 0; i < dist.size(); ++i) cov.value[i] = FromDistance(dist[i] - half);
    Composite(texture, cov, color, blend);
}

void Raster::FillCircle(Texture& texture, Vector2 centre, float radius, Color color, RasterBlend blend) {
    if (radius <= 0) return;
    Box box = ClipBox(texture, centre.x - radius - 1, centre.y - radius - 1, centre.x + radius + 1,
                      centre.y + radius + 1);
    FillByDistance(
        texture, box, [&](Vector2 p) { return (p - centre).Magnitude() - radius; }, color, blend);
}

void Raster::StrokeCircle(Texture& texture, Vector2 centre, float radius, float width, Color color,
                          RasterBlend blend) {
    if (width <= 0) return;
    const float outer = radius + width * 0.5f;
    Box box = ClipBox(texture, centre.x - outer - 1, centre.y - outer - 1, centre.x + outer + 1,
                      centre.y + outer + 1);
    FillByDistance(
        texture, box, [&](Vector2 p) { return std::fabs((p - centre).Magnitude() - radius) - width * 0.5f; },
        color, blend);
}

void Raster::FillRoundedRect(Texture& texture, Rect rect, float cornerRadius, Color color,
                             RasterBlend blend) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const float r = Mathf::Clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const Vector2 inner{rect.width * 0.5f - r, rect.height * 0.5f - r};
    Box box = ClipBox(texture, rect.x - 1, rect.y - 1, rect.x + rect.width + 1, rect.y + rect.height + 1);
    FillByDistance(
        texture, box,
        [&](Vector2 p) {
            // Signed distance to a box of half size `inner`, grown by r.
            float qx = std::fabs(p.x - centre.x) - inner.x, qy = std::fabs(p.y - centre.y) - inner.y;
            float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        },
        color, blend);
}

std::vector<Vector2> Raster::CirclePoints(Vector2 centre, float radius, int segments) {
    std::vector<Vector2> out;
    segments = std::max(segments, 3);
    out.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return out;
}
