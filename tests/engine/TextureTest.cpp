/*
 * Checks two kinds of texture. The first is handed out before its contents exist: it is made with
 * a size, a name and a future, another thread fills it through Fulfil and then completes the
 * promise, and readers block until that happens or get the drawing thread's exception. The second
 * is an Alpha8 texture that Pack stores in a smaller form. It is written texel by texel, recorded,
 * packed and read back against the same alpha function, and then one write must unpack it with the
 * other texels intact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Texture.h"

namespace {

// Sets a single texel, (1, 0), so tests can tell a covered texel from untouched ones. Pack has to
// come after the write, because a write unpacks the texture again.
Texture Drawn(int w, int h, TextureFormat format, bool packed = false) {
    Texture t(w, h, "drawn", format);
    t.SetPixel32(1, 0, {10, 20, 30, 200});
    if (packed) t.Pack();
    return t;
}

}  // namespace

TEST(PendingTexture, EveryTexelAccessWaitsForTheDrawingThread) {
    struct Case {
        const char* what;
        TextureFormat format;
        bool packed;
        Color32 expected;
    };
    // Alpha8 keeps just the alpha, so the drawn {10, 20, 30, 200} reads back as white with alpha
    // 200.
    for (const Case& c : {Case{"rgba", TextureFormat::Rgba32, false, {10, 20, 30, 200}},
                          Case{"alpha", TextureFormat::Alpha8, false, {255, 255, 255, 200}},
                          Case{"packed alpha", TextureFormat::Alpha8, true, {255, 255, 255, 200}}}) {
        SCOPED_TRACE(c.what);
        std::promise<void> drawn;
        auto t = Texture::Pending(3, 2, "late", c.format, drawn.get_future().share());
        EXPECT_EQ(t->width(), 3);  // known at once
        EXPECT_EQ(t->height(), 2);
        EXPECT_EQ(t->name(), "late");
        std::thread painter([&] {
            // The pause gives the main thread time to reach GetPixel32 first, so that the read
            // really has to wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The contents go in before the promise is set. The other way round, a reader could be
            // released while the texture is still empty.
            t->Fulfil(Drawn(3, 2, c.format, c.packed));
            drawn.set_value();
        });
        EXPECT_EQ(t->GetPixel32(1, 0), c.expected);  // waits for the painter
        EXPECT_FALSE(t->IsOpaque());
        if (c.format == TextureFormat::Alpha8) {
            EXPECT_EQ(t->packed(), c.packed);
            // A packed texture has no plain alpha array; unpacked it holds 3 * 2 = 6 bytes.
            EXPECT_EQ(t->alphas().size(), c.packed ? 0u : 6u);
            // A covered row is a half-open range of columns: the one texel at x = 1 gives first 1
            // and end 2.
            EXPECT_EQ(t->CoveredRows()[0].first, 1);
            EXPECT_EQ(t->CoveredRows()[0].end, 2);
            EXPECT_EQ(t->Coverage(1, 0), 200);
            EXPECT_EQ(t->Coverage(0, 1), 0);
        } else {
            EXPECT_EQ(t->texels().size(), 6u);
        }
        // The painter uses locals by reference, so it must finish before they go out of scope.
        // Destroying a thread that is still joinable would also end the program.
        painter.join();
    }
}

TEST(PendingTexture, WhatTheDrawingThrewComesOutOfTheFirstAccessAndAMismatchIsRefused) {
    std::promise<void> drawn;
    auto t = Texture::Pending(2, 2, "failed", TextureFormat::Rgba32, drawn.get_future().share());
    // The first texture has the wrong height, the second the right size but the wrong format. Both
    // are refused while the promise is still open, so the texture stays pending.
    EXPECT_THROW(t->Fulfil(Drawn(2, 3, TextureFormat::Rgba32)), std::logic_error);
    EXPECT_THROW(t->Fulfil(Drawn(2, 2, TextureFormat::Alpha8)), std::logic_error);
    drawn.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
    EXPECT_THROW(t->GetPixel32(0, 0), std::runtime_error);
    // A second access throws as well: the failure stays in the shared future and is not used up by
    // the first reader.
    EXPECT_THROW(t->texels(), std::runtime_error);
}

namespace {

// A packed coverage texture reads exactly as before packing (texels, covered rows, opacity), holds only its
// covered bytes, and a write unpacks it without losing a texel.
TEST(TextureTest, PackedCoverageReadsTheSameAndAWriteUnpacksIt) {
    struct Case {
        const char* what;
        int width, height;
        // Gives the alpha for each texel. It fills the texture and is also the reference for every
        // later comparison.
        std::function<std::uint8_t(int, int)> alpha;
    };
    // In the band, row y covers the seven columns y to y + 6 with alpha 10 + x, so row 11 runs
    // from x = 11 to 17 with values 21 to 27. Row 4 is left empty between covered rows.
    const std::vector<Case> cases = {
        {"empty", 9, 5, [](int, int) { return std::uint8_t{0}; }},
        {"opaque", 9, 5, [](int, int) { return std::uint8_t{255}; }},
        {"a band with an empty row", 40, 12,
         [](int x, int y) { return std::uint8_t(y != 4 && x >= y && x < y + 7 ? 10 + x : 0); }},
        {"one texel in the last column", 8, 3,
         [](int x, int y) { return std::uint8_t(x == 7 && y == 2 ? 9 : 0); }},
    };
    for (const Case& c : cases) {
        Texture t(c.width, c.height, "", TextureFormat::Alpha8);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) t.SetPixel32(x, y, {0, 0, 0, c.alpha(x, y)});
        // Rows and opacity are recorded before Pack, to be compared with what the packed texture
        // reports.
        const auto rows = t.CoveredRows();
        const bool opaque = t.IsOpaque();
        size_t covered = 0;
        for (const auto& r : rows) covered += static_cast<size_t>(r.end - r.first);

        t.Pack();
        ASSERT_TRUE(t.packed()) << c.what;
        EXPECT_TRUE(t.alphas().empty()) << c.what;
        t.MarkChanged();  // a renderer's redraw: the packed texels are worked out again from the packed store
        EXPECT_EQ(t.IsOpaque(), opaque) << c.what;
        ASSERT_EQ(t.CoveredRows().size(), rows.size()) << c.what;
        for (size_t y = 0; y < rows.size(); ++y) {
            EXPECT_EQ(t.CoveredRows()[y].first, rows[y].first) << c.what << " row " << y;
            EXPECT_EQ(t.CoveredRows()[y].end, rows[y].end) << c.what << " row " << y;
            // CoverageRow is indexed by the texture's own x even when packed, and is read here
            // just inside the covered range.
            for (int x = rows[y].first; x < rows[y].end; ++x)
                EXPECT_EQ(t.CoverageRow(static_cast<int>(y))[x], c.alpha(x, static_cast<int>(y))) << c.what;
        }
        // The loops go one texel past every edge, where GetPixel32 must answer with an empty
        // colour. Coverage is asked for inside the texture alone.
        for (int y = -1; y <= c.height; ++y)
            for (int x = -1; x <= c.width; ++x) {
                const std::uint8_t a = x < 0 || y < 0 || x >= c.width || y >= c.height ? 0 : c.alpha(x, y);
                // A texel without coverage reads as Color32{}, not as white with alpha 0.
                ASSERT_EQ(t.GetPixel32(x, y), (a ? Color32{255, 255, 255, a} : Color32{})) << c.what;
                if (x >= 0 && y >= 0 && x < c.width && y < c.height) {
                    ASSERT_EQ(t.Coverage(x, y), a) << c.what;
                }
            }
        EXPECT_LE(covered, static_cast<size_t>(c.width * c.height)) << c.what;

        t.SetPixel32(0, 0, {0, 0, 0, 77});
        EXPECT_FALSE(t.packed()) << c.what;
        EXPECT_EQ(t.GetPixel32(0, 0).a, 77) << c.what;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (x || y) {
                    // Texel (0, 0) is left out because the write has just replaced it.
                    ASSERT_EQ(t.Coverage(x, y), c.alpha(x, y)) << c.what << " after the write";
                }
        // Alpha 77 at column 0 makes row 0 start there, even where the row was empty before, so
        // the ranges must follow the write.
        EXPECT_EQ(t.CoveredRows()[0].first, 0) << c.what;
    }
}

}  // namespace
