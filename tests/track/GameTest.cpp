/*
 * Draws tiles from generated runs and from replays of a record, and checks which tile comes and
 * how its collectibles are filled. The game takes ownership of its collectibles strategy, so the
 * recording one writes through pointers into the fixture, where a test can read the calls
 * afterwards. A replay uses up its record first and then generates at the record's level, which is
 * clamped to the range 5 to 25.
 */
#include <climits>
#include <vector>

#include "social/SocialCache.h"
#include "track/ChallengeGame.h"
#include "track/SinglePlayerGame.h"
#include "track/TrackFixture.h"

namespace {

// Remembers how each tile was filled: from a record entry or by distance.
class RecordingSetter : public CollectiblesSetter {
  public:
    // recordedType is filled only for a call with a record entry, and distance only for a call by
    // distance.
    struct Call {
        std::string tile;
        bool fromRecord;
        std::string recordedType;
        float distance;
    };
    void SetTileCollectibles(TileProp& tile, float distance) override {
        calls->push_back({tile.gameObject()->tag, false, "", distance});
    }
    void SetTileCollectibles(TileProp& tile, const TileDTO& entry) override {
        calls->push_back({tile.gameObject()->tag, true, entry.Type, 0});
    }
    void NewGame() override { ++*newGames; }
    // Both pointers must be set before the game gets the strategy, as Setter() does; the overrides
    // use them unchecked.
    std::vector<Call>* calls;
    int* newGames;
};

class GameTest : public TrackTest {
  protected:
    TrackScene track{[](int) { return TileSpec{}; }, false};
    std::vector<RecordingSetter::Call> calls;
    int newGames = 0;

    std::unique_ptr<CollectiblesSetter> Setter() {
        auto s = std::make_unique<RecordingSetter>();
        s->calls = &calls;
        s->newGames = &newGames;
        return s;
    }
    // Builds a record that differs only in its level and tile types. The level is passed on as
    // given, even out of range.
    static std::shared_ptr<SocialCache> Record(int level, const std::vector<std::string>& types) {
        auto sc = std::make_shared<SocialCache>(level);
        for (const std::string& t : types) sc->AddTileDTO(TileDTO(t, 0, std::nullopt, false));
        return sc;
    }
    // Drops the five characters of "TILE_", so "TILE_27" gives 27. stoi throws if no number
    // follows.
    static int Number(const TileProp* t) { return std::stoi(t->gameObject()->tag.substr(5)); }
};

TEST_F(GameTest, GeneratedRunStartsWithTileZeroThenDrawsFromTheCatalogue) {
    SinglePlayerGame game(6, Setter());
    EXPECT_EQ(newGames, 1) << "the strategy is reset before the first tile";
    TileProp* first = game.GetNextTileProp(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->tag, "TILE_0");
    for (int i = 0; i < 30; ++i) {
        // Each tile is asked for 5.12 further on than the last, so tile n is requested at n *
        // 5.12.
        TileProp* t = game.GetNextTileProp(5.12f * static_cast<float>(i + 1));
        ASSERT_NE(t, nullptr);
        // TILE_0 is kept for the start; at level 6 the draws lie between 1 and 7.
        EXPECT_GE(Number(t), 1);
        EXPECT_LE(Number(t), 7);
    }
    EXPECT_EQ(game.currentTile, 31);
    ASSERT_EQ(calls.size(), 31u);
    EXPECT_FALSE(calls[3].fromRecord);
    // Index 3 is the fourth tile, drawn with i = 2 at a distance of 15.36.
    EXPECT_FLOAT_EQ(calls[3].distance, 3 * 5.12f);
}

TEST_F(GameTest, ReplayUsesTheRecordThenGeneratesAtTheRecordedLevel) {
    std::vector<std::string> recorded;
    // Cycles through TILE_20 to TILE_26. All lie above the 9 that level 8 can generate, so a
    // replayed tile cannot be mistaken for a generated one.
    for (int i = 0; i < 20; ++i) recorded.push_back("TILE_" + std::to_string(20 + i % 7));
    ChallengeGame game(Record(8, recorded), Setter());
    EXPECT_EQ(game.Level(), 8);
    for (int i = 0; i < 20; ++i) {
        TileProp* t = game.GetNextTileProp(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject()->tag, recorded[static_cast<size_t>(i)]);
        EXPECT_TRUE(calls.back().fromRecord);
    }
    for (int i = 0; i < 40; ++i) {
        TileProp* t = game.GetNextTileProp(100);
        ASSERT_NE(t, nullptr);
        EXPECT_LE(Number(t), 9) << "level 8 draws among TILE_1 ... TILE_9";
        EXPECT_GE(Number(t), 1);
        EXPECT_FALSE(calls.back().fromRecord);
    }
}

TEST_F(GameTest, EmptyRecordReplaysAsANormalRunOfItsLevel) {
    ChallengeGame game(Record(7, {}), Setter());
    EXPECT_EQ(game.GetNextTileProp(0)->gameObject()->tag, "TILE_0");
    EXPECT_LE(Number(game.GetNextTileProp(10.24f)), 8);
}

TEST_F(GameTest, UnknownRecordedTypesBecomeGeneratedTiles) {
    // TILE_27 is one above the highest tile used in the replay test. The others try an empty name,
    // foreign names, a negative number, lower case and a very long text.
    const std::vector<std::string> hostile = {
        "TILE_27", "", "GEM", "CENTER_TO_RIGHT", "TILE_-1", "tile_3", std::string(5000, 'X')};
    std::vector<std::string> types = {"TILE_0"};
    types.insert(types.end(), hostile.begin(), hostile.end());
    // A known type after the unknown ones, and above 7, so it can only have come from the record.
    types.push_back("TILE_12");
    ChallengeGame game(Record(6, types), Setter());
    EXPECT_EQ(game.GetNextTileProp(0)->gameObject()->tag, "TILE_0");
    for (size_t i = 0; i < hostile.size(); ++i) {
        TileProp* t = game.GetNextTileProp(1);
        ASSERT_NE(t, nullptr) << hostile[i].substr(0, 20);
        EXPECT_LE(Number(t), 7) << "a generated tile of the record's level";
        EXPECT_FALSE(calls.back().fromRecord) << "its collectibles are generated, not taken from the entry";
    }
    // Each unknown entry uses up exactly one tile, so the entries after it keep their places.
    EXPECT_EQ(game.GetNextTileProp(0)->gameObject()->tag, "TILE_12") << "the replay goes on with the record";
    EXPECT_TRUE(Debug::Contains("has the unknown type \"TILE_27\"; a generated tile takes its place"));
    for (const LogLine& line : Debug::Lines()) EXPECT_LT(line.text.size(), 200u) << "long types are cut";
}

TEST_F(GameTest, RecordedLevelsOutsideTheGeneratorsRangeAreClamped) {
    struct Case {
        int recorded;
        int used;
        bool logged;
    };
    // The rows sit on both sides of each limit, 4 and 5 as well as 25 and 26; a level is logged
    // only when it had to be changed.
    for (const Case& c : std::vector<Case>{{INT_MIN, 5, true},
                                           {0, 5, true},
                                           {4, 5, true},
                                           {5, 5, false},
                                           {25, 25, false},
                                           {26, 25, true},
                                           {INT_MAX, 25, true}}) {
        SCOPED_TRACE(c.recorded);
        // Clears the log of the row before. The first three rows all use level 5, so an old
        // message could pass for a new one.
        Debug::Reset();
        Debug::Capture();
        // No strategy is given here: the game must still deliver tiles without one.
        ChallengeGame game(Record(c.recorded, {}), nullptr);
        EXPECT_EQ(game.Level(), c.used);
        EXPECT_EQ(Debug::Contains("the replay uses level " + std::to_string(c.used)), c.logged);
        for (int i = 0; i < 40; ++i) ASSERT_NE(game.GetNextTileProp(0), nullptr);
    }
}

}  // namespace
