#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

Color32 Color32::From(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      name_(std::move(name)),
      texels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return texels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    texels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
    ++version_;
}

void Texture::Fill(Color32 c) {
    std::fill(texels_.begin(), texels_.end(), c);
    ++version_;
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
