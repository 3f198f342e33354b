#include "engine/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Debug.h"

namespace {

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

std::uint32_t Crc(const std::uint8_t* data, size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Adler-32 of the zlib stream, added to piece by piece: a, the sum of the bytes plus 1, and b, the sum of the
// a's, both modulo 65521.
struct Adler32 {
    std::uint32_t a = 1, b = 0;
    std::uint32_t value() const { return (b << 16) | a; }
    void Add(const std::uint8_t* data, size_t size);
};

void Adler32::Add(const std::uint8_t* data, size_t size) {
    while (size > 0) {
        // 5552 bytes is the most that can be summed before the 32-bit sums must be reduced.
        size_t n = std::min<size_t>(size, 5552);
        size -= n;
#if defined(__SSE2__)
        // Sixteen bytes at a time: a grows by their sum, and b by 16 a (a as it was before them) plus each
        // byte weighted by how many of the sixteen sums it is in (16 for the first, 1 for the last).
        const size_t chunks = n / 16;
        if (chunks > 0) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
            const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
            __m128i sums = zero, weighted = zero, before = zero;
            for (size_t k = 0; k < chunks; ++k, data += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
                before = _mm_add_epi32(before, sums);
                sums = _mm_add_epi32(sums, _mm_sad_epu8(v, zero));
                weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
                weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
            }
            auto total = [](__m128i v) {
                std::uint32_t lanes[4];
                _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), v);
                return static_cast<std::uint64_t>(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
            };
            const std::uint64_t bytes = total(sums);
            const std::uint64_t b64 =
                b + 16 * (static_cast<std::uint64_t>(a) * chunks + total(before)) + total(weighted);
            a = static_cast<std::uint32_t>((a + bytes) % 65521);
            b = static_cast<std::uint32_t>(b64 % 65521);
            n -= chunks * 16;
        }
#endif
        for (size_t i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        data += n;
        a %= 65521;
        b %= 65521;
    }
}

// Bits go out least significant first; Huffman codes are stored already reversed.
class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void Put(std::uint32_t bits, int count) {
        acc_ |= static_cast<std::uint64_t>(bits) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    void Flush() {
        if (used_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_));
        acc_ = 0;
        used_ = 0;
    }

  private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int used_ = 0;
};

std::uint32_t Reverse(std::uint32_t code, int bits) {
    std::uint32_t r = 0;
    for (int i = 0; i < bits; ++i, code >>= 1) r = (r << 1) | (code & 1);
    return r;
}

struct Code {
    std::uint32_t bits;  // reversed
    int length;
};

// The fixed literal/length codes of deflate, made once.
const std::array<Code, 288>& FixedCodes() {
    static const std::array<Code, 288> codes = [] {
        std::array<Code, 288> c{};
        for (std::uint32_t s = 0; s < 288; ++s) {
            if (s < 144)
                c[s] = {Reverse(0x30 + s, 8), 8};
            else if (s < 256)
                c[s] = {Reverse(0x190 + (s - 144), 9), 9};
            else if (s < 280)
                c[s] = {Reverse(s - 256, 7), 7};
            else
                c[s] = {Reverse(0xC0 + (s - 280), 8), 8};
        }
        return c;
    }();
    return codes;
}

constexpr int LENGTH_BASE[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LENGTH_EXTRA[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int DIST_BASE[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int DIST_EXTRA[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int MAX_MATCH = 258, MIN_MATCH = 3, MAX_DISTANCE = 32768;

// The distance code of d (1 ... 32768): the last whose base is not above d. Codes come two to each power of
// two from distance 5 on, so the highest bit of d - 1 and the one below it give the code.
int DistanceCode(int d) {
    if (d <= 4) return d - 1;
    const int high = 31 - __builtin_clz(static_cast<unsigned>(d - 1));
    return 2 * high + (((d - 1) >> (high - 1)) & 1);
}

// How many bytes from a equal those from b, up to limit: sixteen at a time where the processor has 16-byte
// vectors, then eight (the first differing byte of two little-endian words is the lowest set byte of their
// difference), then one.
size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, size_t limit) {
    size_t l = 0;
#if defined(__SSE2__)
    // Sixteen at a time first: the first differing byte is the lowest clear bit of the equality mask.
    for (; l + 16 <= limit; l += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + l));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + l));
        const unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
        if (differ) return l + static_cast<size_t>(__builtin_ctz(differ));
    }
#endif
    while (l + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + l, 8);
        std::memcpy(&y, b + l, 8);
        if (x != y) return l + static_cast<size_t>(__builtin_ctzll(x ^ y) / 8);
        l += 8;
    }
    while (l < limit && a[l] == b[l]) ++l;
    return l;
}

// One final block with the fixed codes. At each byte the longest match among a few fixed distances is taken
// (greedily), else the byte itself. The stream comes in pieces: Parse codes every position before `until`,
// reading the bytes from a window that starts at stream position `first` and must hold everything a match
// there may compare (the candidates' distance back, MAX_MATCH ahead or to the stream's end).
class Deflater {
  public:
    Deflater(size_t size, int rowBytes, std::vector<std::uint8_t>& out)
        : w_(out), n_(size), candidates_{1, 4, rowBytes} {
        w_.Put(1, 1);  // the final block
        w_.Put(1, 2);  // fixed codes
    }

    void Parse(const std::uint8_t* window, size_t first, size_t until) {
        const std::array<Code, 288>& codes = FixedCodes();
        while (p_ < until) {
            const std::uint8_t* at = window + (p_ - first);
            int bestLength = 0, bestDistance = 0;
            const size_t limit = std::min<size_t>(MAX_MATCH, n_ - p_);
            for (int d : candidates_) {
                if (d > MAX_DISTANCE || static_cast<size_t>(d) > p_) continue;
                const size_t l = MatchLength(at, at - d, limit);
                if (static_cast<int>(l) > bestLength) {
                    bestLength = static_cast<int>(l);
                    bestDistance = d;
                    // No later candidate can be longer, and only a longer one would be taken.
                    if (l == limit) break;
                }
            }
            if (bestLength < MIN_MATCH) {
                const Code c = codes[*at];
                w_.Put(c.bits, c.length);
                ++p_;
                continue;
            }
            int li = 28;
            while (LENGTH_BASE[li] > bestLength) --li;
            const Code lc = codes[257 + li];
            w_.Put(lc.bits, lc.length);
            if (LENGTH_EXTRA[li])
                w_.Put(static_cast<std::uint32_t>(bestLength - LENGTH_BASE[li]), LENGTH_EXTRA[li]);
            const int di = DistanceCode(bestDistance);
            w_.Put(Reverse(static_cast<std::uint32_t>(di), 5), 5);
            if (DIST_EXTRA[di])
                w_.Put(static_cast<std::uint32_t>(bestDistance - DIST_BASE[di]), DIST_EXTRA[di]);
            p_ += static_cast<size_t>(bestLength);
        }
    }

    void Finish() {
        const Code end = FixedCodes()[256];
        w_.Put(end.bits, end.length);
        w_.Flush();
    }

  private:
    BitWriter w_;
    size_t n_, p_ = 0;
    int candidates_[3];
};

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, Crc(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(const Color32* pixels, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const size_t stride = static_cast<size_t>(width) * 4, rowBytes = stride + 1;
    const size_t filteredSize = rowBytes * static_cast<size_t>(height);
    // Each row: its filter type, then the bytes. The first row is stored as it is ("None"), every other
    // one as its difference from the row above ("Up"). The rows are filtered a block at a time into a small
    // window, with the row before the block (a match reaches back one row at most) and enough rows after it
    // for the longest match, so the whole filtered picture is never held at once.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels);
    auto filter = [&](int y, std::uint8_t* row) {
        const std::uint8_t* in = bytes + static_cast<size_t>(y) * stride;
        if (y == 0) {
            row[0] = 0;
            std::memcpy(row + 1, in, stride);
            return;
        }
        row[0] = 2;
        const std::uint8_t* above = in - stride;
        for (size_t i = 0; i < stride; ++i) row[1 + i] = static_cast<std::uint8_t>(in[i] - above[i]);
    };
    const int block = static_cast<int>(std::max<size_t>(1, (64u << 10) / rowBytes));
    const int ahead = static_cast<int>((MAX_MATCH + rowBytes - 1) / rowBytes);
    std::vector<std::uint8_t> window(static_cast<size_t>(1 + block + ahead) * rowBytes);
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    zlib.reserve(filteredSize / 4 + 64);
    Deflater deflater(filteredSize, static_cast<int>(rowBytes), zlib);
    Adler32 adler;
    for (int y0 = 0; y0 < height; y0 += block) {
        const int y1 = std::min(height, y0 + block), from = std::max(0, y0 - 1),
                  to = std::min(height, y1 + ahead);
        for (int y = from; y < to; ++y) filter(y, &window[static_cast<size_t>(y - from) * rowBytes]);
        const std::uint8_t* own = &window[static_cast<size_t>(y0 - from) * rowBytes];
        adler.Add(own, static_cast<size_t>(y1 - y0) * rowBytes);
        deflater.Parse(window.data(), static_cast<size_t>(from) * rowBytes,
                       static_cast<size_t>(y1) * rowBytes);
    }
    deflater.Finish();
    PutBigEndian(zlib, adler.value());

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const std::filesystem::path& path, const Color32* pixels, int width, int height) {
    const std::vector<std::uint8_t> png = Encode(pixels, width, height);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) Debug::LogError("Could not write the picture " + path.string());
    return ok;
}
