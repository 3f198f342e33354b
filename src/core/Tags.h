#pragma once
// The scene tags and names the game looks objects up by, and the kinds of collectibles and tiles, which
// are also the object pool's entry names.
#include <array>

struct Tags {
    static constexpr const char* PLAYER = "Player";  // the player template among the named resources
    static constexpr const char* GAME_CONTROLLER = "GameController";
    static constexpr const char* TILES = "TILES";  // the tile strip's container
    static constexpr const char* PATH = "PATH";    // path segments inside a tile
    static constexpr const char* MUSIC = "Music";

    static constexpr const char* GEM = "GEM";
    static constexpr const char* GOLD_COIN = "GOLD_COIN";
    static constexpr const char* SILVER_COIN = "SILVER_COIN";
    static constexpr const char* BRONZE_COIN = "BRONZE_COIN";
    static constexpr const char* CHAR = "CHAR";            // a daily letter on the track
    static constexpr const char* PROG_CHAR = "PROG_CHAR";  // a daily letter in the progress panel
    static constexpr const char* SHIELD = "SHIELD";
    static constexpr const char* WINGS = "WINGS";
    static constexpr const char* HASTE = "HASTE";
    static constexpr const char* SCORE_X2 = "SCORE_X2";
    static constexpr const char* SNAIL = "SLOWER";

    static constexpr const char* TILE_0 = "TILE_0";
    static constexpr const char* TILE_1 = "TILE_1";
    static constexpr const char* TILE_2 = "TILE_2";
    static constexpr const char* TILE_3 = "TILE_3";
    static constexpr const char* TILE_4 = "TILE_4";
    static constexpr const char* TILE_5 = "TILE_5";
    static constexpr const char* TILE_6 = "TILE_6";
    static constexpr const char* TILE_7 = "TILE_7";
    static constexpr const char* TILE_8 = "TILE_8";
    static constexpr const char* TILE_9 = "TILE_9";
    static constexpr const char* TILE_10 = "TILE_10";
    static constexpr const char* TILE_11 = "TILE_11";
    static constexpr const char* TILE_12 = "TILE_12";
    static constexpr const char* TILE_13 = "TILE_13";
    static constexpr const char* TILE_14 = "TILE_14";
    static constexpr const char* TILE_15 = "TILE_15";
    static constexpr const char* TILE_16 = "TILE_16";
    static constexpr const char* TILE_17 = "TILE_17";
    static constexpr const char* TILE_18 = "TILE_18";
    static constexpr const char* TILE_19 = "TILE_19";
    static constexpr const char* TILE_20 = "TILE_20";
    static constexpr const char* TILE_21 = "TILE_21";
    static constexpr const char* TILE_22 = "TILE_22";
    static constexpr const char* TILE_23 = "TILE_23";
    static constexpr const char* TILE_24 = "TILE_24";
    static constexpr const char* TILE_25 = "TILE_25";
    static constexpr const char* TILE_26 = "TILE_26";
    // TILE_0 ... TILE_26 by number.
    static constexpr std::array<const char*, 27> TILE_TAGS = {
        TILE_0,  TILE_1,  TILE_2,  TILE_3,  TILE_4,  TILE_5,  TILE_6,  TILE_7,  TILE_8,
        TILE_9,  TILE_10, TILE_11, TILE_12, TILE_13, TILE_14, TILE_15, TILE_16, TILE_17,
        TILE_18, TILE_19, TILE_20, TILE_21, TILE_22, TILE_23, TILE_24, TILE_25, TILE_26};
};
