#pragma once
// The pictures of the hazards, drawn by code once and shared by every tile: a red spiked ball and a black
// block for movers, the small clue dots, the green Cocodemon with its jaw and fireballs, the crimson octopus
// body and tentacles, the rocket, the claw finger, the spiked rotating bar and the striped colour obstacle.
// Harmful parts are solid; what only shows the way (clue dots, trigger areas) is thin and translucent.
// Each picture fills its texture, so the monster detector's whole-texture lookup hits what is drawn.
#include <memory>

#include "engine/Texture.h"

struct HazardArt {
    static constexpr float PPU = 64;  // texels per world unit

    std::shared_ptr<Sprite> spikeBall, block, clueDot;
    std::shared_ptr<Sprite> cocodemonBody, cocodemonJaw, fireball;
    std::shared_ptr<Sprite> octopusBody, tentacle;  // the tentacle points up from its pivot at its base
    std::shared_ptr<Sprite> rocket;                 // nose towards +x
    std::shared_ptr<Sprite> claw;                   // reaches towards +x from its pivot at the wrist
    std::shared_ptr<Sprite> bar;                    // one rotator arm, pivot at the hub end
    std::shared_ptr<Sprite> hub;
    std::shared_ptr<Sprite> obstacle;  // white, tinted by its colour component

    static constexpr float TENTACLE_LENGTH = 2.6f;
    static constexpr float ROCKET_LENGTH = 1.3f;

    // Draws every picture (a few milliseconds).
    static std::shared_ptr<const HazardArt> Create();
    // A bar of the given length (rotator arms differ per tile).
    static std::shared_ptr<Sprite> Bar(float length);
    static std::shared_ptr<Sprite> Claw(float length);
    // An obstacle picture of the given size in world units.
    static std::shared_ptr<Sprite> Obstacle(float width, float height);
};
