// Where coins, gems, power-ups and letters are placed: each generator's spacing rule, and the order in which
// the two strategies ask them, on real tiles from a small track scene.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collectibles/AdvanceCollectiblesSetter.h"
#include "collectibles/ChallengeCollectiblesSetter.h"
#include "collectibles/CoinsController.h"
#include "collectibles/CollectibleController.h"
#include "collectibles/CollectibleGenerator.h"
#include "collectibles/GemsController.h"
#include "collectibles/NonNearRandom.h"
#include "daily/CharsConroller.h"
#include "engine/SingleInstance.h"
#include "social/TileDTO.h"
#include "track/TrackFixture.h"

namespace {

// Records the chance of every milestone that is tried, and answers yes for all of them.
class RecordingGems : public GemsController {
  public:
    std::vector<float> tried;
    bool Tried(float distance) {
        const size_t before = tried.size();
        GenerateGem(distance);
        return tried.size() > before;
    }

  protected:
    bool CreateGemWithProb(float p, float) const override {
        // The method is const, so the list can only grow through a cast; this is allowed because
        // the tests create their objects non-const. What is stored is the chance after probFactor,
        // which is what the table below expects.
        const_cast<RecordingGems*>(this)->tried.push_back(p * probFactor);
        return true;
    }
};

TEST(GemsControllerTest, EachMilestoneGivesOneChanceOnTheFirstTilePastIt) {
    struct Case {
        const char* what;
        std::vector<float> tiles;                 // starts of the examined tiles, in order
        std::vector<std::optional<float>> tries;  // the effective chance tried on each, or none
    };
    // Each row runs on a new generator. In {10, 100, 101} the tile at 10 has passed nothing, 100
    // is past 15 and further milestones but makes a single try at 0.075, and 101 has nothing new
    // to try.
    const std::vector<Case> cases = {
        {"15 exactly is not past the first milestone", {15}, {std::nullopt}},
        {"and a tile at 15 exactly was the first examined past 14.9",
         {15, 15.5f},
         {std::nullopt, std::nullopt}},
        {"15.5 has the first chance", {15.5f, 16}, {0.075f, std::nullopt}},
        {"a step over several milestones tries the lowest",
         {10, 100, 101},
         {std::nullopt, 0.075f, std::nullopt}},
        {"105 and 140 passed in one step: only 105, and 140 is lost",
         {100, 150, 170, 181},
         {0.075f, 0.135f, std::nullopt, 0.18f}},
        {"from below 275 to past 335 only 335 is tried",
         {250, 260, 340, 400},
         {0.075f, std::nullopt, 0.075f, std::nullopt}},
        {"past the table every 250: 585, 835, 1085",
         {340, 580, 590, 600, 840, 1090},
         {0.075f, std::nullopt, 0.06f, std::nullopt, 0.06f, 0.06f}},
        {"a step past two milestones after the table tries the one factor points at; the next is lost",
         {340, 1000, 1001, 1090},
         {0.075f, 0.06f, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingGems gems;
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            const size_t before = gems.tried.size();
            gems.GenerateGem(c.tiles[i]);
            if (c.tries[i]) {
                ASSERT_EQ(gems.tried.size(), before + 1) << "at " << c.tiles[i];
                EXPECT_FLOAT_EQ(gems.tried.back(), *c.tries[i]) << "at " << c.tiles[i];
            } else {
                EXPECT_EQ(gems.tried.size(), before) << "at " << c.tiles[i];
            }
            // The position moves on with every tile, tried or not. After a tile at exactly 15 the
            // milestone lies behind, and so 15.5 gets no chance either.
            EXPECT_EQ(gems.lastPosition, c.tiles[i]);
        }
    }
    RecordingGems gems;
    // Carries the generator far past the first milestone, so the try at 15.5 can succeed only if
    // NewGame has put it back.
    gems.GenerateGem(600);
    gems.NewGame();
    EXPECT_EQ(gems.lastPosition, 0);
    EXPECT_EQ(gems.factor, 1);
    EXPECT_TRUE(gems.Tried(15.5f)) << "a new run starts the table again";
}

TEST(CoinsControllerTest, ARowNeedsMoreThanItsBandsGapSinceTheLastRow) {
    struct Case {
        float last, distance;
        bool coins;
    };
    // The gap needed shrinks with distance: 280 to 299 is refused at 19, yet 300 to 318.5 is
    // granted at 18.5. The first row is an exception, as 15.5 is enough from 0.
    const std::vector<Case> cases = {
        {0, 15, false},      {0, 15.5f, true},    {20, 35, false},  // band 1 (below 80): over 40
        {20, 60.5f, true},   {100, 135, false},   {100, 135.5f, true}, {150, 179.5f, true},  // band 3: 29
        {280, 299, false},   {280, 302.5f, true}, {300, 318, false},  // from 300 on: over 18
        {300, 318.5f, true}, {440, 458.5f, true}, {1000, 1018, false}, {1000, 1018.5f, true},
    };
    for (const Case& c : cases) {
        CoinsController coins;
        coins.lastCoinsDistance = c.last;
        std::optional<std::string> row = coins.GenerateCoin(c.distance);
        EXPECT_EQ(row.has_value(), c.coins) << c.last << " -> " << c.distance;
        if (row) {
            EXPECT_EQ(*row, "GOLD_COIN");
        }
        // A refusal must keep the old distance. If it moved, closely spaced tiles would postpone
        // the next row again and again.
        EXPECT_EQ(coins.lastCoinsDistance, c.coins ? c.distance : c.last);
    }
}

class PowerUpChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        Random::Seed(3);
    }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(PowerUpChoiceTest, TheFirstComesPast15AndLaterOnesMoreThan40Apart) {
    CollectibleGenerator g;
    EXPECT_FALSE(g.GenerateCollectible(15));
    EXPECT_FALSE(g.CanGenerateCollectible(15));
    // Asking must not claim the place; had it moved lastPos to 15.5, the next line would be
    // refused.
    EXPECT_TRUE(g.CanGenerateCollectible(15.5f));
    EXPECT_TRUE(g.GenerateCollectible(15.5f));
    EXPECT_FALSE(g.GenerateCollectible(55.5f)) << "exactly 40 later";
    EXPECT_EQ(g.lastPos, 15.5f) << "a refusal changes nothing";
    EXPECT_TRUE(g.GenerateCollectible(55.6f));
    g.NewGame();
    EXPECT_EQ(g.lastPos, 0);
    EXPECT_TRUE(g.GenerateCollectible(16));
}

TEST_F(PowerUpChoiceTest, WithinARunAKindIsNeverOneOfTheTwoBeforeItAndARunsFirstAvoidsTheOneTwoPicksBack) {
    std::vector<std::string> picks;
    std::set<std::string> seen;
    for (int run = 0; run < 60; ++run) {
        // Each run has a new generator, yet its first pick is compared with picks of the run
        // before, so the memory of kinds has to outlive the object.
        CollectibleGenerator g;
        g.NewGame();
        for (int k = 0; k < 5; ++k) {
            // The distances are 20, 70, 120, 170 and 220: past 15 and 50 apart, so a kind is due
            // each time and the optional is read without a check.
            const std::string kind = *g.GenerateCollectible(20.0f + 50.0f * static_cast<float>(k));
            seen.insert(kind);
            const size_t n = picks.size();
            // A new run forgets the last pick but not the one before it: its first pick avoids the kind two
            // picks back, its second only the first.
            if (n >= 2 && k != 1) {
                EXPECT_NE(kind, picks[n - 2]) << "two picks back, run " << run << " pick " << k;
            }
            if (k > 0) {
                EXPECT_NE(kind, picks[n - 1]) << "the previous pick in the same run";
            }
            picks.push_back(kind);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"SHIELD", "WINGS", "SLOWER", "SCORE_X2"}))
        << "haste is never placed";
}

TEST(NonNearRandomTest, NeverReturnsAValueNearOneOfTheLastFew) {
    ResetGlobals();
    Random::Seed(9);
    // Three remembered values block at most 3 * 3 = 9 of the range's 10 units, so a permitted
    // value is left at each call.
    NonNearRandom r(0, 10, 1.5f, 3);
    std::vector<float> got;
    for (int i = 0; i < 200; ++i) {
        const float v = r.Next();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
        for (size_t back = 1; back <= 3 && back <= got.size(); ++back)
            EXPECT_GE(std::fabs(v - got[got.size() - back]), 1.5f);
        got.push_back(v);
    }
    EXPECT_EQ(r.cl, 200 % 3);
    // There is no fixture to restore the globals, so the test does it; the checks above are not
    // fatal and cannot skip this line.
    ResetGlobals();
}

// Tiles with two special slots and three coin slots ("TILE_1"), and without any ("TILE_2").
TileSpec Slotted(int kind) {
    TileSpec s;
    s.slots = kind == 1 ? 2 : 0;
    s.coins = kind <= 2 ? 3 : 0;
    return s;
}

class StrategyTest : public TrackTest {
  protected:
    StrategyTest() {
        // The memory of past kinds outlives a generator, so it is cleared here to keep one test
        // from steering the next.
        CollectibleGenerator::ResetChoices();
        // Fixes the day, so the daily challenge does not depend on when the tests run.
        DateTime::SetClockForTests(DateTime(2026, 4, 10, 12, 0, 0).Ticks());
    }
    ~StrategyTest() override { ResetGlobals(); }

    TileProp* Tile(const char* tag) { return track.cache->GetObject(tag)->GetComponent<TileProp>(); }
    static std::optional<std::string> Special(const TileProp* t) {
        for (const CollectibleController* slot : t->collectibles)
            if (slot->collectable) return slot->collectable->tag;
        return std::nullopt;
    }
    static int Coins(const TileProp* t) {
        int n = 0;
        for (const CollectibleController* slot : t->commonCollectibles)
            if (slot->Tag() == "GOLD_COIN") ++n;
        return n;
    }

    TrackScene track{Slotted, false};
};

TEST_F(StrategyTest, AGemBlocksTheLetterAndThePowerUpAndSpendsNoPowerUpSpacing) {
    CharsConroller daily;
    AdvanceCollectiblesSetter setter(&daily);
    setter.NewGame();
    setter.gemController.probFactor = 1e9f;  // every milestone tried gives a gem

    struct Step {
        const char* tile;
        float distance;
        const char* special;  // what the special slot gets; nullptr for nothing
        bool coins;
    };
    // The tile at 20 has no special slot and leaves the gem milestone untried, which is why 15 can
    // still be tried at 40. Coins were placed at 20, so 40, 41 and 42 are too near for a new row,
    // which needs more than 40.
    const std::vector<Step> steps = {
        {"TILE_2", 14, nullptr, false},     // no slots, and not past 15 for coins
        {"TILE_2", 20, nullptr, true},      // no slots: the gem milestone 15 waits, coins come
        {"TILE_1", 40, "GEM", false},       // milestone 15 tried here: the gem, nothing else is asked
        {"TILE_1", 41, "CHAR", false},      // the first letter (35 since run start), no gem milestone left
        {"TILE_1", 42, "POWER_UP", false},  // the power-up spacing was not spent by the gem
    };
    for (const Step& s : steps) {
        TileProp* tile = Tile(s.tile);
        setter.SetTileCollectibles(*tile, s.distance);
        const std::optional<std::string> special = Special(tile);
        if (!s.special)
            EXPECT_FALSE(special) << s.distance;
        else if (std::string(s.special) == "POWER_UP")
            EXPECT_TRUE(special && (*special == "SHIELD" || *special == "WINGS" || *special == "SLOWER" ||
                                    *special == "SCORE_X2"))
                << s.distance;
        else
            EXPECT_EQ(special, s.special) << s.distance;
        EXPECT_EQ(Coins(tile), s.coins ? 3 : 0) << s.distance;
        EXPECT_EQ(tile->selectedCollectible.has_value(), s.special && std::string(s.special) != "CHAR")
            << "a letter is not remembered for the record";
    }
    EXPECT_EQ(daily.charsCreated, 1);
    // Had the gem at 40 or the letter at 41 used up the power-up spacing, 42 would have been too
    // near and this would hold their distance.
    EXPECT_EQ(setter.collectibleGenerator.lastPos, 42);
}

TEST_F(StrategyTest, LettersComeAfter35ThenEach20FurtherApartAndNotOnceTheWordIsDone) {
    CharsConroller daily;
    AdvanceCollectiblesSetter setter(&daily);
    setter.NewGame();
    // A chance of zero keeps gems from taking the slot a letter would get.
    setter.gemController.probFactor = 0;
    const std::string word = daily.NextWord();
    // Three letters are expected below, so a shorter word would end them early.
    ASSERT_GE(word.size(), 3u);
    std::vector<float> letters;
    for (float d = 0; d < 200; d += 1) {
        TileProp* tile = Tile("TILE_1");
        setter.SetTileCollectibles(*tile, d);
        if (Special(tile) == "CHAR") letters.push_back(d);
        // The same tile can then be used again, and Special relies on it coming back with empty
        // slots.
        track.cache->PutObject(tile->gameObject());
    }
    // An exact gap is enough: 35 - 0 = 35, 90 - 35 = 55, 165 - 90 = 75. The next letter would need
    // 95 and so 260, beyond the loop.
    EXPECT_EQ(letters, (std::vector<float>{35, 90, 165})) << "gaps 35, 55, 75";

    setter.NewGame();
    // The call does the work: it collects a letter each time, and the loop ends when it returns
    // false.
    while (daily.CharCollected()) {
    }
    ASSERT_TRUE(daily.IsDailyChallengeCompletedForToday());
    // Steps of 5 hit 35, 90 and 165, where letters came before.
    for (float d = 0; d < 200; d += 5) EXPECT_FALSE(daily.GenerateChar(d));
}

TEST_F(StrategyTest, AReplayReproducesPowerUpsInTheirSlotsAndGoldCoinsButNoGemsOrLetters) {
    ChallengeCollectiblesSetter setter;
    setter.NewGame();
    struct Case {
        TileDTO entry;
        std::optional<std::string> slot0, slot1;
        int coins;
    };
    // Only a power-up is put back: a gem is dropped, and so is TILE_3, which is no collectible.
    const std::vector<Case> cases = {
        {TileDTO("TILE_1", 1, "GEM", false), std::nullopt, std::nullopt, 0},
        {TileDTO("TILE_1", 1, "SHIELD", false), std::nullopt, "SHIELD", 0},
        {TileDTO("TILE_1", 0, "SCORE_X2", true), "SCORE_X2", std::nullopt, 3},
        {TileDTO("TILE_1", 0, std::nullopt, true), std::nullopt, std::nullopt, 3},
        {TileDTO("TILE_1", 0, "TILE_3", false), std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        TileProp* tile = Tile("TILE_1");
        // With a recorded entry the setter repeats what was there; the overload used further down
        // takes a distance and chooses for itself.
        setter.SetTileCollectibles(*tile, c.entry);
        EXPECT_EQ(tile->collectibles[0]->Tag(), c.slot0) << c.entry.ToJSON();
        EXPECT_EQ(tile->collectibles[1]->Tag(), c.slot1) << c.entry.ToJSON();
        EXPECT_EQ(Coins(tile), c.coins) << c.entry.ToJSON() << ": recorded coins come back gold";
        track.cache->PutObject(tile->gameObject());
    }

    // Beyond the record: power-ups and coins as in a single-player run, never a gem.
    std::vector<std::string> specials;
    for (float d = 0; d < 400; d += 7) {
        TileProp* tile = Tile("TILE_1");
        setter.SetTileCollectibles(*tile, d);
        if (auto s = Special(tile)) specials.push_back(*s);
        track.cache->PutObject(tile->gameObject());
    }
    // Without this the loop below would pass on an empty list.
    EXPECT_FALSE(specials.empty());
    for (const std::string& s : specials) EXPECT_TRUE(s != "GEM" && s != "CHAR") << s;
}

}  // namespace
