#pragma once
// When a tile gets its row of coins: the gap since the last row must exceed the band's minimum, and the
// bands shorten the gap as the run goes on (15 units at the start, 18 from 300 on).
#include <array>
#include <optional>
#include <string>

class CoinsController {
  public:
    static constexpr int BANDS = 6;

    float lastCoinsDistance = 0;                                     // start of the last tile that got coins
    std::array<float, BANDS> atDist = {30, 80, 140, 200, 300, 450};  // where each band ends
    std::array<float, BANDS> afterDist = {15, 40, 35, 29, 22, 18};   // minimum gap in the band

    // "GOLD_COIN" when the tile starting at `distance` gets coins.
    std::optional<std::string> GenerateCoin(float distance);
    void NewGame() { lastCoinsDistance = 0; }
};
