#pragma once
// The level bounds of the tile generator: each internal level from FIRST up to MAX_LEVEL adds one tile kind
// of the catalogue "TILE_1" ... "TILE_26". Kept apart so the profile can use them without the generator.

struct TileGeneratorLevels {
    static constexpr int TILE_KINDS = 26;             // catalogue entries, "TILE_0" excluded
    static constexpr int MAX_LEVEL = TILE_KINDS - 1;  // 25
    static constexpr int FIRST = 6;                   // the level of a new player
};
