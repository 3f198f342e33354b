/*
 * Compares the pixel row kernels of every level that Available lists with the portable ones, byte
 * for byte. Two tests give both versions the same generated rows: one over many lengths, alphas
 * and stretches, the other for a step so large that its multiples leave 32 bits. The last test
 * ties the portable kernels to the blend and sampling formulas written out here, which makes them
 * a sound reference for the others. Inputs come from fixed arithmetic, so a failure repeats
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SoftwareRendererRows.h"

namespace {

using SoftwareRendererRows::Kernels;
using SoftwareRendererRows::Level;

// Labels failures with the level. The switch has no default, so a compiler that warns about
// unhandled enumerators points here when a level is added; the final return covers values outside
// the enumeration.
const char* Name(Level level) {
    switch (level) {
        case Level::Portable:
            return "portable";
        case Level::Sse2:
            return "sse2";
        case Level::Avx2:
            return "avx2";
    }
    return "?";
}

// Opaque pixels and texels that run through every alpha, in groups that are all transparent, all opaque and
// mixed, so the vector versions' shortcuts and their general steps are both taken.
std::vector<Color32> Pixels(int count, int seed) {
    std::vector<Color32> p(static_cast<size_t>(count));
    // The casts keep the low eight bits, so the channels wrap around: with seed 0, red at i = 7 is
    // 259 - 256 = 3.
    for (int i = 0; i < count; ++i)
        p[static_cast<size_t>(i)] = {static_cast<std::uint8_t>(i * 37 + seed),
                                     static_cast<std::uint8_t>(i * 11 + 3 * seed),
                                     static_cast<std::uint8_t>(255 - i * 5 - seed), 255};
    return p;
}

std::vector<Color32> Texels(int count) {
    std::vector<Color32> t(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Groups of eight match the eight 32-bit pixels of a 256-bit register. The pattern repeats
        // every 32 texels: eight transparent, eight opaque, sixteen mixed. For example, i = 16 is
        // in group 2 and gets alpha (464 + 2) % 256 = 210.
        const int group = i / 8;
        const std::uint8_t a = group % 4 == 0   ? 0
                               : group % 4 == 1 ? 255
                                                : static_cast<std::uint8_t>((i * 29 + group) % 256);
        t[static_cast<size_t>(i)] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13 + 5),
                                     static_cast<std::uint8_t>(255 - i), a};
    }
    return t;
}

// Every version gives the portable version's bytes, for rows of every length up to a few groups (so every
// remainder), every alpha and every way a row is stretched.
TEST(SoftwareRendererRowsTest, EveryVersionGivesThePortableBytes) {
    const Kernels& portable = SoftwareRendererRows::At(Level::Portable);
    const std::vector<Color32> texels = Texels(2048);
    struct Stretch {
        const char* name;
        // Start and step in fixed point with 16 fraction bits: 65536 is one texel. A step of 34952
        // moves about 0.533 texels a pixel, which magnifies 1.875 times; a negative step walks the
        // row backwards.
        std::int32_t u, du;
        // The limit handed to the kernels: with 20, texels 0 to 19 may be read, even though the
        // vector behind them is longer.
        int available;  // texels in the row
    };
    const int all = static_cast<int>(texels.size());
    const std::vector<Stretch> stretches = {
        {"own scale", 5 << 16, 65536, all},
        {"own scale, half a texel in", (5 << 16) + 32768, 65536, all},
        {"magnified six times", 1234, 65536 / 6, all},
        {"magnified 1.875 times", 77777, 34952, all},
        // 41 pixels end on texel 19, the row's last: the groups near its end may not read past it.
        {"magnified up to the row's last texel", (19 << 16) - 40 * (65536 / 6), 65536 / 6, 20},
        {"shrunk", 3 << 16, 65536 * 3 + 12345, all},
        {"mirrored", (700 << 16) + 999, -(65536 * 2 / 3), all},
    };
    for (Level level : SoftwareRendererRows::Available()) {
        SCOPED_TRACE(Name(level));
        const Kernels& k = SoftwareRendererRows::At(level);
        // Starts at the empty row and ends at 41, five groups of eight and one pixel over.
        for (int count = 0; count <= 41; ++count) {
            SCOPED_TRACE(testing::Message() << count << " pixels");
            // Offsets 0 and 256 begin in a transparent group. Offset 1000 is group 125, and 125 %
            // 4 = 1, so that row begins opaque.
            for (int offset : {0, 256, 1000}) {
                // got is copied from want before either kernel runs, so both blend onto the same
                // pixels.
                auto want = Pixels(count, offset), got = want;
                portable.blendTexels(want.data(), texels.data() + offset, count);
                k.blendTexels(got.data(), texels.data() + offset, count);
                EXPECT_EQ(got, want) << "blendTexels from texel " << offset;
            }
            // Row lengths divisible by five try all 256 alphas; the others take steps of 17, which
            // still hit both ends, as 15 * 17 = 255.
            for (int a = 0; a < 256; a += count % 5 == 0 ? 1 : 17) {
                const Color32 color{200, 17, 99, static_cast<std::uint8_t>(a)};
                auto want = Pixels(count, a), got = want;
                portable.blendColor(want.data(), color, count);
                k.blendColor(got.data(), color, count);
                EXPECT_EQ(got, want) << "blendColor alpha " << a;
            }
            // Two opaque colours and one of alpha 101, so that coverage is also combined with a
            // colour that is translucent itself.
            for (const Color32 color :
                 {Color32{255, 255, 255, 255}, Color32{250, 230, 158, 255}, Color32{20, 90, 200, 101}}) {
                std::vector<std::uint8_t> coverage(static_cast<size_t>(count));
                // Every third group of eight has no coverage at all and the rest varies, so whole
                // groups that draw nothing occur next to mixed ones.
                for (int i = 0; i < count; ++i)
                    coverage[static_cast<size_t>(i)] =
                        i / 8 % 3 == 0 ? 0 : static_cast<std::uint8_t>(i * 53 % 256);
                auto want = Pixels(count, 4), got = want;
                portable.blendCoverage(want.data(), coverage.data(), color, count);
                k.blendCoverage(got.data(), coverage.data(), color, count);
                EXPECT_EQ(got, want) << "blendCoverage alpha " << int(color.a);
            }
            {
                const auto in = Pixels(count, 9);
                std::vector<std::uint32_t> want(in.size()), got(in.size());
                portable.toXrgb(want.data(), in.data(), count);
                k.toXrgb(got.data(), in.data(), count);
                EXPECT_EQ(got, want) << "toXrgb";
            }
            for (const Stretch& s : stretches) {
                auto want = Pixels(count, 1), got = want;
                portable.copyStretched(want.data(), texels.data(), s.available, s.u, s.du, count);
                k.copyStretched(got.data(), texels.data(), s.available, s.u, s.du, count);
                EXPECT_EQ(got, want) << "copyStretched " << s.name;
                // The comma operator finishes the left assignment first, so got receives the fresh
                // pixels and nothing of the copy test carries over.
                want = Pixels(count, 2), got = want;
                portable.blendStretched(want.data(), texels.data(), s.available, s.u, s.du, count);
                k.blendStretched(got.data(), texels.data(), s.available, s.u, s.du, count);
                EXPECT_EQ(got, want) << "blendStretched " << s.name;
            }
        }
    }
}

// A short row of a picture shrunk very far: eight of its steps do not fit in 32 bits, which must not matter.
TEST(SoftwareRendererRowsTest, AShortRowOfAPictureShrunkFarIsDrawn) {
    const std::vector<Color32> wide = Texels(20000);
    const std::int32_t du = 600000000;  // about 9,155 texels a pixel
    // Three pixels are as many as the row can feed: the third reads texel 18310, and a fourth
    // would land near 27465, past the 20000 available.
    std::vector<Color32> want = Pixels(3, 5);
    SoftwareRendererRows::At(Level::Portable).copyStretched(want.data(), wide.data(), 20000, 5, du, 3);
    for (Level level : SoftwareRendererRows::Available()) {
        // The declarators are initialised in order, so all three rows start from the same pixels.
        std::vector<Color32> copied = Pixels(3, 5), blended = copied, blendWant = copied;
        SoftwareRendererRows::At(level).copyStretched(copied.data(), wide.data(), 20000, 5, du, 3);
        EXPECT_EQ(copied, want) << Name(level);
        SoftwareRendererRows::At(Level::Portable)
            .blendStretched(blendWant.data(), wide.data(), 20000, 5, du, 3);
        SoftwareRendererRows::At(level).blendStretched(blended.data(), wide.data(), 20000, 5, du, 3);
        EXPECT_EQ(blended, blendWant) << Name(level);
    }
    // Ties the reference itself to the formula, so the versions cannot merely agree on a wrong
    // texel. 5 + 2 * 600000000 still fits in 32 bits, while eight steps, 4800000000, do not.
    EXPECT_EQ(want[2], wide[(5 + 2 * du) >> 16]);
}

// The portable version is the formula itself: each channel D(t·a + d·(255 − a)), D(v) = (v + 1 + v / 256)
// / 256, alpha 255, a transparent texel leaving the pixel; and the stretched rows pick texel (u + i·du)
// >> 16.
TEST(SoftwareRendererRowsTest, ThePortableVersionIsTheFormula) {
    const Kernels& k = SoftwareRendererRows::At(Level::Portable);
    // Divides by 255 using shifts only. For the largest input, 255 * 255 = 65025, it gives (65025
    // + 1 + 254) >> 8 = 255, so an opaque texel keeps its exact value.
    auto div255 = [](int v) { return static_cast<std::uint8_t>((v + 1 + (v >> 8)) >> 8); };
    const Color32 d{10, 200, 128, 255};
    for (int a = 0; a < 256; ++a) {
        const Color32 t{250, 3, 77, static_cast<std::uint8_t>(a)};
        Color32 out = d;
        k.blendTexels(&out, &t, 1);
        // At alpha 128, red is 250 * 128 + 10 * 127 = 33270, and (33270 + 1 + 129) >> 8 = 130.
        const Color32 want =
            a == 0 ? d
                   : Color32{div255(t.r * a + d.r * (255 - a)), div255(t.g * a + d.g * (255 - a)),
                             div255(t.b * a + d.b * (255 - a)), 255};
        EXPECT_EQ(out, want) << "alpha " << a;
        Color32 flat = d;
        k.blendColor(&flat, t, 1);
        EXPECT_EQ(flat, want) << "colour of alpha " << a;
        Color32 covered = d;
        const std::uint8_t coverage = static_cast<std::uint8_t>(a);
        // An opaque colour under coverage a must blend like a texel of alpha a, so one expected
        // value serves all three kernels.
        k.blendCoverage(&covered, &coverage, {250, 3, 77, 255}, 1);
        EXPECT_EQ(covered, want) << "coverage " << a;
    }
    std::uint32_t word = 0;
    const Color32 pixel{0x12, 0x34, 0x56, 0x78};
    k.toXrgb(&word, &pixel, 1);
    // The top byte is set to FF whatever the alpha was, here 0x78, and red, green and blue follow
    // from high to low.
    EXPECT_EQ(word, 0xFF123456u);
    const std::vector<Color32> row = Texels(16);
    std::vector<Color32> out(6);
    // The start, 171072, is 2.61 texels and each step adds 0.458: 3.07, 3.53, 3.98, 4.44, 4.90.
    // The fraction is cut off, not rounded, so 3.98 still picks texel 3.
    k.copyStretched(out.data(), row.data(), 16, (2 << 16) + 40000, 30000, 6);  // texels 2, 3, 3, 3, 4, 4
    const int picked[6] = {2, 3, 3, 3, 4, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[static_cast<size_t>(i)], row[static_cast<size_t>(picked[i])]) << i;
}

}  // namespace
