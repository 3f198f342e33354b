#include "engine/SoftwareRendererRows.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#define HOLDLINE_X86 1
#include <immintrin.h>
#endif

namespace SoftwareRendererRows {
namespace {

void BlendTexelsPortable(Color32* out, const Color32* src, int count) {
    for (int i = 0; i < count; ++i) {
        const Color32 t = src[i];
        if (t.a) Blend(out[i], t.r, t.g, t.b, t.a);
    }
}

void BlendColorPortable(Color32* out, Color32 color, int count) {
    if (color.a == 0) return;
    for (int i = 0; i < count; ++i) Blend(out[i], color.r, color.g, color.b, color.a);
}

void CopyStretchedPortable(Color32* out, const Color32* texels, int, std::int32_t u, std::int32_t du,
                           int count) {
    for (int i = 0; i < count; ++i, u += du) out[i] = texels[u >> 16];
}

void ToXrgbPortable(std::uint32_t* out, const Color32* in, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = 0xFF000000u | (static_cast<std::uint32_t>(in[i].r) << 16) |
                 (static_cast<std::uint32_t>(in[i].g) << 8) | in[i].b;
}

// Texels of a row gather into a small buffer first, then blend as a row; a row at the picture's own scale
// is blended straight from it.
constexpr int GATHER = 64;

template <void (*BlendRow)(Color32*, const Color32*, int)>
void BlendStretchedBy(Color32* out, const Color32* texels, int, std::int32_t u, std::int32_t du, int count) {
    if (du == 65536) {
        BlendRow(out, texels + (u >> 16), count);
        return;
    }
    Color32 buffer[GATHER];
    for (int first = 0; first < count; first += GATHER) {
        const int n = std::min(GATHER, count - first);
        for (int i = 0; i < n; ++i, u += du) buffer[i] = texels[u >> 16];
        BlendRow(out + first, buffer, n);
    }
}

// Coverage bytes as texels of the colour, gathered into a small buffer and blended as a row.
template <void (*BlendRow)(Color32*, const Color32*, int)>
void BlendCoverageBy(Color32* out, const std::uint8_t* coverage, Color32 color, int count) {
    Color32 buffer[GATHER];
    for (int first = 0; first < count; first += GATHER) {
        const int n = std::min(GATHER, count - first);
        for (int i = 0; i < n; ++i) {
            const std::uint32_t t = coverage[first + i];
            buffer[i] = {color.r, color.g, color.b,
                         static_cast<std::uint8_t>(color.a == 255 ? t : Div255(t * color.a))};
        }
        BlendRow(out + first, buffer, n);
    }
}

#if defined(HOLDLINE_X86)

// The vector versions do Div255's integer steps on 16-bit lanes (a product of two bytes and Div255's sum
// fit in 16 bits), so every lane gives the portable result bit for bit. A group of texels that are all
// transparent leaves its pixels alone, and a group that is all opaque is stored as it is: the blend would
// give exactly that.

__attribute__((target("sse2"))) void BlendTexelsSse2(Color32* out, const Color32* src, int count) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i x =
            _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a)));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaBytes);
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes));
        if (opaque == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
            continue;
        }
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i blended = _mm_or_si128(_mm_packus_epi16(lo, hi), alphaBytes);
        const __m128i result = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
    }
    BlendTexelsPortable(out + i, src + i, count - i);
}

// One colour: its products with the alpha are the same for every pixel, so only the pixel's share is
// multiplied.
__attribute__((target("sse2"))) void BlendColorSse2(Color32* out, Color32 color, int count) {
    if (color.a == 0) return;
    const std::uint32_t a = color.a, k = 255 - a;
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i keep = _mm_set1_epi16(static_cast<short>(k));
    // Per pixel lane: r·a, g·a, b·a, and 255·a for alpha, which with 255·k makes 255 again.
    const __m128i own = _mm_set_epi16(static_cast<short>(255 * a), static_cast<short>(color.b * a),
                                      static_cast<short>(color.g * a), static_cast<short>(color.r * a),
                                      static_cast<short>(255 * a), static_cast<short>(color.b * a),
                                      static_cast<short>(color.g * a), static_cast<short>(color.r * a));
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto half = [&](__m128i d16) {
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, keep), own);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = half(_mm_unpacklo_epi8(d, zero)), hi = half(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_packus_epi16(lo, hi), alphaBytes));
    }
    BlendColorPortable(out + i, color, count - i);
}

// Div255 on each 16-bit lane.
__attribute__((target("avx2"))) inline __m256i Div255Avx2(__m256i x) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Texels and pixels widened to 16-bit lanes: each channel t·a + d·(255 − a), divided.
__attribute__((target("avx2"))) inline __m256i BlendLanesAvx2(__m256i s16, __m256i d16) {
    const __m256i a =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return Div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, keep)));
}

__attribute__((target("sse2"))) void ToXrgbSse2(std::uint32_t* out, const Color32* in, int count) {
    const __m128i redBlue = _mm_set1_epi32(0x00FF00FF), green = _mm_set1_epi32(0x0000FF00);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i rb = _mm_and_si128(v, redBlue);
        const __m128i swapped =
            _mm_and_si128(_mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16)), redBlue);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_or_si128(swapped, _mm_and_si128(v, green)), alpha));
    }
    ToXrgbPortable(out + i, in + i, count - i);
}

__attribute__((target("avx2"))) void ToXrgbAvx2(std::uint32_t* out, const Color32* in, int count) {
    // Bytes R, G, B, A of each pixel become B, G, R, A; A is then set.
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3,
                                           6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_or_si256(_mm256_shuffle_epi8(v, order), alpha));
    }
    _mm256_zeroupper();
    ToXrgbSse2(out + i, in + i, count - i);
}

// Eight texels blended over the eight pixels at `out`.
__attribute__((target("avx2"))) inline void BlendGroupAvx2(Color32* out, __m256i s) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i alpha = _mm256_and_si256(s, alphaBytes);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBytes)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), s);
        return;
    }
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    if (_mm256_movemask_epi8(clear) == -1) return;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
    // Unpacking and packing both work within each 16-byte half, so the pixels come back in order.
    const __m256i lo = BlendLanesAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = BlendLanesAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    const __m256i blended = _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaBytes);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_blendv_epi8(blended, d, clear));
}

__attribute__((target("avx2"))) void BlendTexelsAvx2(Color32* out, const Color32* src, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8)
        BlendGroupAvx2(out + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    // Leaving the 32-byte registers clean before the 16-byte code: else every later instruction on them
    // waits on the upper halves (the compiler does not clear them before a tail call).
    _mm256_zeroupper();
    BlendTexelsSse2(out + i, src + i, count - i);
}

// Eight coverage bytes as texels of the colour (r, g, b in `rgb`), each with alpha D(t·a); a is 255 for
// plain coverage, whose alpha is then t itself.
__attribute__((target("avx2"))) inline __m256i CoverageTexelsAvx2(const std::uint8_t* coverage, __m256i rgb,
                                                                  std::uint32_t a) {
    __m128i t = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage)));
    if (a != 255) {
        const __m128i x = _mm_mullo_epi16(t, _mm_set1_epi16(static_cast<short>(a)));
        t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    }
    return _mm256_or_si256(_mm256_slli_epi32(_mm256_cvtepu16_epi32(t), 24), rgb);
}

__attribute__((target("avx2"))) void BlendCoverageAvx2(Color32* out, const std::uint8_t* coverage,
                                                       Color32 color, int count) {
    const __m256i rgb = _mm256_set1_epi32(static_cast<int>(
        color.r | (static_cast<std::uint32_t>(color.g) << 8) | (static_cast<std::uint32_t>(color.b) << 16)));
    int i = 0;
    for (; i + 8 <= count; i += 8) BlendGroupAvx2(out + i, CoverageTexelsAvx2(coverage + i, rgb, color.a));
    _mm256_zeroupper();
    BlendCoverageBy<BlendTexelsSse2>(out + i, coverage + i, color, count - i);
}

__attribute__((target("avx2"))) void BlendColorAvx2(Color32* out, Color32 color, int count) {
    if (color.a == 0) return;
    const std::uint32_t a = color.a, k = 255 - a;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(k));
    const __m256i own = _mm256_set1_epi64x(static_cast<long long>(
        (static_cast<std::uint64_t>(255 * a) << 48) | (static_cast<std::uint64_t>(color.b * a) << 32) |
        (static_cast<std::uint64_t>(color.g * a) << 16) | static_cast<std::uint64_t>(color.r * a)));
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i lo =
            Div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), own));
        const __m256i hi =
            Div255Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), own));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaBytes));
    }
    _mm256_zeroupper();
    BlendColorSse2(out + i, color, count - i);
}

// Eight texel indices (u + i·du) >> 16 for i = 0 ... 7, and the step to the next eight.
__attribute__((target("avx2"))) inline __m256i StartAvx2(std::int32_t u, std::int32_t du) {
    return _mm256_add_epi32(
        _mm256_set1_epi32(u),
        _mm256_mullo_epi32(_mm256_set1_epi32(du), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
}

// Eight steps of du, wrapping as the lanes do: a short row of a picture shrunk very far may have a du whose
// eightfold does not fit in 32 bits, and then no whole group of eight is formed anyway.
__attribute__((target("avx2"))) inline __m256i StepAvx2(std::int32_t du) {
    return _mm256_slli_epi32(_mm256_set1_epi32(du), 3);
}

// The eight texels of pixels i ... i + 7, whose first index is `first` and whose indices are `at`. Magnified
// (0 <= du < 1 texel), the eight lie among the eight texels from the first one, so they are loaded at once
// and put in place; otherwise each is fetched on its own.
__attribute__((target("avx2"))) inline __m256i TexelsAvx2(const Color32* texels, int available, int first,
                                                          __m256i at, bool magnified) {
    const __m256i index = _mm256_srai_epi32(at, 16);
    if (magnified && first + 8 <= available)
        return _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first)),
            _mm256_sub_epi32(index, _mm256_set1_epi32(first)));
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), index, 4);
}

__attribute__((target("avx2"))) void CopyStretchedAvx2(Color32* out, const Color32* texels, int available,
                                                       std::int32_t u, std::int32_t du, int count) {
    if (du == 65536) {
        std::copy_n(texels + (u >> 16), count, out);
        return;
    }
    const bool magnified = du >= 0 && du < 65536;
    __m256i at = StartAvx2(u, du);
    const __m256i step = StepAvx2(du);
    int i = 0;
    // Only whole groups inside the row are formed (the positions past its end may not fit in 32 bits).
    for (; i + 8 <= count; i += 8, at = _mm256_add_epi32(at, step))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            TexelsAvx2(texels, available, (u + i * du) >> 16, at, magnified));
    _mm256_zeroupper();
    CopyStretchedPortable(out + i, texels, available, u + i * du, du, count - i);
}

__attribute__((target("avx2"))) void BlendStretchedAvx2(Color32* out, const Color32* texels, int available,
                                                        std::int32_t u, std::int32_t du, int count) {
    if (du == 65536) {
        BlendTexelsAvx2(out, texels + (u >> 16), count);
        return;
    }
    const bool magnified = du >= 0 && du < 65536;
    __m256i at = StartAvx2(u, du);
    const __m256i step = StepAvx2(du);
    int i = 0;
    for (; i + 8 <= count; i += 8, at = _mm256_add_epi32(at, step)) {
        BlendGroupAvx2(out + i, TexelsAvx2(texels, available, (u + i * du) >> 16, at, magnified));
    }
    _mm256_zeroupper();
    BlendStretchedBy<BlendTexelsSse2>(out + i, texels, available, u + i * du, du, count - i);
}

bool Has(Level level) {
    switch (level) {
        case Level::Portable:
            return true;
        case Level::Sse2:
            return __builtin_cpu_supports("sse2");
        case Level::Avx2:
            return __builtin_cpu_supports("avx2");
    }
    return false;
}

#else

bool Has(Level level) { return level == Level::Portable; }

#endif

const Kernels PORTABLE{BlendTexelsPortable,
                       BlendColorPortable,
                       CopyStretchedPortable,
                       BlendStretchedBy<BlendTexelsPortable>,
                       BlendCoverageBy<BlendTexelsPortable>,
                       ToXrgbPortable};
#if defined(HOLDLINE_X86)
const Kernels SSE2{BlendTexelsSse2,
                   BlendColorSse2,
                   CopyStretchedPortable,
                   BlendStretchedBy<BlendTexelsSse2>,
                   BlendCoverageBy<BlendTexelsSse2>,
                   ToXrgbSse2};
const Kernels AVX2{BlendTexelsAvx2,    BlendColorAvx2,    CopyStretchedAvx2,
                   BlendStretchedAvx2, BlendCoverageAvx2, ToXrgbAvx2};
#endif

}  // namespace

std::vector<Level> Available() {
    std::vector<Level> out;
    for (Level level : {Level::Portable, Level::Sse2, Level::Avx2})
        if (Has(level)) out.push_back(level);
    return out;
}

const Kernels& At(Level level) {
#if defined(HOLDLINE_X86)
    if (level == Level::Avx2 && Has(level)) return AVX2;
    if (level != Level::Portable && Has(Level::Sse2)) return SSE2;
#else
    (void)level;
#endif
    return PORTABLE;
}

const Kernels& Best() {
    static const Kernels& best = At(Available().back());
    return best;
}

}  // namespace SoftwareRendererRows
