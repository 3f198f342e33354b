/*
 * Checks a single tile through its life in the pool: its height on waking, the items and coins
 * placed on it, the reset when it is used again, and the record written when the player passes it.
 * Tiles come from the fixture's pool by tag, and only TILE_5 has slots and coins. Returning a tile
 * and taking it again must give the same object with its placements gone, since the pool reuses
 * tiles. The last test also needs a player and a run record, which it sets up before the first
 * frame.
 */
#include "social/SocialCache.h"
#include "track/TrackFixture.h"

namespace {

// TILE_5 gets two segments, two item slots and three coins; the others have one segment and
// neither slots nor coins.
TileSpec WithSlots(int k) {
    TileSpec s;
    s.segments = k == 5 ? 2 : 1;
    s.slots = k == 5 ? 2 : 0;
    s.coins = k == 5 ? 3 : 0;
    return s;
}

class TilePropTest : public TrackTest {
  protected:
    TrackScene track{WithSlots};
    // Refers into track and so must be declared after it.
    Cache& pool = *track.cache;

    TileProp* Take(const char* tag) { return pool.GetObject(tag)->GetComponent<TileProp>(); }
    // Counts the objects parented under the slots. An item is a child of its slot, so an empty
    // slot adds nothing and a swapped item still counts as one.
    static size_t Items(const std::vector<CollectibleController*>& slots) {
        size_t n = 0;
        for (CollectibleController* s : slots) n += s->gameObject()->children().size();
        return n;
    }
};

TEST_F(TilePropTest, HeightIsTheSumOfThePathChildren) {
    Scene& scene = track.scene;
    GameObject* root = scene.CreateObject("t");
    // Kept inactive while the path children and the TileProp are added; the height is read only
    // after activation, when all the parts are in place.
    root->SetActive(false);
    for (float h : {5.12f, 5.12f}) {
        GameObject* p = scene.CreateObject("PATH", &root->transform);
        p->tag = Tags::PATH;
        p->AddComponent<LineTileProp>(h);
    }
    // Two decoys of height 100: a direct child without the tag and a tagged child one level too
    // deep. Counting either would give 110.24 or more instead of 10.24.
    GameObject* untagged = scene.CreateObject("PATH", &root->transform);
    untagged->AddComponent<LineTileProp>(100.0f);
    GameObject* grandchild = scene.CreateObject("PATH", &untagged->transform);
    grandchild->tag = Tags::PATH;
    grandchild->AddComponent<LineTileProp>(100.0f);
    auto* tile = root->AddComponent<TileProp>();
    root->SetActive(true);
    EXPECT_FLOAT_EQ(tile->TileHeight, 2 * 5.12f) << "only direct children tagged PATH count";

    // With no path children the sum is 0 and not an error.
    GameObject* bare = scene.CreateObject("bare");
    EXPECT_EQ(bare->AddComponent<TileProp>()->TileHeight, 0.0f);
}

TEST_F(TilePropTest, PlacementsFillTheSlotsAndAReusedTileForgetsThem) {
    TileProp* tile = Take("TILE_5");
    ASSERT_EQ(tile->collectibles.size(), 2u);
    ASSERT_EQ(tile->commonCollectibles.size(), 3u);
    EXPECT_TRUE(tile->CanHaveCollectables());
    tile->EnableCollectible("SHIELD", 1);
    tile->EnableAllCommonCollectibles("GOLD_COIN");
    EXPECT_EQ(tile->selectedColl, 1);
    EXPECT_EQ(tile->selectedCollectible, "SHIELD");
    EXPECT_TRUE(tile->areCoinsEnabled);
    EXPECT_EQ(tile->collectibles[1]->gameObject()->children().size(), 1u);
    EXPECT_EQ(tile->collectibles[1]->Tag(), "SHIELD");
    EXPECT_EQ(Items(tile->commonCollectibles), 3u);
    // No slot is named, so WINGS goes where SHIELD was. The old item must return to the pool
    // first, or the slot would hold two.
    tile->EnableCollectible("WINGS", -1);
    EXPECT_EQ(tile->selectedColl, 1) << "a negative position keeps the tile's slot";
    EXPECT_EQ(Items(tile->collectibles), 1u) << "the slot swapped its item";
    EXPECT_EQ(pool.IdleCount("SHIELD"), 1u);

    pool.PutObject(tile->gameObject());
    TileProp* again = Take("TILE_5");
    // The pool hands back the very same tile, so the empty slots below come from a reset and not
    // from a new object.
    ASSERT_EQ(again, tile);
    EXPECT_EQ(Items(again->collectibles), 0u);
    EXPECT_EQ(Items(again->commonCollectibles), 0u);
    EXPECT_FALSE(again->selectedCollectible);
    EXPECT_FALSE(again->areCoinsEnabled);
    EXPECT_TRUE(again->isTileNotReached);
    EXPECT_EQ(again->selectedColl, 1) << "the slot choice survives from use to use";
    // The three coins went back to the pool as well, ready for other tiles.
    EXPECT_EQ(pool.IdleCount("GOLD_COIN"), 3u);
}

TEST_F(TilePropTest, ALetterTakesTheSlotButLeavesNoTag) {
    TileProp* tile = Take("TILE_5");
    // The letter is placed as an object in a slot, but selectedCollectible stays empty, so only
    // the count of items shows it.
    tile->EnableChar('Q');
    EXPECT_FALSE(tile->selectedCollectible);
    EXPECT_EQ(Items(tile->collectibles), 1u);
}

TEST_F(TilePropTest, ARecordedSlotTheTileLacksFallsBackToItsOwnSlot) {
    TileProp* tile = Take("TILE_5");
    // Read beforehand, because the test does not know which of the two slots the tile has chosen.
    const int own = tile->selectedColl;
    // The tile has slots 0 and 1 only. A number it lacks must not index the list; the item goes to
    // the tile's own slot and a message is logged.
    tile->EnableCollectible("GEM", 7);
    EXPECT_EQ(tile->selectedColl, own);
    EXPECT_EQ(tile->collectibles[static_cast<size_t>(own)]->gameObject()->children().size(), 1u);
    EXPECT_TRUE(Debug::Contains("has no collectible slot 7"));

    TileProp* plain = Take("TILE_1");
    plain->EnableCollectible("GEM", 0);
    EXPECT_EQ(plain->selectedCollectible, "GEM") << "remembered for the record even without slots";
}

TEST_F(TilePropTest, ARegularTileIsRecordedOnceInTheFirstFramePastItsBaseAndAdaptorsNever) {
    Controller& gc = *track.controller;
    gc.AddPlayer();
    // A player and a run record must exist before the frames below, which compare tile positions
    // with the player's and write entries.
    gc.NewRunRecord(6);
    GameObject* player = gc.player();
    ASSERT_NE(player, nullptr);
    player->transform.localPosition = {0, 3.8f, 0};

    TileProp* tile = Take("TILE_5");
    tile->EnableCollectible("SLOWER", 0);
    tile->EnableAllCommonCollectibles("GOLD_COIN");
    tile->transform().SetPosition({0, 3.8f, 0});
    TileProp* adaptor = pool.GetObject("CENTER_TO_RIGHT")->GetComponent<TileProp>();
    // Well below the player at 3.8, so the adaptor counts as passed from the first frame. Its flag
    // changes, but it adds no entry.
    adaptor->transform().SetPosition({0, -1, 0});

    track.scene.Step(0);
    track.scene.Step(0);
    EXPECT_EQ(gc.socialCache->Count(), 0) << "a player exactly at the base has not passed it";
    EXPECT_FALSE(adaptor->isTileNotReached);
    // Moves the base just below the player. Two frames follow, and the count must still be 1,
    // since the flag stops a second entry for the same use.
    tile->transform().SetPosition({0, 3.79f, 0});
    track.scene.Step(0);
    track.scene.Step(0);
    ASSERT_EQ(gc.socialCache->Count(), 1);
    // The entry holds the slot number, the item and the coins placed above.
    EXPECT_EQ(gc.socialCache->Item(0).ToJSON(), R"({"T":"TILE_5","CI":0,"CT":"SLOWER","HC":true})");

    pool.PutObject(tile->gameObject());
    // Taking the tile again sets its flag back, so passing it a second time counts as new.
    ASSERT_EQ(Take("TILE_5"), tile);
    tile->transform().SetPosition({0, -5, 0});
    track.scene.Step(0);
    ASSERT_EQ(gc.socialCache->Count(), 2) << "a new use writes a new entry";
    // Nothing was placed in this use, so only the tile's tag is written, although the slot choice
    // itself survives in the tile.
    EXPECT_EQ(gc.socialCache->Item(1).ToJSON(), R"({"T":"TILE_5"})");
}

}  // namespace
