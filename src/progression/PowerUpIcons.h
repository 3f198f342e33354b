#pragma once
// The pictures of the power-ups, drawn by code for the power-up column and the boosts panel: one icon per
// power-up on a disc of its colour, and the ring that drains around an active one.
#include <memory>

#include "collectibles/PowerUps.h"
#include "engine/Math.h"
#include "engine/Texture.h"

class PowerUpIcons {
  public:
    static constexpr int SIZE = 128;  // texels of each picture, square

    // The power-up's own colour: its disc and its ring.
    static Color ColorOf(PowerUpKind kind);
    // A disc of the power-up's colour with its white symbol: drawn once, on the picture worker, and shared.
    static std::shared_ptr<Sprite> Icon(PowerUpKind kind);
    // A white ring the size of the picture, to be tinted and filled radially.
    static std::shared_ptr<Sprite> Ring();
    // Drops the shared icons (tests that count textures).
    static void Clear();

    // The white symbols, drawn over the disc; the power-up table names each power-up's own.
    static void DrawShield(Texture& t);
    static void DrawWings(Texture& t);
    static void DrawHaste(Texture& t);
    static void DrawScoreX2(Texture& t);
    static void DrawSnail(Texture& t);
};
