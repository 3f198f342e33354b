#pragma once
// The pictures of the collectibles on the track, drawn by code in the house palette: gold, silver and
// bronze coins, the gem, the five power-ups (their column icon with a light rim, so they stand out on the
// line) and the two looks of a letter tile, collected and still missing.
#include <memory>

#include "collectibles/PowerUps.h"
#include "engine/Texture.h"

class CollectiblePictures {
  public:
    // Sizes on the track, in world units (a lane is 1.6 wide, the normal path 0.9).
    static constexpr float COIN_SIZE = 0.56f;
    static constexpr float GEM_SIZE = 0.74f;
    static constexpr float POWER_UP_SIZE = 0.96f;
    static constexpr float LETTER_SIZE = 0.92f;
    // The letter's height on its tile, in world units.
    static constexpr float LETTER_FONT_SIZE = 0.64f;

    enum class Coin { GOLD, SILVER, BRONZE };
    static std::shared_ptr<Sprite> CoinSprite(Coin kind);
    static std::shared_ptr<Sprite> GemSprite();
    static std::shared_ptr<Sprite> PowerUpSprite(PowerUpKind kind);
    // The tile behind a letter: warm and bright when collected (`yes`), dark with a pale rim when missing.
    static std::shared_ptr<Sprite> LetterTile(bool collected);
    // The letter's colour on each tile.
    static Color LetterColor(bool collected);
};
