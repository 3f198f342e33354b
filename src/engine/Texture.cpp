#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Color32 Color32::From(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Texture::Texture(int width, int height, std::string name, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)), format_(format) {
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (format_ == TextureFormat::Alpha8)
        alphas_.resize(count);
    else
        texels_.resize(count);
}

Texture::Texture(int width, int height, std::string name, TextureFormat format, NoTexels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)), format_(format) {}

std::shared_ptr<Texture> Texture::Pending(int width, int height, std::string name, TextureFormat format,
                                          std::shared_future<void> ready) {
    std::shared_ptr<Texture> t(new Texture(width, height, std::move(name), format, NoTexels{}));
    t->pending_ = std::move(ready);
    return t;
}

void Texture::Fulfil(Texture&& drawn) {
    if (drawn.width_ != width_ || drawn.height_ != height_ || drawn.format_ != format_)
        throw std::logic_error("Texture::Fulfil: the drawn texture " + drawn.name_ +
                               " differs in size or format");
    texels_ = std::move(drawn.texels_);
    alphas_ = std::move(drawn.alphas_);
}

Color32 Texture::GetPixel32(int x, int y) const {
    AwaitTexels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    if (format_ == TextureFormat::Alpha8) {
        const std::uint8_t a = alphas_[i];
        return a ? Color32{255, 255, 255, a} : Color32{};
    }
    return texels_[i];
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    AwaitTexels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    if (format_ == TextureFormat::Alpha8)
        alphas_[i] = c.a;
    else
        texels_[i] = c;
    ++version_;
}

void Texture::Fill(Color32 c) {
    AwaitTexels();
    if (format_ == TextureFormat::Alpha8)
        std::fill(alphas_.begin(), alphas_.end(), c.a);
    else
        std::fill(texels_.begin(), texels_.end(), c);
    ++version_;
}

const std::vector<Texture::CoveredColumns>& Texture::CoveredRows() const {
    AwaitTexels();
    if (format_ != TextureFormat::Alpha8 || coveredRowsVersion_ == version_) return coveredRows_;
    coveredRows_.assign(static_cast<size_t>(height_), {});
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = alphas_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        int first = 0, end = width_;
        while (first < width_ && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        coveredRows_[static_cast<size_t>(y)] = {first, end};
    }
    coveredRowsVersion_ = version_;
    return coveredRows_;
}

bool Texture::IsOpaque() const {
    AwaitTexels();
    if (opaqueVersion_ != version_) {
        opaque_ = format_ == TextureFormat::Alpha8
                      ? std::all_of(alphas_.begin(), alphas_.end(), [](std::uint8_t a) { return a == 255; })
                      : std::all_of(texels_.begin(), texels_.end(), [](Color32 c) { return c.a == 255; });
        opaqueVersion_ = version_;
    }
    return opaque_;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivotFraction, float ppu) {
    auto s = std::make_shared<Sprite>();
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    s->rect = {0, 0, w, h};
    s->pivot = {w * pivotFraction.x, h * pivotFraction.y};
    s->pixelsPerUnit = ppu;
    s->name = texture->name();
    s->texture = std::move(texture);
    return s;
}
