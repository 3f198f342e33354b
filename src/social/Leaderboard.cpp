/*
 * Drives the games service from static methods that hold no state: whether the player is signed in
 * is asked of the service each time. Login and the leaderboard button share LoginToGamesService
 * and differ in the callback they pass, which decides what follows the sign-in. PostNewScore does
 * not start a sign-in; it reports failure instead.
 */
#include "social/Leaderboard.h"

#include <cstdint>

#include "analytics/TalvikAnalytics.h"
#include "core/IngameStats.h"
#include "engine/Debug.h"
#include "social/GamesServiceIds.h"
#include "social/SocialServices.h"

void Leaderboard::Login() { LoginToGamesService(LoginResult); }

void Leaderboard::LoginToGamesService(std::function<void(bool success)> callback) {
    GamesService& games = SocialServices::games();
    games.SetDebugLogging(false);
    // Activation has to come before sign-in: LocalGamesService, for one, refuses to authenticate
    // while inactive.
    games.Activate();
    games.Authenticate(std::move(callback));
}

void Leaderboard::LoginResult(bool success) {
    Debug::Log(success ? "Games service sign-in succeeded" : "Games service sign-in failed");
}

void Leaderboard::ShowLeaderboard() {
    // Logged before the sign-in check, so a press counts even when the sign-in then fails.
    TalvikAnalytics::LogEvent("Leaderboard", "View", GamesServiceIds::leaderboard_highscore);
    GamesService& games = SocialServices::games();
    if (!games.IsAuthenticated()) {
        LoginToGamesService(LoginAndShowLeaderboard);
        return;
    }
    games.ShowLeaderboardUI(GamesServiceIds::leaderboard_highscore);
}

void Leaderboard::LoginAndShowLeaderboard(bool success) {
    if (success) SocialServices::games().ShowLeaderboardUI(GamesServiceIds::leaderboard_highscore);
}

void Leaderboard::PostNewScore(std::function<void(bool posted)> callback) {
    GamesService& games = SocialServices::games();
    if (!games.IsAuthenticated()) {
        Debug::Log("Not signed in to the games service; the score is not posted");
        if (callback) callback(false);
        return;
    }
    // Multiplying as unsigned wraps where signed overflow would be undefined: 50000 x 50000 comes
    // out as -1794967296.
    const IngameStats& stats = IngameStats::GetIGS();
    // A 32-bit product, as the statistics keep it, widened with its sign.
    const std::int64_t value = static_cast<std::int64_t>(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(stats.Score) * static_cast<std::uint32_t>(stats.Factor)));
    Debug::Log(std::string("Leaderboard id: ") + GamesServiceIds::leaderboard_highscore);
    Debug::Log("Leaderboard value: " + std::to_string(value));
    games.ReportScore(value, GamesServiceIds::leaderboard_highscore, std::move(callback));
}
