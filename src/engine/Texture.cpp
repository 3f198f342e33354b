/*
 * Stores texels either as full colours or as single alpha bytes, and works out covered columns and
 * opacity only on demand, remembering the version each answer belongs to. Edits raise version_,
 * which makes those answers stale. Alpha textures can be packed down to their covered bytes;
 * writers unpack them first. A pending texture has its size from the start and receives its texels
 * through Fulfil, so the accessors call AwaitTexels before they look at any.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

// Clamping first keeps the product within a byte; rounding makes 0.5 come out as 128.
Color32 Color32::From(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Negative sizes become 0. Only the array belonging to the format is sized; the other stays empty.
Texture::Texture(int width, int height, std::string name, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)), format_(format) {
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (format_ == TextureFormat::Alpha8)
        alphas_.resize(count);
    else
        texels_.resize(count);
}

// Size and format are set while both arrays stay empty until Fulfil.
Texture::Texture(int width, int height, std::string name, TextureFormat format, NoTexels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)), format_(format) {}

std::shared_ptr<Texture> Texture::Pending(int width, int height, std::string name, TextureFormat format,
                                          std::shared_future<void> ready) {
    std::shared_ptr<Texture> t(new Texture(width, height, std::move(name), format, NoTexels{}));
    t->pending_ = std::move(ready);
    return t;
}

// The check precedes every move, so a mismatch throws with both textures unchanged. Size and
// format must agree because users of the pending texture could already read them.
void Texture::Fulfil(Texture&& drawn) {
    if (drawn.width_ != width_ || drawn.height_ != height_ || drawn.format_ != format_)
        throw std::logic_error("Texture::Fulfil: the drawn texture " + drawn.name_ +
                               " differs in size or format");
    texels_ = std::move(drawn.texels_);
    alphas_ = std::move(drawn.alphas_);
    packed_ = drawn.packed_;
    packedRows_ = std::move(drawn.packedRows_);
    rowAt_ = std::move(drawn.rowAt_);
    // What was worked out about the drawn texels holds for them here too.
    version_ = drawn.version_;
    coveredRows_ = std::move(drawn.coveredRows_);
    coveredRowsVersion_ = drawn.coveredRowsVersion_;
    opaque_ = drawn.opaque_;
    opaqueVersion_ = drawn.opaqueVersion_;
}

Color32 Texture::GetPixel32(int x, int y) const {
    AwaitTexels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    // Goes through Coverage because alphas_ is empty while the texture is packed. Alpha 0 reads as
    // a default Color32 rather than as transparent white.
    if (format_ == TextureFormat::Alpha8) {
        const std::uint8_t a = Coverage(x, y);
        return a ? Color32{255, 255, 255, a} : Color32{};
    }
    return texels_[i];
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    AwaitTexels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The write below needs the full array. Coming after the bounds check, a write outside neither
    // unpacks nor raises the version.
    Unpack();
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    if (format_ == TextureFormat::Alpha8)
        alphas_[i] = c.a;
    else
        texels_[i] = c;
    ++version_;
}

void Texture::Fill(Color32 c) {
    AwaitTexels();
    Unpack();
    if (format_ == TextureFormat::Alpha8)
        std::fill(alphas_.begin(), alphas_.end(), c.a);
    else
        std::fill(texels_.begin(), texels_.end(), c);
    ++version_;
}

void Texture::Pack() {
    if (format_ != TextureFormat::Alpha8 || packed_) return;
    // Brings the row ranges up to date while alphas_ still exists; once packed_ is set,
    // CoveredRows returns them without looking at texels.
    CoveredRows();
    size_t covered = 0;
    for (const CoveredColumns& c : coveredRows_) covered += static_cast<size_t>(c.end - c.first);
    // The first width_ bytes stay zero and belong to no row's covered range.
    packedRows_.assign(static_cast<size_t>(width_) + covered, 0);
    rowAt_.resize(static_cast<size_t>(height_));
    size_t at = static_cast<size_t>(width_);
    for (int y = 0; y < height_; ++y) {
        const CoveredColumns& c = coveredRows_[static_cast<size_t>(y)];
        const std::uint8_t* row = alphas_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        std::copy(row + c.first, row + c.end, packedRows_.begin() + static_cast<std::ptrdiff_t>(at));
        // Chosen so that column x lies at rowAt_ + x. With width 8 and a first row covered in
        // columns 3 to 5, its bytes land at 8 to 10 and rowAt_ is 5. An empty row has first =
        // width_, and the leading bytes keep the subtraction from going below zero even then.
        rowAt_[static_cast<size_t>(y)] = at - static_cast<size_t>(c.first);
        at += static_cast<size_t>(c.end - c.first);
    }
    // Swapping with a temporary frees the memory, which clear() would keep.
    std::vector<std::uint8_t>().swap(alphas_);
    packed_ = true;  // the texels read the same: version, covered rows and opacity stay valid
}

// Relies on coveredRows_ still being the ranges Pack used. The assign supplies the zeros outside
// them, and the packed arrays are released only after every row is copied.
void Texture::Unpack() {
    if (!packed_) return;
    alphas_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    for (int y = 0; y < height_; ++y) {
        const CoveredColumns& c = coveredRows_[static_cast<size_t>(y)];
        const std::uint8_t* row = CoverageRow(y);
        std::copy(row + c.first, row + c.end,
                  alphas_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * width_ + c.first));
    }
    std::vector<std::uint8_t>().swap(packedRows_);
    std::vector<size_t>().swap(rowAt_);
    packed_ = false;
}

// An Rgba32 texture gets an empty list, not one entry per row. For Alpha8 each entry is a
// half-open range, and an empty row yields {width_, width_}.
const std::vector<Texture::CoveredColumns>& Texture::CoveredRows() const {
    AwaitTexels();
    if (format_ != TextureFormat::Alpha8 || packed_ || coveredRowsVersion_ == version_) return coveredRows_;
    coveredRows_.assign(static_cast<size_t>(height_), {});
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = alphas_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        // Eight empty texels at a time, then the last few one by one: a line mask's row is mostly empty.
        auto empty8 = [row](int at) {
            std::uint64_t word;
            // memcpy reads the eight bytes at any alignment.
            std::memcpy(&word, row + at, sizeof word);
            return word == 0;
        };
        // With width 20 and texels set at 9 and 10, first jumps to 8 and steps to 9, while end
        // jumps to 12 and steps to 11, giving {9, 11}. Keeping end at or above first stops the
        // backward scan on empty rows.
        int first = 0, end = width_;
        while (first + 8 <= width_ && empty8(first)) first += 8;
        while (first < width_ && row[first] == 0) ++first;
        while (end - 8 >= first && empty8(end - 8)) end -= 8;
        while (end > first && row[end - 1] == 0) --end;
        coveredRows_[static_cast<size_t>(y)] = {first, end};
    }
    coveredRowsVersion_ = version_;
    return coveredRows_;
}

// When packed, each row must be covered from edge to edge, and the zero bytes at the front are
// skipped because they would spoil the answer. A texture without texels counts as opaque, since
// all_of over nothing is true.
bool Texture::IsOpaque() const {
    AwaitTexels();
    if (opaqueVersion_ != version_) {
        auto full = [](std::uint8_t a) { return a == 255; };
        if (format_ == TextureFormat::Rgba32)
            opaque_ = std::all_of(texels_.begin(), texels_.end(), [](Color32 c) { return c.a == 255; });
        else if (!packed_)
            opaque_ = std::all_of(alphas_.begin(), alphas_.end(), full);
        else
            opaque_ = std::all_of(coveredRows_.begin(), coveredRows_.end(),
                                  [this](CoveredColumns c) { return c.first == 0 && c.end == width_; }) &&
                      std::all_of(packedRows_.begin() + width_, packedRows_.end(), full);
        opaqueVersion_ = version_;
    }
    return opaque_;
}

// Covers the whole texture, which must not be null. The pivot fraction becomes texels: (0.5, 0) on
// 64 x 32 gives (32, 0).
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivotFraction, float ppu) {
    auto s = std::make_shared<Sprite>();
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    s->rect = {0, 0, w, h};
    s->pivot = {w * pivotFraction.x, h * pivotFraction.y};
    s->pixelsPerUnit = ppu;
    s->name = texture->name();
    // Moved last, because the size and name are read from it above.
    s->texture = std::move(texture);
    return s;
}
