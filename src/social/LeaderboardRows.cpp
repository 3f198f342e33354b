/*
 * Picks the rows to display in one pass over the table. Its entries are already sorted highest
 * first, so index plus one is the rank and the first own entry met is the player's best.
 */
#include "social/LeaderboardRows.h"

#include "social/ChallengerName.h"

std::vector<LeaderboardRow> LeaderboardRows::Top(const LeaderboardTable& table, std::size_t count) {
    std::vector<LeaderboardRow> rows;
    const auto& entries = table.Entries();
    bool ownShown = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& e = entries[i];
        const bool own = !e.isFriend;
        if (rows.size() < count) {
            rows.push_back({static_cast<int>(i + 1), ChallengerName::ForDisplay(e.name), e.score, own});
            ownShown = ownShown || own;
        } else if (own && !ownShown) {
            // The player's best result, below the top rows, so that it always shows.
            if (!rows.empty()) rows.pop_back();
            // With count 3 and the best own result at rank 7, ranks 1, 2 and 7 are listed.
            rows.push_back({static_cast<int>(i + 1), ChallengerName::ForDisplay(e.name), e.score, true});
            break;
        }
    }
    return rows;
}
