#pragma once
// Identifiers of the game's registration with the games service.
class GamesServiceIds {
  public:
    static constexpr const char* leaderboard_highscore = "holdline_highscore";
};
