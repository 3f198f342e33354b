/*
 * Checks how a strip of tiles grows, shrinks, shifts and returns its tiles to the pool, against a
 * game whose choices are scripted. Run() gives the strip a fresh game and sets its distance to
 * zero. Adding a tile then asks that game for the next one, puts adaptors below it where the
 * connections differ, and advances the distance. Run() leaves tiles already on the strip in place,
 * so a test that reuses the strip must destroy them first. ExpectStacked() holds the rules shared
 * by the growing tests: touching tiles, chained distances and equal connections at the seams.
 */
#include <vector>

#include "track/Game.h"
#include "track/TrackFixture.h"

namespace {

// Hands out the given tags in order, then "TILE_0" for ever; records the distances it was asked with.
class ScriptedGame : public Game {
  public:
    explicit ScriptedGame(std::vector<std::string> tags) : Game(6, nullptr), tags_(std::move(tags)) {}
    TileProp* GetNextTileProp(float distance) override {
        asked.push_back(distance);
        // currentTile is advanced before the tile is taken, and the old value picks the tag. Once
        // the list is used up the answer is TILE_0, which is CENTER at both ends, so running past
        // the script is harmless.
        const size_t i = static_cast<size_t>(currentTile++);
        return TakeTile(i < tags_.size() ? tags_[i] : "TILE_0");
    }
    // One entry per request, in order, so its size is also the number of tiles asked for.
    std::vector<float> asked;

  private:
    std::vector<std::string> tags_;
};

using P = PathConnection;

// TILE_k starts with connection k % 7 and ends with connection (k / 7) % 7; TILE_0 is CENTER to CENTER.
TileSpec Mixed(int k) {
    // The formula would turn 0 into LEFT at both ends, so TILE_0 takes the default spec instead.
    if (k == 0) return {};
    // For TILE_14, 14 % 7 = 0 starts LEFT, 14 / 7 = 2 ends RIGHT and 1 + 0 gives one segment.
    // TILE_1 starts CENTER, ends LEFT and has two segments.
    return {static_cast<P>(k % 7), static_cast<P>((k / 7) % 7), 1 + k % 2, 0, 0};
}

class GameTilesTest : public TrackTest {
  protected:
    // Must be declared before strip, whose initialiser uses the scene held here.
    TrackScene track{Mixed, false};
    GameTiles strip{track.scene, 7};

    // The game is returned so that a test can read the distances it was asked with.
    std::shared_ptr<ScriptedGame> Run(std::vector<std::string> tags) {
        auto game = std::make_shared<ScriptedGame>(std::move(tags));
        strip.game = game;
        strip.distance = 0;
        return game;
    }
    // Lists the entries from the bottom up. PoolTag() gives an adaptor its own name, such as
    // CENTER_TO_RIGHT, so the expected lists can tell the pieces apart.
    std::vector<std::string> Tags() const {
        std::vector<std::string> out;
        for (const TileProp* t : strip.tiles()) out.push_back(PoolTag(t));
        return out;
    }
    // Stacked end to end from world y `base`, distances chained, seams' connections equal.
    void ExpectStacked(float base) const {
        const auto& tiles = strip.tiles();
        // The assertion leaves this helper on an empty strip, before tiles[0] and back() are read.
        ASSERT_FALSE(tiles.empty());
        EXPECT_FLOAT_EQ(tiles[0]->transform().position().y, base);
        for (size_t k = 1; k < tiles.size(); ++k) {
            const TileProp* below = tiles[k - 1];
            const TileProp* tile = tiles[k];
            EXPECT_NEAR(tile->transform().position().y, below->transform().position().y + below->TileHeight,
                        1e-4)
                << "entry " << k;
            EXPECT_FLOAT_EQ(tile->StartsAtDistance, below->StartsAtDistance + below->TileHeight);
            EXPECT_EQ(tile->startConnection, below->endConnection) << "seam below entry " << k;
            EXPECT_EQ(tile->transform().position().x, 0.0f);
        }
        // The strip's distance is the top of its last entry, which is where the next one will
        // start.
        EXPECT_FLOAT_EQ(strip.distance, tiles.back()->StartsAtDistance + tiles.back()->TileHeight);
    }
};

TEST_F(GameTilesTest, FillingStacksTheTilesWithTheirAdaptorsFromTheOrigin) {
    std::vector<std::string> script;
    for (int k = 1; k <= 26; ++k) script.push_back(Tags::TILE_TAGS[static_cast<size_t>(k)]);
    auto game = Run(script);
    strip.CreateInitialLine();
    EXPECT_EQ(strip.tiles().front()->gameObject()->tag, "TILE_1");
    EXPECT_EQ(strip.tiles().front()->StartsAtDistance, 0.0f);
    ExpectStacked(0);
    // The limit counts adaptors too. One addition can append two adaptors and a tile, so a strip
    // of six entries can grow to 6 + 3 = 9 in one step.
    EXPECT_LE(strip.tiles().size(), 9u);
    for (const TileProp* t : strip.tiles()) EXPECT_EQ(t->transform().parent(), &track.container->transform);
    // One request per regular tile, each with the strip's length before that tile's adaptors.
    const auto& tiles = strip.tiles();
    std::vector<float> expected;
    for (size_t k = 0; k < tiles.size(); ++k) {
        if (tiles[k]->isAdaptor) continue;
        // Walks down over the adaptors that were added together with this tile. TILE_1 ends LEFT
        // and TILE_2 starts RIGHT, so two adaptors lie between them. TILE_2 is then entry 3, first
        // goes back to 1, and the distance expected is the top of TILE_1, 2 * 5.12 = 10.24.
        size_t first = k;
        while (first > 0 && tiles[first - 1]->isAdaptor) --first;
        expected.push_back(tiles[first]->StartsAtDistance);
    }
    // The vectors are compared exactly, without a tolerance, so the distance passed to the game
    // must be the very value that the first new piece stores.
    EXPECT_EQ(game->asked, expected);
    EXPECT_GT(tiles.size(), expected.size()) << "the mixed connections needed adaptors";
}

TEST_F(GameTilesTest, AdaptorsGoBetweenMismatchedEndsOnly) {
    struct Case {
        const char* lower;
        const char* upper;
        std::vector<std::string> expected;
    };
    // Mixed(): TILE_0 ends CENTER, TILE_14 ends RIGHT; TILE_1 starts CENTER, TILE_2 RIGHT, TILE_3 THICK,
    // TILE_4 THIN_LEFT, TILE_5 THIN, TILE_6 THIN_RIGHT, TILE_7 LEFT.
    const std::vector<Case> cases = {
        {"TILE_0", "TILE_1", {"TILE_0", "TILE_1"}},
        {"TILE_0", "TILE_2", {"TILE_0", "CENTER_TO_RIGHT", "TILE_2"}},
        {"TILE_0", "TILE_3", {"TILE_0", "CENTER_TO_THICK", "TILE_3"}},
        {"TILE_0", "TILE_5", {"TILE_0", "CENTER_TO_THIN", "TILE_5"}},
        {"TILE_0", "TILE_7", {"TILE_0", "CENTER_TO_LEFT", "TILE_7"}},
        {"TILE_14", "TILE_2", {"TILE_14", "TILE_2"}},
        {"TILE_14", "TILE_4", {"TILE_14", "RIGHT_TO_CENTER", "CENTER_TO_THIN_LEFT", "TILE_4"}},
        {"TILE_14", "TILE_6", {"TILE_14", "RIGHT_TO_THIN_RIGHT", "TILE_6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lower) + " then " + c.upper);
        // The fixture's strip serves all the cases. Without this the tiles of the previous case
        // would stay at the bottom and spoil both the tag list and the stacking check.
        strip.DestroyTiles();
        Run({c.lower, c.upper});
        strip.AddNewTile();
        strip.AddNewTile();
        EXPECT_EQ(Tags(), c.expected);
        ExpectStacked(0);
    }
}

TEST_F(GameTilesTest, DropsTheBottomTileOnlyOnceItIsTwoHeightsBelowTheOrigin) {
    Run({"TILE_8", "TILE_8", "TILE_8"});  // CENTER to CENTER, one segment
    strip.AddNewTile();
    strip.AddNewTile();
    const float h = strip.tiles().front()->TileHeight;
    ASSERT_FLOAT_EQ(h, 5.12f);
    // The bottom tile sits at the strip's own origin, so its base is now at -10.24, exactly on the
    // limit.
    strip.SetPosition({0, -2 * h, 0});
    strip.RemoveOldTiles();
    EXPECT_EQ(strip.tiles().size(), 2u) << "exactly two heights below is not yet dropped";
    // The bottom tile is now at -10.25 and goes, while the one above it is at about -5.13 and
    // stays.
    strip.SetPosition({0, -2 * h - 0.01f, 0});
    strip.RemoveOldTiles();
    EXPECT_EQ(strip.tiles().size(), 1u);
    EXPECT_EQ(track.cache->IdleCount("TILE_8"), 1u) << "the dropped tile is back in the pool";
    // The remaining tile lies near -94.88. It is dropped although it is the last one, so the strip
    // can become empty.
    strip.SetPosition({0, -100, 0});
    strip.RemoveOldTiles();
    EXPECT_EQ(strip.tiles().size(), 0u);
}

TEST_F(GameTilesTest, DropsAtMostOneEntryPerCall) {
    // With an empty script all four tiles are TILE_0, so no adaptors join them and four additions
    // make four entries.
    Run({});
    for (int i = 0; i < 4; ++i) strip.AddNewTile();
    // All four tiles are far below the limit here, yet a single call takes only the bottom one.
    strip.SetPosition({0, -1000, 0});
    strip.RemoveOldTiles();
    EXPECT_EQ(strip.tiles().size(), 3u);
}

TEST_F(GameTilesTest, ShiftingByMinus50AfterRaisingTheContainerKeepsWorldPositions) {
    Run({"TILE_1", "TILE_2", "TILE_3", "TILE_4"});
    strip.SetPosition({0, -57.25f, 0});
    for (int i = 0; i < 4; ++i) strip.AddNewTile();
    std::vector<Vector3> before;
    // Positions are copied out as values, because the transforms themselves move in the next two
    // steps.
    for (const TileProp* t : strip.tiles()) before.push_back(t->transform().position());
    // The container rises by 50, from -57.25 to -7.25, and the shift lowers the tiles inside it by
    // the same 50. The two must cancel out, or the tiles would jump on screen.
    strip.SetPosition({0, -7.25f, 0});
    strip.ShiftTileProps(-50);
    for (size_t i = 0; i < before.size(); ++i) {
        Vector3 now = strip.tiles()[i]->transform().position();
        EXPECT_NEAR(now.x, before[i].x, 1e-4);
        EXPECT_NEAR(now.y, before[i].y, 1e-4);
    }
}

TEST_F(GameTilesTest, DestroyReturnsTilesUnderTheirTagsAndAdaptorsUnderTheirNames) {
    Run({"TILE_0", "TILE_2"});
    strip.AddNewTile();
    strip.AddNewTile();
    ASSERT_EQ(Tags(), (std::vector<std::string>{"TILE_0", "CENTER_TO_RIGHT", "TILE_2"}));
    strip.DestroyTiles();
    EXPECT_TRUE(strip.tiles().empty());
    EXPECT_EQ(track.cache->IdleCount("CENTER_TO_RIGHT"), 1u);
    // Adaptors must not be pooled under one common tag, since a later request for one kind could
    // then receive another.
    EXPECT_EQ(track.cache->IdleCount("ADAPTOR"), 0u);
    EXPECT_EQ(track.cache->IdleCount("TILE_0"), 1u);
    EXPECT_EQ(track.cache->IdleCount("TILE_2"), 1u);
}

TEST_F(GameTilesTest, FindsTheContainerByItsTag) {
    // The fixture's strip was built without a parent and found the container itself. A parent
    // passed to the constructor, as below, takes precedence over that search.
    EXPECT_EQ(strip.parent(), &track.container->transform);
    Transform* other = &track.scene.CreateObject("other")->transform;
    GameTiles explicitStrip(track.scene, 3, other);
    EXPECT_EQ(explicitStrip.parent(), other);
}

}  // namespace
