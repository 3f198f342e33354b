#pragma once
// The games service on a desktop: sign-in always succeeds, reported scores go into the local leaderboard
// file of the data folder (LeaderboardTable), and the leaderboard screen is the game's own.
#include <filesystem>
#include <functional>
#include <string>

#include "social/GamesService.h"

class LocalGamesService : public GamesService {
  public:
    // folder: where the leaderboard file lives (empty: the game's data folder, Files::DataPath).
    // playerName / playerId: asked at each report, so the row carries the name the player has then.
    LocalGamesService(std::filesystem::path folder, std::function<std::string()> playerName,
                      std::function<std::string()> playerId);

    void SetDebugLogging(bool on) override { debugLogging = on; }
    void Activate() override { active = true; }
    void Authenticate(std::function<void(bool success)> callback) override;
    bool IsAuthenticated() const override { return signedIn; }
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool success)> callback) override;
    // Opens the screen through showScreen; without one the request is only logged.
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    std::function<void()> showScreen;
    const std::filesystem::path& Folder() const { return folder; }

  private:
    std::filesystem::path folder;
    std::function<std::string()> playerName, playerId;
    bool debugLogging = true;
    bool active = false;
    bool signedIn = false;
};
