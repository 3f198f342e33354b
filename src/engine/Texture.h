#pragma once
// A picture kept on the CPU: what is drawn and what collision tests read. Either 8-bit RGBA texels, or one
// byte of coverage per texel (a white picture whose alpha is that byte: line masks, a quarter of the size),
// which can be packed to the covered columns of each row. Texel (0, 0) is the bottom-left corner, rows go up.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

enum class TextureFormat {
    Rgba32,  // straight-alpha colour
    Alpha8,  // coverage only: reads as white with that alpha (fully transparent black where it is 0)
};

class Texture {
  public:
    Texture(int width, int height, std::string name = "", TextureFormat format = TextureFormat::Rgba32);
    // A texture another thread is still drawing: its size, name and format are known now, its texels come
    // with Fulfil. Every access to them waits until `ready` is set (and rethrows what the drawing threw), so
    // the texture can be handed out, and held by sprites and components, before it is finished.
    static std::shared_ptr<Texture> Pending(int width, int height, std::string name, TextureFormat format,
                                            std::shared_future<void> ready);
    // For the drawing thread of a pending texture, before it sets `ready`: takes the texels of `drawn`,
    // which must have the same size and format.
    void Fulfil(Texture&& drawn);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    TextureFormat format() const { return format_; }

    // Out-of-range texels read as fully transparent black. An Alpha8 texture keeps only the alpha it is set.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    void Fill(Color32 c);

    // Raw RGBA texels, bottom row first (empty for an Alpha8 texture). Call MarkChanged() after writing
    // through data().
    const std::vector<Color32>& texels() const {
        AwaitTexels();
        return texels_;
    }
    std::vector<Color32>& data() {
        AwaitTexels();
        return texels_;
    }
    // Raw coverage of an Alpha8 texture, bottom row first (empty for RGBA, and while packed). MarkChanged()
    // after writing. Writing (alphaData(), SetPixel32, Fill) unpacks a packed texture first.
    const std::vector<std::uint8_t>& alphas() const {
        AwaitTexels();
        return alphas_;
    }
    std::vector<std::uint8_t>& alphaData() {
        AwaitTexels();
        Unpack();
        return alphas_;
    }
    void MarkChanged() {
        AwaitTexels();
        ++version_;
    }
    // Keeps an Alpha8 texture as the covered columns of each row only (see CoveredRows): a line mask is
    // mostly empty, so this holds a tenth of its bytes. Reads give the same texels; nothing happens to RGBA.
    void Pack();
    bool packed() const {
        AwaitTexels();
        return packed_;
    }
    // An Alpha8 texture's coverage at a texel inside the texture, packed or not.
    std::uint8_t Coverage(int x, int y) const {
        AwaitTexels();
        if (!packed_)
            return alphas_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
        const CoveredColumns& c = coveredRows_[static_cast<size_t>(y)];
        return x >= c.first && x < c.end
                   ? packedRows_[rowAt_[static_cast<size_t>(y)] + static_cast<size_t>(x)]
                   : 0;
    }
    // Row y of an Alpha8 texture indexed by column: valid for the columns CoveredRows() gives that row.
    const std::uint8_t* CoverageRow(int y) const {
        AwaitTexels();
        return packed_ ? packedRows_.data() + rowAt_[static_cast<size_t>(y)]
                       : alphas_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    }
    // For each row of an Alpha8 texture, the columns [first, end) outside which its coverage is 0 (first ==
    // end for an empty row), so that a renderer can skip the empty rest; worked out again after a change.
    // Empty for RGBA. Not for use from several threads at once.
    struct CoveredColumns {
        int first = 0, end = 0;
    };
    const std::vector<CoveredColumns>& CoveredRows() const;
    // True when every texel is fully opaque (worked out again after a change; same caveat).
    bool IsOpaque() const;
    // Grows on every change, so a renderer knows when its uploaded copy is stale.
    std::uint64_t version() const {
        AwaitTexels();
        return version_;
    }

  private:
    struct NoTexels {};
    Texture(int width, int height, std::string name, TextureFormat format, NoTexels);
    void AwaitTexels() const {
        if (pending_.valid()) pending_.get();
    }

    int width_, height_;
    std::string name_;
    TextureFormat format_;
    std::vector<Color32> texels_;
    std::vector<std::uint8_t> alphas_;
    // Packed: each row's covered bytes; column x of row y is packedRows_[rowAt_[y] + x]. The store begins
    // with `width_` unused bytes, so that rowAt_[y] (the row's start less its first column) is never
    // negative.
    bool packed_ = false;
    std::vector<std::uint8_t> packedRows_;
    std::vector<size_t> rowAt_;
    void Unpack();
    std::uint64_t version_ = 1;
    std::shared_future<void> pending_;  // set only for a pending texture, and never changed after
    mutable std::vector<CoveredColumns> coveredRows_;
    mutable std::uint64_t coveredRowsVersion_ = 0;
    mutable bool opaque_ = false;
    mutable std::uint64_t opaqueVersion_ = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

// A sprite: a rectangle of a texture (in texels, from the bottom-left), a pivot in texels from the
// rectangle's bottom-left corner, and how many texels make one world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit = 100;
    std::string name;

    // A sprite over the whole texture; pivot given as a fraction of its size (0.5, 0.5: the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          Vector2 pivotFraction = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // Half the size in world units at scale 1 (what the engine calls the bounds' extents).
    Vector2 extents() const {
        return {rect.width / pixelsPerUnit * 0.5f, rect.height / pixelsPerUnit * 0.5f};
    }
};
