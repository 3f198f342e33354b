// The collectible slots of the shipped tiles: every item sits on its tile, and no coin covers another coin or
// the item of the special slot, so that a coin row reads as a row along the line.
#include <gtest/gtest.h>

#include "collectibles/CollectiblePictures.h"
#include "track/TileContent.h"

namespace {

TEST(SlotLayoutTest, CoinsAndSpecialItemsOfEveryTileLieApartOnTheTile) {
    std::optional<TileContent> content = TileContent::Load();
    ASSERT_TRUE(content.has_value());
    const float coinGap = CollectiblePictures::COIN_SIZE;
    const float itemGap = (CollectiblePictures::COIN_SIZE + CollectiblePictures::POWER_UP_SIZE) / 2;
    for (const TileLayout& t : content->tiles) {
        SCOPED_TRACE(t.tag);
        const std::vector<Vector2> coins = t.CoinPositions(), slots = t.SlotPositions();
        for (const Vector2& p : coins) {
            EXPECT_GT(p.y, 0);
            EXPECT_LT(p.y, t.Height());
        }
        for (size_t i = 0; i + 1 < coins.size(); ++i)
            EXPECT_GE(Vector2::Distance(coins[i], coins[i + 1]), coinGap) << "coins at " << coins[i].y;
        for (const Vector2& s : slots)
            for (const Vector2& c : coins)
                EXPECT_GE(Vector2::Distance(s, c), itemGap) << "slot " << s.y << ", coin " << c.y;
    }
}

}  // namespace
