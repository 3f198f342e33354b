#pragma once
// What a renderer draws with beyond its sprite: a colour multiplied into the picture and named float
// properties. Renderers share a material until one asks for its own (Renderer::material()).
// The drawing reads "_OffsX" and "_OffsY": texture offsets in fractions of the sprite, wrapping around,
// so a material can scroll a picture (a flowing liquid).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

class Material {
  public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
    // Not clamped: the drawing limits each channel to 0..1.
    Color color = Color::white();

    bool HasProperty(std::string_view property) const;
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetColor(Color c) { color = c; }

  private:
    std::vector<std::pair<std::string, float>> floats_;
};
