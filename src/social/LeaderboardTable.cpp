/*
 * Holds the score rows in memory and moves them to and from a JSON file. Load fills a table and
 * remembers its path, the two add methods change the rows, and Save writes them back; an added
 * score stays in memory until Save is called. Order runs after each addition and after rows are
 * loaded, keeping them sorted and within the limit.
 */
#include "social/LeaderboardTable.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"

LeaderboardTable LeaderboardTable::Load(const std::filesystem::path& folder) {
    LeaderboardTable table;
    table.path = folder / FILE_NAME;
    const std::optional<std::string> text = Files::ReadAllText(table.path);
    // The path is set by now, so a table that has no file yet can still be saved.
    if (!text) return table;
    const JsonParseResult parsed = Json::Parse(*text);
    const JsonValue* rows = parsed ? parsed.value.Find("entries") : nullptr;
    // Text that does not parse, or has no "entries" array, is damaged as a whole; a bad row below
    // costs only itself.
    bool damaged = !rows || !rows->IsArray();
    if (rows && rows->IsArray()) {
        for (const JsonValue& row : rows->Items()) {
            const std::optional<std::int64_t> score = row["score"].AsInt64();
            if (!row.IsObject() || !score) {
                damaged = true;
                continue;
            }
            table.entries.push_back(
                {row["name"].Text(), row["id"].Text(), *score, row["friend"].AsBool().value_or(false)});
        }
    }
    if (damaged) {
        Debug::LogError("The leaderboard " + table.path.string() + " is damaged; moved aside, " +
                        std::to_string(table.entries.size()) + " rows salvaged");
        Files::KeepDamagedAside(table.path);
    }
    table.Order();
    return table;
}

bool LeaderboardTable::Save() const {
    if (path.empty()) return false;
    return Files::WriteAllText(path, ToText());
}

std::string LeaderboardTable::ToText() const {
    std::string text = "{\"entries\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& e = entries[i];
        if (i > 0) text += ',';
        text += "{\"name\":" + JsonQuoted(e.name) + ",\"id\":" + JsonQuoted(e.userId) +
                ",\"score\":" + std::to_string(e.score) + ",\"friend\":" + (e.isFriend ? "true" : "false") +
                "}";
    }
    return text + "]}";
}

void LeaderboardTable::AddOwnScore(std::int64_t score, const std::string& name, const std::string& userId) {
    // Each result gets a row of its own, even when score and id repeat.
    entries.push_back({name, userId, score, false});
    Order();
}

void LeaderboardTable::AddFriendScore(std::int64_t score, const std::string& name,
                                      const std::string& userId) {
    // An id match ignores the name, and a name match needs both ids empty. Own rows never match,
    // so a friend's score cannot overwrite them.
    auto same = std::find_if(entries.begin(), entries.end(), [&](const LeaderboardEntry& e) {
        return e.isFriend && (userId.empty() ? e.userId.empty() && e.name == name : e.userId == userId);
    });
    if (same != entries.end()) {
        // The latest name wins but the score only rises: 300 arriving over a stored 500 leaves
        // 500.
        same->name = name;
        same->score = std::max(same->score, score);
    } else {
        entries.push_back({name, userId, score, true});
    }
    Order();
}

void LeaderboardTable::Order() {
    // Highest first; among equal scores the earlier row stays above.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    // Cut after sorting, so the lowest rows go; a new score that ranks 101st is dropped at once.
    if (entries.size() > MAX_ENTRIES) entries.resize(MAX_ENTRIES);
}
