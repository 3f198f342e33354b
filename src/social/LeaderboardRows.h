#pragma once
// What the leaderboard screen lists: the top rows of the local leaderboard with their ranks and names as a
// label shows them, and the player's best row added at the end when it is not among them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "social/LeaderboardTable.h"

struct LeaderboardRow {
    int rank = 0;  // 1 for the best score
    std::string name;
    std::int64_t score = 0;
    bool own = false;
};

class LeaderboardRows {
  public:
    static std::vector<LeaderboardRow> Top(const LeaderboardTable& table, std::size_t count);
};
