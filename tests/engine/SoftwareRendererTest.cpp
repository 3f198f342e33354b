#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/SoftwareRenderer.h"

namespace {

constexpr Color32 BG{0, 0, 0, 255};

void AddRect(DrawList& list, const std::shared_ptr<const Texture>& t, Rect r, Color32 c) {
    const Vector2 p[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(t, p, uv, c);
}

// Pixels by colour, to count what a shape covered.
std::map<std::uint32_t, int> Histogram(const SoftwareRenderer& r) {
    std::map<std::uint32_t, int> h;
    for (const Color32& c : r.pixels()) ++h[(c.r << 16) | (c.g << 8) | c.b];
    return h;
}

TEST(SoftwareRendererTest, QuadsCoverExactlyTheirPixelsAndBlendOnce) {
    struct Case {
        const char* name;
        std::vector<Rect> rects;
        Color32 color;
        int covered;  // pixels of the shape's colour
    };
    const std::vector<Case> cases = {
        {"whole pixels", {{10, 10, 10, 20}}, {255, 0, 0, 255}, 200},
        {"half-transparent: the diagonal is not drawn twice", {{10, 10, 10, 20}}, {255, 0, 0, 128}, 200},
        {"edges through pixel centres", {{10.5f, 10.5f, 4, 4}}, {0, 255, 0, 255}, 16},
        {"neighbours share an edge without gap or overlap",
         {{0, 0, 7.3f, 9}, {7.3f, 0, 5.2f, 9}},
         {0, 0, 255, 100},
         12 * 9},
        {"partly outside the frame", {{-5, -5, 10, 10}, {60, 60, 20, 20}}, {255, 255, 255, 255}, 25 + 16},
        {"entirely outside", {{100, 100, 5, 5}}, {255, 255, 255, 255}, 0},
    };
    for (const Case& c : cases) {
        SoftwareRenderer r;
        r.Begin(64, 64, Color::black());
        DrawList list;
        for (const Rect& rect : c.rects) AddRect(list, nullptr, rect, c.color);
        r.Draw(list, nullptr);
        auto h = Histogram(r);
        int background = h[0];
        EXPECT_EQ(64 * 64 - background, c.covered) << c.name;
        EXPECT_LE(h.size(), 2u) << c.name;  // one colour for the shape: nothing blended twice
    }
}

TEST(SoftwareRendererTest, TexturesAreSampledTheRightWayUpAndTinted) {
    auto t = std::make_shared<Texture>(2, 2);
    t->SetPixel32(0, 0, {255, 0, 0, 255});  // bottom-left
    t->SetPixel32(1, 0, {0, 255, 0, 255});
    t->SetPixel32(0, 1, {0, 0, 255, 255});    // top-left
    t->SetPixel32(1, 1, {255, 255, 255, 0});  // transparent
    SoftwareRenderer r;
    r.Begin(20, 20, Color::black());
    DrawList list;
    AddRect(list, t, {0, 0, 20, 20}, {255, 255, 255, 255});
    r.Draw(list, nullptr);
    // The frame's top row first: row 2 is near the top of the screen.
    EXPECT_EQ(r.PixelAt(2, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(r.PixelAt(17, 2), BG);
    EXPECT_EQ(r.PixelAt(2, 17), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(r.PixelAt(17, 17), (Color32{0, 255, 0, 255}));

    r.Begin(20, 20, Color::black());
    list.Clear();
    AddRect(list, t, {0, 0, 20, 20}, {255, 128, 255, 128});  // half the green, half the opacity
    r.Draw(list, nullptr);
    EXPECT_EQ(r.PixelAt(17, 17), (Color32{0, 64, 0, 255}));
    EXPECT_EQ(r.PixelAt(2, 17), (Color32{128, 0, 0, 255}));

    // Made opaque, the picture is copied as it is (and no longer as it was before the change).
    t->SetPixel32(1, 1, {10, 20, 30, 255});
    ASSERT_TRUE(t->IsOpaque());
    r.Begin(20, 20, Color::black());
    list.Clear();
    AddRect(list, t, {0, 0, 20, 20}, {255, 255, 255, 255});
    r.Draw(list, nullptr);
    EXPECT_EQ(r.PixelAt(17, 2), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(r.PixelAt(2, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(r.PixelAt(17, 17), (Color32{0, 255, 0, 255}));
}

// Every alpha over many backgrounds, plain and tinted, gives the straight-alpha blend of each channel in the
// renderer's integer steps: out = D(t·a + d·(255 − a)) with D(v) = (v + 1 + v / 256) / 256 (v / 255 for
// every product of two bytes), a texel of alpha 0 leaving the pixel alone. The rows are
// long enough for whole groups of pixels and a remainder, so a blend that works on several pixels at once
// must agree with the formula in every lane.
TEST(SoftwareRendererTest, EveryAlphaBlendsAsTheRoundedFormula) {
    constexpr int W = 259, H = 16;
    auto t = std::make_shared<Texture>(W, 1);
    auto texel = [](int x) {
        return Color32{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(x * 13 + 5),
                       static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x)};
    };
    for (int x = 0; x < W; ++x) t->SetPixel32(x, 0, texel(x));
    auto background = [](int row) {
        return Color32{static_cast<std::uint8_t>(row * 37 + 3), static_cast<std::uint8_t>(row * 11 + 200),
                       static_cast<std::uint8_t>(row * 53), 255};
    };
    auto div255 = [](int v) { return static_cast<std::uint8_t>((v + 1 + (v >> 8)) >> 8); };
    for (const Color32 tint : {Color32{255, 255, 255, 255}, Color32{200, 100, 50, 180}}) {
        SCOPED_TRACE(testing::Message() << "tint " << int(tint.r) << "," << int(tint.a));
        SoftwareRenderer r;
        r.Begin(W, H, Color::black());
        DrawList list;
        for (int row = 0; row < H; ++row)
            AddRect(list, nullptr, {0, static_cast<float>(H - 1 - row), W, 1}, background(row));
        AddRect(list, t, {0, 0, W, H}, tint);
        r.Draw(list, nullptr);
        int wrong = 0;
        for (int row = 0; row < H; ++row)
            for (int x = 0; x < W; ++x) {
                const Color32 c = texel(x), d = background(row);
                const int a = div255(c.a * tint.a);
                const Color32 expected =
                    a == 0 ? d
                           : Color32{div255(div255(c.r * tint.r) * a + d.r * (255 - a)),
                                     div255(div255(c.g * tint.g) * a + d.g * (255 - a)),
                                     div255(div255(c.b * tint.b) * a + d.b * (255 - a)), 255};
                if (r.PixelAt(x, row) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << ", row " << row;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A frame starts in the clear colour; when the first command paints every pixel with an opaque picture the
// fill is left out, so nothing of the previous frame may show where a first command falls short of that.
TEST(SoftwareRendererTest, AFrameNeverShowsThePreviousOne) {
    constexpr int W = 12, H = 10;
    auto opaque = std::make_shared<Texture>(1, 1);
    opaque->SetPixel32(0, 0, {0, 200, 0, 255});
    auto seeThrough = std::make_shared<Texture>(1, 1);
    seeThrough->SetPixel32(0, 0, {0, 200, 0, 0});
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        Vector2 corners[4];
        Color32 tint;
        int probeX, probeRow;  // row counted from the top
        Color32 expected;
    };
    const Color32 green{0, 200, 0, 255}, white{255, 255, 255, 255};
    const std::vector<Case> cases = {
        // name, texture, corners, tint, probe x, probe row from the top, expected pixel
        {"covers the frame",
         opaque,
         {{-1, -1}, {W + 1, -1}, {W + 1, H + 1}, {-1, H + 1}},
         white,
         W - 1,
         0,
         green},
        {"one column short", opaque, {{0, 0}, {W - 0.6f, 0}, {W - 0.6f, H}, {0, H}}, white, W - 1, 4, BG},
        {"a diamond round the frame",
         opaque,
         {{W / 2.0f, -3}, {W + 4, H / 2.0f}, {W / 2.0f, H + 3}, {-4, H / 2.0f}},
         white,
         0,
         0,
         BG},
        {"transparent texels",
         seeThrough,
         {{-1, -1}, {W + 1, -1}, {W + 1, H + 1}, {-1, H + 1}},
         white,
         3,
         3,
         BG},
        {"tinted",
         opaque,
         {{-1, -1}, {W + 1, -1}, {W + 1, H + 1}, {-1, H + 1}},
         {255, 255, 255, 128},
         3,
         3,
         {0, 100, 0, 255}},
    };
    SoftwareRenderer r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.Begin(W, H, Color::black());
        DrawList red;
        AddRect(red, nullptr, {0, 0, W, H}, {255, 0, 0, 255});
        r.Draw(red, nullptr);
        ASSERT_EQ(r.PixelAt(0, 0), (Color32{255, 0, 0, 255}));
        r.Begin(W, H, Color::black());
        DrawList list;
        list.AddQuad(c.texture, c.corners, uv, c.tint);
        r.Draw(list, nullptr);
        EXPECT_EQ(r.PixelAt(c.probeX, c.probeRow), c.expected);
    }
}

// A coverage texture, packed (as line masks are) or not, is drawn as the white picture it stands for: the
// same pixels as its RGBA twin, plain, tinted, with vertex colours, rotated and reaching past the frame's
// edges.
TEST(SoftwareRendererTest, CoverageTexturesDrawLikeTheirWhiteRgbaTwin) {
    auto alpha = std::make_shared<Texture>(37, 23, "", TextureFormat::Alpha8);
    auto packed = std::make_shared<Texture>(37, 23, "", TextureFormat::Alpha8);
    auto rgba = std::make_shared<Texture>(37, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            // A slanted band with empty columns on both sides of most rows, and one empty row.
            const bool band = std::abs(x - y * 3 / 2 - 2) < 9 && y != 11;
            const auto a = static_cast<std::uint8_t>((x * 37 + y * 11) % 256 * ((x + y) % 5 != 0) * band);
            alpha->SetPixel32(x, y, {0, 0, 0, a});
            packed->SetPixel32(x, y, {0, 0, 0, a});
            rgba->SetPixel32(x, y, a ? Color32{255, 255, 255, a} : Color32{});
        }
    packed->Pack();
    struct Case {
        const char* name;
        Color32 colors[4];
        Vector2 corners[4];
    };
    const Color32 tint{200, 90, 30, 180};
    const std::vector<Case> cases = {
        {"white",
         {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
         {{3, 4}, {60, 4}, {60, 50}, {3, 50}}},
        {"tinted", {tint, tint, tint, tint}, {{3, 4}, {60, 4}, {60, 50}, {3, 50}}},
        {"at its own scale, as text",
         {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
         {{3, 4}, {40, 4}, {40, 27}, {3, 27}}},
        {"tinted at its own scale", {tint, tint, tint, tint}, {{20, 30}, {57, 30}, {57, 53}, {20, 53}}},
        {"vertex colours",
         {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, tint},
         {{3, 4}, {60, 4}, {60, 50}, {3, 50}}},
        {"rotated past the edges", {tint, tint, tint, tint}, {{-10, 20}, {30, -15}, {75, 25}, {35, 70}}},
    };
    for (const Case& c : cases) {
        std::vector<Color32> frames[3];
        int i = 0;
        for (const auto& t : {alpha, packed, rgba}) {
            SoftwareRenderer r;
            r.Begin(64, 64, Color(0.2f, 0.4f, 0.6f));
            DrawVertex v[4];
            const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k = 0; k < 4; ++k) v[k] = {c.corners[k], uv[k], c.colors[k]};
            DrawList list;
            list.AddFan(t, v, 4);
            r.Draw(list, nullptr);
            frames[i++] = r.pixels();
        }
        EXPECT_TRUE(frames[0] == frames[2]) << c.name;
        EXPECT_TRUE(frames[1] == frames[2]) << c.name << ", packed";
    }
}

TEST(SoftwareRendererTest, VertexColoursBlendAcrossATriangleAndTextGoesToTheCallback) {
    SoftwareRenderer r;
    r.Begin(100, 10, Color::black());
    DrawList list;
    const DrawVertex fan[4] = {{{0, 0}, {0, 0}, {0, 0, 0, 255}},
                               {{100, 0}, {0, 0}, {255, 0, 0, 255}},
                               {{100, 10}, {0, 0}, {255, 0, 0, 255}},
                               {{0, 10}, {0, 0}, {0, 0, 0, 255}}};
    list.AddFan(nullptr, fan, 4);
    DrawText text;
    text.text = "Grüße";
    list.AddText(text);
    std::string seen;
    r.Draw(list, [&](const DrawText& t) { seen = std::string(t.text); });
    EXPECT_EQ(seen, "Grüße");
    EXPECT_NEAR(r.PixelAt(50, 5).r, 128, 2);
    EXPECT_LT(r.PixelAt(5, 5).r, r.PixelAt(95, 5).r);
}

// The fast ways of drawing (vector kernels, rows of a plain copy taken from the row above) give exactly the
// pixels of the portable kernels drawing every row, for the kinds of command a game frame holds: a magnified
// backdrop over the whole frame, a see-through picture stretched over part of it, pictures at their own
// scale, shrunk, mirrored and turned, flat colours of every kind of alpha, and tinted pictures and masks.
TEST(SoftwareRendererTest, FastPathsDrawThePixelsOfThePortableOnes) {
    auto picture = [](int w, int h, bool opaque) {
        auto t = std::make_shared<Texture>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->SetPixel32(x, y,
                              {static_cast<std::uint8_t>(x * 9 + y), static_cast<std::uint8_t>(y * 7),
                               static_cast<std::uint8_t>(x * y),
                               static_cast<std::uint8_t>(opaque ? 255 : (x * 31 + y * 17) % 256)});
        return t;
    };
    auto mask = std::make_shared<Texture>(40, 30, "", TextureFormat::Alpha8);
    for (int y = 0; y < 30; ++y)
        for (int x = 8; x < 30; ++x)
            mask->SetPixel32(x, y, {0, 0, 0, static_cast<std::uint8_t>((x * 40 + y) % 256)});
    auto packed = std::make_shared<Texture>(*mask);
    packed->Pack();
    const auto backdrop = picture(13, 18, true), liquid = picture(19, 57, false),
               icon = picture(32, 32, false);
    constexpr float W = 54, H = 96;
    const Color32 white{255, 255, 255, 255};
    struct Quad {
        std::shared_ptr<Texture> texture;
        Vector2 corners[4];
        Vector2 uv[4];
        Color32 color;
    };
    const Vector2 plain[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, mirrored[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    auto rect = [&](std::shared_ptr<Texture> t, Rect r, Color32 c, const Vector2(&uv)[4]) {
        return Quad{
            t,
            {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
            {uv[0], uv[1], uv[2], uv[3]},
            c};
    };
    struct Case {
        const char* name;
        std::vector<Quad> quads;
    };
    const std::vector<Case> cases = {
        {"magnified backdrop past the frame", {rect(backdrop, {-15, -6, 78, 108}, white, plain)}},
        {"magnified backdrop inside the frame", {rect(backdrop, {3.3f, 2.7f, 40.1f, 77.7f}, white, plain)}},
        {"backdrop mirrored", {rect(backdrop, {-2, -2, 58, 100}, white, mirrored)}},
        {"backdrop shrunk", {rect(picture(200, 300, true), {1, 1, 50, 90}, white, plain)}},
        {"see-through picture stretched over a backdrop",
         {rect(backdrop, {-15, -6, 78, 108}, white, plain), rect(liquid, {6, -6, 36, 108}, white, plain)}},
        {"pictures at their own scale",
         {rect(backdrop, {0, 0, W, H}, white, plain), rect(icon, {5, 40, 32, 32}, white, plain),
          rect(icon, {20.5f, 10.5f, 32, 32}, white, mirrored)}},
        {"flat colours of every kind",
         {rect(backdrop, {0, 0, W, H}, white, plain), rect(nullptr, {0, 0, W, H}, {0, 0, 0, 140}, plain),
          rect(nullptr, {3, 5, 40, 9}, {20, 25, 48, 255}, plain),
          rect(nullptr, {1, 30, 50, 20}, {250, 5, 5, 1}, plain)}},
        {"tinted pictures and a tinted mask",
         {rect(backdrop, {0, 0, W, H}, white, plain),
          rect(liquid, {2, 2, 50, 60}, {255, 128, 40, 200}, plain),
          rect(mask, {-4, 20, 64, 48}, {250, 230, 158, 255}, plain),
          rect(mask, {0, 50, 40, 30}, white, plain)}},
        {"masks at their own scale, as text",
         {rect(backdrop, {0, 0, W, H}, white, plain), rect(mask, {5, 5, 40, 30}, white, plain),
          rect(mask, {10.5f, 40, 40, 30}, {30, 200, 90, 170}, plain),
          rect(packed, {2, 60, 40, 30}, white, plain)}},
        {"turned",
         {Quad{backdrop,
               {{-20, 10}, {50, -30}, {90, 80}, {10, 120}},
               {plain[0], plain[1], plain[2], plain[3]},
               white},
          Quad{liquid,
               {{10, 10}, {40, 5}, {45, 60}, {15, 70}},
               {plain[0], plain[1], plain[2], plain[3]},
               white}}},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (const Quad& q : c.quads) list.AddQuad(q.texture, q.corners, q.uv, q.color);
        SoftwareRenderer slow;
        slow.UseKernels(SoftwareRendererRows::At(SoftwareRendererRows::Level::Portable), false);
        slow.Begin(static_cast<int>(W), static_cast<int>(H), Color(0.1f, 0.3f, 0.5f));
        slow.Draw(list, nullptr);
        for (SoftwareRendererRows::Level level : SoftwareRendererRows::Available()) {
            SoftwareRenderer fast;
            fast.UseKernels(SoftwareRendererRows::At(level), true);
            fast.Begin(static_cast<int>(W), static_cast<int>(H), Color(0.1f, 0.3f, 0.5f));
            fast.Draw(list, nullptr);
            EXPECT_TRUE(fast.pixels() == slow.pixels()) << c.name << ", level " << static_cast<int>(level);
        }
    }
}

}  // namespace
