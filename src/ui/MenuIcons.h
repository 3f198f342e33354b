#pragma once
// The pictures of the main menu and the settings, drawn by code once and shared in the house palette: gear,
// speaker, music note, the missions list, the daily letter tile, the store bag and the free-stuff gift.
#include <memory>

#include "engine/Texture.h"

class MenuIcons {
  public:
    static std::shared_ptr<Sprite> Gear();
    static std::shared_ptr<Sprite> Speaker();
    static std::shared_ptr<Sprite> Note();
    static std::shared_ptr<Sprite> Missions();
    static std::shared_ptr<Sprite> LetterTile();
    static std::shared_ptr<Sprite> Bag();
    static std::shared_ptr<Sprite> Gift();
    static std::shared_ptr<Sprite> Tick();
    // Drops the cached pictures.
    static void Clear();
};
