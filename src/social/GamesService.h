#pragma once
// The games service as the game uses it: sign-in, reporting a score to a leaderboard and showing the
// leaderboard screen. All callbacks arrive on the main thread.
#include <cstdint>
#include <functional>
#include <string>

class GamesService {
  public:
    virtual ~GamesService() = default;

    virtual void SetDebugLogging(bool on) = 0;
    // Makes this the active social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool success)> callback) = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};
