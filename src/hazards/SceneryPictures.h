#pragma once
// The scenery's pictures, drawn by code: the night-blue backdrop, the river strip (seamless from top to
// bottom, so it can scroll round), and the small drifting items: bubbles, leaves and glowing motes.
// Everything is drawn from fixed seeds, so the pictures never change and never touch the game's generator.
#include <memory>

#include "engine/Texture.h"

class SceneryPictures {
  public:
    // World size of the big pictures.
    static constexpr float BACKDROP_WIDTH = 13, BACKDROP_HEIGHT = 18;
    static constexpr float LIQUID_WIDTH = 6, LIQUID_HEIGHT = 18;

    static std::shared_ptr<Sprite> Backdrop();
    static std::shared_ptr<Sprite> Liquid();
    static std::shared_ptr<Sprite> Bubble();
    static std::shared_ptr<Sprite> Leaf();
    static std::shared_ptr<Sprite> Mote();
};
