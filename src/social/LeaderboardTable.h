#pragma once
// The local leaderboard kept in the data folder ("leaderboard.json"): the player's best results and the
// best score of each friend whose challenge was received, highest first, at most MAX_ENTRIES rows.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct LeaderboardEntry {
    std::string name;
    std::string userId;
    std::int64_t score = 0;
    bool isFriend = false;  // from a received challenge; false for the player's own results
};

class LeaderboardTable {
  public:
    static constexpr std::size_t MAX_ENTRIES = 100;
    static constexpr const char* FILE_NAME = "leaderboard.json";

    // The table in folder/FILE_NAME. A missing file is an empty table; a file that cannot be read is moved
    // aside (Files::KeepDamagedAside, with an error line) and the table starts from the entries that can be
    // salvaged from it.
    static LeaderboardTable Load(const std::filesystem::path& folder);
    // Written atomically; false (logged) when it fails.
    bool Save() const;

    void AddOwnScore(std::int64_t score, const std::string& name, const std::string& userId);
    // Keeps one row per friend (by id; by name when the record carries no id), with the best score.
    void AddFriendScore(std::int64_t score, const std::string& name, const std::string& userId);

    const std::vector<LeaderboardEntry>& Entries() const { return entries; }
    std::string ToText() const;

  private:
    void Order();

    std::filesystem::path path;
    std::vector<LeaderboardEntry> entries;
};
