#pragma once
// The interface's pictures, drawn by code once and shared: coin, gem, close cross, play, the turning arrow
// of play again, trophy, and rounded rectangles of any size and colour for panels and buttons. They are
// drawn on the picture worker (engine/PictureWorker), so asking for one costs the caller nearly nothing.
#include <memory>

#include "engine/Math.h"
#include "engine/Texture.h"

class UiIcons {
  public:
    static constexpr int SIZE = 128;  // texels of each icon, square

    static std::shared_ptr<Sprite> Coin();
    static std::shared_ptr<Sprite> Gem();
    static std::shared_ptr<Sprite> Cross();
    static std::shared_ptr<Sprite> Play();
    static std::shared_ptr<Sprite> Arrow();
    static std::shared_ptr<Sprite> Trophy();
    // A filled rectangle with round corners and a rim `rim` texels wide (none when 0), at half the canvas
    // size given (panels are drawn at 2 canvas units per texel). Shared by all of its arguments while in use.
    static std::shared_ptr<Sprite> RoundedRect(Vector2 canvasSize, float cornerRadius, Color fill,
                                               Color rimColor = {}, float rim = 0);
    // The same picture drawn anew and not kept, for a panel whose size keeps changing (a filling bar).
    static std::shared_ptr<Sprite> RoundedRectUncached(Vector2 canvasSize, float cornerRadius, Color fill,
                                                       Color rimColor = {}, float rim = 0);
    // Drops the cached pictures (tests that count textures).
    static void Clear();
};
