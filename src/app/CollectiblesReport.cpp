/*
 * Builds small JSON objects by hand from the live state of a tile and of the daily challenge;
 * texts go through JsonQuoted, and missing values become a bare null.
 */
#include "app/CollectiblesReport.h"

#include "collectibles/CollectibleController.h"
#include "daily/CharsConroller.h"
#include "engine/Json.h"
#include "track/TileProp.h"

std::string CollectiblesReport::TileJson(const TileProp& tile) {
    std::string special = "null", slot = "null", letter = "null";
    for (size_t i = 0; i < tile.collectibles.size(); ++i) {
        const CollectibleController& c = *tile.collectibles[i];
        // Slots without an item are passed over, and the break below ends the search at the first
        // filled one. If slots 0 and 1 are empty, slot 2 is reported. A letter takes precedence
        // over a tag, so at most one of the two is set.
        if (!c.collectable) continue;
        slot = std::to_string(i);
        if (std::optional<char> shown = c.Letter())
            letter = JsonQuoted(std::string(1, *shown));
        else if (std::optional<std::string> tag = c.Tag())
            special = JsonQuoted(*tag);
        break;
    }
    bool coins = false;
    for (const CollectibleController* c : tile.commonCollectibles) coins = coins || c->collectable != nullptr;
    return "{\"special\":" + special + ",\"slot\":" + slot + ",\"letter\":" + letter +
           ",\"coins\":" + (coins ? "true" : "false") + "}";
}

std::string CollectiblesReport::DailyJson(CharsConroller* daily) {
    if (!daily) return "null";
    return "{\"word\":" + JsonQuoted(daily->NextWord()) + ",\"nextChar\":" + std::to_string(daily->nextChar) +
           ",\"challengeDay\":" + std::to_string(daily->challengeDay) +
           ",\"completedToday\":" + (daily->IsDailyChallengeCompletedForToday() ? "true" : "false") + "}";
}
