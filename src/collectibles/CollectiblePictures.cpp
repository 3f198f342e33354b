/*
 * Paints the collectibles' pictures on square textures and hands them out as sprites of a fixed
 * world size. Each sprite function passes a painting lambda to Later, which gives it to the
 * picture worker, and SpriteOf wraps the resulting texture at once. The lambdas capture by value,
 * because they may run after the function that made them has returned. Nothing is cached here:
 * each call starts a new picture, so a caller who wants to share one must keep the sprite.
 */
#include "collectibles/CollectiblePictures.h"

#include <vector>

#include "engine/PictureWorker.h"
#include "engine/Raster.h"
#include "progression/PowerUpIcons.h"

namespace {

constexpr int SIZE = 96;  // texels of each picture, square
constexpr float C = SIZE / 2.0f;

// Filled fully transparent first, so that texels no shape covers stay see-through around the
// picture.
std::shared_ptr<Texture> Blank(const char* name) {
    auto texture = std::make_shared<Texture>(SIZE, SIZE, name);
    texture->Fill({0, 0, 0, 0});
    return texture;
}

// A picture that `draw` paints on a blank texture, drawn on the picture worker while the caller goes on.
template <class Draw>
std::shared_ptr<Texture> Later(const char* name, Draw draw) {
    // Only the pointer `name` is captured, so the text must outlive the job; the callers here pass
    // string literals.
    return PictureWorker::Later(SIZE, SIZE, name, TextureFormat::Rgba32, [name, draw] {
        auto texture = Blank(name);
        draw(texture);
        return texture;
    });
}

// The last argument is texels per world unit, which makes the picture worldSize wide whatever SIZE
// is: a coin of 0.56 gets 96 / 0.56, about 171 texels per unit. The pivot is the centre.
std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture, float worldSize) {
    return Sprite::Create(std::move(texture), {0.5f, 0.5f}, SIZE / worldSize);
}

struct CoinColors {
    Color face, rim, mark;
};

CoinColors ColorsOf(CollectiblePictures::Coin kind) {
    switch (kind) {
        case CollectiblePictures::Coin::SILVER:
            return {Color::FromBytes(214, 220, 232), Color::FromBytes(128, 138, 160),
                    Color::FromBytes(160, 170, 190)};
        case CollectiblePictures::Coin::BRONZE:
            return {Color::FromBytes(222, 146, 84), Color::FromBytes(150, 86, 40),
                    Color::FromBytes(176, 106, 56)};
        case CollectiblePictures::Coin::GOLD:
            // Gold leaves the switch for the return below it, so the function has a result on
            // every path.
            break;
    }
    return {Color::FromBytes(0xFF, 0xC2, 0x1A), Color::FromBytes(0xC9, 0x8A, 0x00),
            Color::FromBytes(0xE0, 0xA0, 0x10)};
}

}  // namespace

std::shared_ptr<Sprite> CollectiblePictures::CoinSprite(Coin kind) {
    const CoinColors colors = ColorsOf(kind);
    return SpriteOf(Later("Coin",
                          [=](const std::shared_ptr<Texture>& t) {
                              // Later shapes cover earlier ones. The rim disc has radius 46 and
                              // the face 37, which leaves a ring of 9 texels.
                              Raster::FillCircle(*t, {C, C}, C - 2, colors.rim);
                              Raster::FillCircle(*t, {C, C}, C - 11, colors.face);
                              // An embossed bar across the face and one highlight towards the top left.
                              Raster::FillRoundedRect(*t, {C - 6, C - 20, 12, 40}, 6, colors.mark);
                              // Texture y grows upwards, so the centre (31, 65) lies up and to the
                              // left of the middle (48, 48).
                              Raster::FillCircle(*t, {C - 17, C + 17}, 7, Color(1, 1, 1, 0.7f));
                          }),
                    COIN_SIZE);
}

std::shared_ptr<Sprite> CollectiblePictures::GemSprite() {
    const Color face = Color::FromBytes(0xE0, 0x4C, 0xF0), facet = Color::FromBytes(0x9A, 0x2B, 0xB0);
    return SpriteOf(
        Later("Gem",
              [=](const std::shared_ptr<Texture>& t) {
                  // A cut stone seen from the side: a flat crown above a pointed pavilion.
                  const std::vector<Vector2> outline = {
                      {C, 6}, {SIZE - 6, C + 10}, {SIZE - 24, SIZE - 14}, {24, SIZE - 14}, {6, C + 10}};
                  // The whole stone is painted in the dark facet colour first; the lighter crown
                  // and pavilion are smaller and leave it showing as an edge. The crown ends at y
                  // = 58 and the pavilion starts at y = 56, so a dark line of 2 texels remains
                  // between them.
                  Raster::FillPolygon(*t, outline, facet);
                  const std::vector<Vector2> crown = {
                      {14, C + 10}, {28, SIZE - 20}, {SIZE - 28, SIZE - 20}, {SIZE - 14, C + 10}};
                  Raster::FillPolygon(*t, crown, face);
                  const std::vector<Vector2> pavilion = {{C, 14}, {SIZE - 22, C + 8}, {22, C + 8}};
                  Raster::FillPolygon(*t, pavilion, face);
                  // A slanted strip from y = 62 to 72, inside the crown's 58 to 76, so it has to
                  // be painted after the crown.
                  const std::vector<Vector2> shine = {
                      {30, C + 14}, {38, SIZE - 24}, {48, SIZE - 24}, {40, C + 14}};
                  Raster::FillPolygon(*t, shine, Color(1, 1, 1, 0.75f));
              }),
        GEM_SIZE);
}

std::shared_ptr<Sprite> CollectiblePictures::PowerUpSprite(PowerUpKind kind) {
    // The column's icon on a white rim with a soft dark edge, so that it reads on the pale line.
    // The icon is asked for here and read on the worker, which has drawn it by then (it was asked first).
    std::shared_ptr<Sprite> icon = PowerUpIcons::Icon(kind);
    return SpriteOf(Later("PowerUp",
                          [icon](const std::shared_ptr<Texture>& t) {
                              // The captured sprite pointer keeps this texture alive until the
                              // worker has finished with it.
                              const Texture& source = *icon->texture;
                              // Three nested discs: the dark edge has radius 47, the white one 44
                              // and the icon 39, so 5 texels of white stay visible around the
                              // icon.
                              Raster::FillCircle(*t, {C, C}, C - 1, Color(0.1f, 0.12f, 0.25f, 0.55f));
                              Raster::FillCircle(*t, {C, C}, C - 4, Color::white());
                              const float inner = C - 9;
                              // The width serves for both axes, so the icon is taken to be square.
                              const int n = source.width();
                              // The loop runs over the target's texels and looks up the nearest
                              // icon texel for each, so scaling leaves no holes whatever the
                              // icon's size.
                              for (int y = 0; y < SIZE; ++y)
                                  for (int x = 0; x < SIZE; ++x) {
                                      // Half a texel is added to measure from texel centres; u and
                                      // v run from -1 to 1 across the icon's disc. At x = 48, u is
                                      // 0.5 / 39, about 0.013, and an icon 96 wide gives sx = 48.
                                      const float u = (x + 0.5f - C) / inner, v = (y + 0.5f - C) / inner;
                                      // Outside the disc the rim painted above stays as it is.
                                      if (u * u + v * v > 1.0f) continue;
                                      const int sx = static_cast<int>((u * 0.5f + 0.5f) * n),
                                                sy = static_cast<int>((v * 0.5f + 0.5f) * n);
                                      // A u or v of exactly 1 would map to n, one past the last
                                      // texel, so the indexes are checked before the read.
                                      if (sx < 0 || sy < 0 || sx >= n || sy >= n) continue;
                                      const Color32 s = source.GetPixel32(sx, sy);
                                      if (s.a == 0) continue;
                                      const Color32 d = t->GetPixel32(x, y);
                                      const float a = s.a / 255.0f;
                                      // Weighs the icon's channel against the one beneath by the
                                      // icon's alpha; the 0.5 turns the cast's truncation into
                                      // rounding. With top 200, bottom 255 and alpha 128 the sum
                                      // is about 227.4 and 227 is stored.
                                      auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
                                          return static_cast<std::uint8_t>(top * a + bottom * (1 - a) + 0.5f);
                                      };
                                      // The result can be fully opaque because the icon's disc
                                      // lies wholly inside the opaque white one.
                                      t->SetPixel32(x, y, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255});
                                  }
                          }),
                    POWER_UP_SIZE);
}

std::shared_ptr<Sprite> CollectiblePictures::LetterTile(bool collected) {
    return SpriteOf(
        Later(collected ? "LetterYes" : "LetterNo",
              [=](const std::shared_ptr<Texture>& t) {
                  if (collected) {
                      Raster::FillRoundedRect(*t, {2, 2, SIZE - 4, SIZE - 4}, 22,
                                              Color::FromBytes(0xB8, 0x5A, 0x00));
                      // The face sits off centre on the darker tile, 7 texels above its lower edge
                      // but 3 below its upper one, which makes the tile look raised.
                      Raster::FillRoundedRect(*t, {7, 9, SIZE - 14, SIZE - 14}, 18,
                                              Color::FromBytes(0xFF, 0x9E, 0x1F));
                      Raster::FillRoundedRect(*t, {14, SIZE - 22, SIZE - 28, 8}, 4, Color(1, 1, 1, 0.45f));
                  } else {
                      Raster::FillRoundedRect(*t, {2, 2, SIZE - 4, SIZE - 4}, 22,
                                              Color::FromBytes(0xC3, 0xCB, 0xE6));
                      // An even inset of 6 texels on each side leaves the pale tile beneath as a
                      // rim.
                      Raster::FillRoundedRect(*t, {8, 8, SIZE - 16, SIZE - 16}, 16,
                                              Color::FromBytes(0x1E, 0x24, 0x40, 235));
                  }
              }),
        LETTER_SIZE);
}

// The missing letter takes the same pale colour as the rim of its tile, so the two must be changed
// together.
Color CollectiblePictures::LetterColor(bool collected) {
    return collected ? Color::white() : Color::FromBytes(0xC3, 0xCB, 0xE6);
}
