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

void CopyStretchedPortable(Color32* out, const Color32* texels, std::int32_t u, std::int32_t du, int count) {
    for (int i = 0; i < count; ++i, u += du) out[i] = texels[u >> 16];
}

// Texels of a row gather into a small buffer first, then blend as a row; a row at the picture's own scale
// is blended straight from it.
constexpr int GATHER = 64;

template <void (*BlendRow)(Color32*, const Color32*, int)>
void BlendStretchedBy(Color32* out, const Color32* texels, std::int32_t u, std::int32_t du, int count) {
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

__attribute__((target("avx2"))) void BlendTexelsAvx2(Color32* out, const Color32* src, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i alpha = _mm256_and_si256(s, alphaBytes);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBytes)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);
            continue;
        }
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        // Unpacking and packing both work within each 16-byte half, so the pixels come back in order.
        const __m256i lo = BlendLanesAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = BlendLanesAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        const __m256i blended = _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaBytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(blended, d, clear));
    }
    // Leaving the 32-byte registers clean before the 16-byte code: else every later instruction on them
    // waits on the upper halves (the compiler does not clear them before a tail call).
    _mm256_zeroupper();
    BlendTexelsSse2(out + i, src + i, count - i);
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

__attribute__((target("avx2"))) void CopyStretchedAvx2(Color32* out, const Color32* texels, std::int32_t u,
                                                       std::int32_t du, int count) {
    if (du == 65536) {
        std::copy_n(texels + (u >> 16), count, out);
        return;
    }
    const auto* base = reinterpret_cast<const int*>(texels);
    __m256i at = StartAvx2(u, du);
    const __m256i step = _mm256_set1_epi32(du * 8);
    int i = 0;
    // The last group's indices are formed only where they lie inside the row (the sum may not wrap).
    for (; i + 8 <= count; i += 8, at = _mm256_add_epi32(at, step))
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_i32gather_epi32(base, _mm256_srai_epi32(at, 16), 4));
    _mm256_zeroupper();
    CopyStretchedPortable(out + i, texels, u + i * du, du, count - i);
}

__attribute__((target("avx2"))) void BlendStretchedAvx2(Color32* out, const Color32* texels, std::int32_t u,
                                                        std::int32_t du, int count) {
    if (du == 65536) {
        BlendTexelsAvx2(out, texels + (u >> 16), count);
        return;
    }
    const auto* base = reinterpret_cast<const int*>(texels);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i at = StartAvx2(u, du);
    const __m256i step = _mm256_set1_epi32(du * 8);
    int i = 0;
    for (; i + 8 <= count; i += 8, at = _mm256_add_epi32(at, step)) {
        const __m256i s = _mm256_i32gather_epi32(base, _mm256_srai_epi32(at, 16), 4);
        const __m256i alpha = _mm256_and_si256(s, alphaBytes);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBytes)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);
            continue;
        }
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i lo = BlendLanesAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = BlendLanesAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        const __m256i blended = _mm256_or_si256(_mm256_packus_epi16(lo, hi), alphaBytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(blended, d, clear));
    }
    _mm256_zeroupper();
    BlendStretchedBy<BlendTexelsSse2>(out + i, texels, u + i * du, du, count - i);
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

const Kernels PORTABLE{BlendTexelsPortable, BlendColorPortable, CopyStretchedPortable,
                       BlendStretchedBy<BlendTexelsPortable>};
#if defined(HOLDLINE_X86)
const Kernels SSE2{BlendTexelsSse2, BlendColorSse2, CopyStretchedPortable, BlendStretchedBy<BlendTexelsSse2>};
const Kernels AVX2{BlendTexelsAvx2, BlendColorAvx2, CopyStretchedAvx2, BlendStretchedAvx2};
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
