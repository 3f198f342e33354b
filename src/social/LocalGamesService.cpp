/*
 * Provides the games service on this machine, with a LeaderboardTable file as the leaderboard.
 * Authenticate must succeed before ReportScore stores anything, and it succeeds only while the
 * service is active. Callbacks run before the method returns, and an empty one is skipped. The
 * leaderboard id goes into log lines only, so scores for different ids share one table.
 */
#include "social/LocalGamesService.h"

#include "engine/Debug.h"
#include "engine/Files.h"
#include "social/LeaderboardTable.h"

// The player's name and id come as functions that are called at each report, so a later change
// shows in new rows.
LocalGamesService::LocalGamesService(std::filesystem::path folder_, std::function<std::string()> playerName_,
                                     std::function<std::string()> playerId_)
    : folder(std::move(folder_)), playerName(std::move(playerName_)), playerId(std::move(playerId_)) {}

void LocalGamesService::Authenticate(std::function<void(bool success)> callback) {
    // The local player is always there; only an inactive service refuses.
    signedIn = active;
    if (callback) callback(signedIn);
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool success)> callback) {
    if (!signedIn) {
        if (callback) callback(false);
        return;
    }
    // Without a folder of its own the service keeps its file in the game's data folder.
    const std::filesystem::path where = folder.empty() ? Files::DataPath() : folder;
    if (where.empty()) {
        Debug::LogError("No data folder for the leaderboard; the score is not kept");
        if (callback) callback(false);
        return;
    }
    // Read afresh for each score, since no table is kept between calls.
    LeaderboardTable table = LeaderboardTable::Load(where);
    table.AddOwnScore(score, playerName ? playerName() : "", playerId ? playerId() : "");
    const bool saved = table.Save();
    if (debugLogging) Debug::Log("Leaderboard " + leaderboardId + ": " + std::to_string(score));
    if (callback) callback(saved);
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (showScreen) {
        showScreen();
        return;
    }
    Debug::Log("No leaderboard screen for " + leaderboardId);
}
