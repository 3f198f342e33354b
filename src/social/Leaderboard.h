#pragma once
// Signs the player in to the games service, posts the score of every finished single-player run to the
// high-score leaderboard and opens the leaderboard screen.
#include <functional>

class Leaderboard {
  public:
    // Sign-in with LoginResult; once, after the run controller's creation.
    static void Login();
    static void LoginToGamesService(std::function<void(bool success)> callback);
    static void LoginResult(bool success);
    // The leaderboard button: signs in first when needed.
    static void ShowLeaderboard();
    static void LoginAndShowLeaderboard(bool success);
    // Posts the run statistics' Score x Factor; callback(false) when not signed in.
    static void PostNewScore(std::function<void(bool posted)> callback);
};
