/*
 * Checks the shipped tile content and the masks drawn from it, then the parser on faulty input.
 * The content is loaded once into a shared library, and most tests run over all its layouts,
 * comparing the path of each with the texels of its mask. Path points are in units with x = 0 in
 * the middle and y = 0 at the bottom; multiplying by pixelsPerUnit and adding the pivot turns them
 * into texels. The last tests build scene objects from layouts and feed the parser small entries
 * of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "track/Adaptor.h"
#include "track/LineMask.h"
#include "track/LineTileProp.h"
#include "track/TileContent.h"
#include "track/TileLibrary.h"
#include "track/TileProp.h"

namespace {

// The shipped content, read and rasterised once for the whole program.
const TileLibrary& Library() {
    // Loaded on first use and kept to the end of the program, so pointers into its content stay
    // valid between tests. If loading fails, an empty content takes its place: the expectations
    // report the failure and the callers still get a library to read.
    static const std::shared_ptr<const TileLibrary> library = [] {
        std::vector<std::string> errors;
        std::optional<TileContent> content = TileContent::Load(TileContent::DefaultPath(), &errors);
        EXPECT_TRUE(content.has_value());
        // The streamed part is evaluated only when the expectation fails, so errors.front() is not
        // reached on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        return std::make_shared<const TileLibrary>(content ? std::move(*content) : TileContent{});
    }();
    return *library;
}

// Collects tiles first and then adaptors, as pointers into the library's own lists, so no layout
// is copied.
std::vector<const TileLayout*> Everything() {
    std::vector<const TileLayout*> out;
    for (const auto* list : {&Library().content().tiles, &Library().content().adaptors})
        for (const TileLayout& t : *list) out.push_back(&t);
    return out;
}

// Scales the alpha byte to 0 to 1, so 255 gives exactly 1 and can be compared for equality.
float Alpha(const Sprite& mask, int x, int y) { return mask.texture->GetPixel32(x, y).a / 255.0f; }

// Coverage of texel column i by a straight upright stripe [left, right] (in texels).
float StripeCoverage(int i, float left, float right) {
    // The overlap of the stripe with the texel from i to i + 1. For a stripe from 2.25 to 5,
    // column 2 gives 3 - 2.25 = 0.75, columns 3 and 4 give 1, and column 1 gives -0.25, which the
    // clamp turns into 0.
    return std::clamp(std::min(right, i + 1.0f) - std::max(left, static_cast<float>(i)), 0.0f, 1.0f);
}

// The mask row at an edge must be exactly the crossing of that connection: the path arrives upright, so
// every piece whose other edge has the same connection continues it without a step.
void ExpectEdgeRow(const Sprite& mask, int row, PathConnection c, const std::string& what) {
    const PathCrossing crossing = CrossingOf(c);
    const float k = mask.pixelsPerUnit;
    // The crossing is given in units from the middle of the tile, so it is scaled by k and moved
    // by half the mask's width to count texels from the left edge.
    const float centre = mask.rect.width * 0.5f + crossing.x * k, half = crossing.width * 0.5f * k;
    // Keeps the largest difference in the row, so a bad edge is reported once and not once for
    // each texel.
    float worst = 0;
    for (int i = 0; i < static_cast<int>(mask.rect.width); ++i)
        worst =
            std::max(worst, std::fabs(Alpha(mask, i, row) - StripeCoverage(i, centre - half, centre + half)));
    // The tolerance is a little under 8 of the 255 alpha steps, enough for rounding but not for a
    // visible step at a seam.
    EXPECT_LT(worst, 0.03f) << what << " row " << row << " against " << PathConnectionName(c);
}

TEST(TileContent, HoldsEveryTileAndAdaptorOnce) {
    const TileContent& content = Library().content();
    ASSERT_EQ(content.tiles.size(), 27u);
    ASSERT_EQ(content.adaptors.size(), 26u);
    // The list must be in number order, because other tests use the index as the tile's number.
    for (int k = 0; k < 27; ++k)
        EXPECT_EQ(content.tiles[static_cast<size_t>(k)].tag, "TILE_" + std::to_string(k));
    // A set drops duplicates, so 26 names from 26 entries prove that no adaptor occurs twice.
    std::set<std::string> adaptors;
    for (const TileLayout& a : content.adaptors) {
        adaptors.insert(a.tag);
        EXPECT_TRUE(a.isAdaptor);
        auto kind = ParseAdaptor(a.tag);
        // Stops the test on an unknown name, before kind is dereferenced.
        ASSERT_TRUE(kind);
        EXPECT_EQ(a.start, EndsOf(*kind).from) << a.tag;
        EXPECT_EQ(a.end, EndsOf(*kind).to) << a.tag;
    }
    EXPECT_EQ(adaptors.size(), 26u);
}

TEST(TileContent, MasksSpanTheTileAndThePlayWidthAndMeetTheirConnectionsAtBothEdges) {
    for (const TileLayout* t : Everything()) {
        SCOPED_TRACE(t->tag);
        std::shared_ptr<Sprite> mask = Library().MaskOf(t->tag);
        ASSERT_NE(mask, nullptr);
        // The mask's height in units must equal the tile's, or stacked masks would leave gaps or
        // overlap.
        EXPECT_NEAR(mask->rect.height / mask->pixelsPerUnit, t->Height(), 1e-4);
        EXPECT_GE(mask->rect.width / mask->pixelsPerUnit, 9.0f) << "the whole visible width";
        // With the pivot at the bottom middle, a point (x, y) of the path lands at texel (pivot.x
        // + x * k, y * k), which the later tests rely on.
        EXPECT_EQ(mask->pivot.y, 0.0f);
        EXPECT_EQ(mask->pivot.x, mask->rect.width * 0.5f);
        ExpectEdgeRow(*mask, 0, t->start, t->tag);
        // Row 0 is the start of the tile and the last row, height - 1, is its end.
        ExpectEdgeRow(*mask, static_cast<int>(mask->rect.height) - 1, t->end, t->tag);
    }
}

TEST(TileContent, MasksDrawnOnTheLibrarysThreadsAreTheMasksDrawnAlone) {
    // The library hands its masks out before its threads have drawn them; each one read back must be exactly
    // the mask of its own layout.
    const TileContent& content = Library().content();
    for (const TileLayout* t : Everything()) {
        SCOPED_TRACE(t->tag);
        const Texture& mask = *Library().MaskOf(t->tag)->texture;
        // Draws the same layout again on the calling thread, with the library's own scale and
        // width, as the reference.
        const std::shared_ptr<Texture> alone =
            LineMask::Rasterise(*t, content.pixelsPerUnit, content.maskHalfWidth);
        EXPECT_EQ(mask.name(), alone->name());
        // The sizes must agree before the loop, which uses one row index for both textures.
        ASSERT_EQ(mask.width(), alone->width());
        ASSERT_EQ(mask.height(), alone->height());
        int rowsDiffering = 0;
        for (int y = 0; y < mask.height(); ++y) {
            // Each row stores the range of columns it covers. The ranges are compared first, so
            // the byte comparison runs only when both have the same length and reads only covered
            // columns.
            const Texture::CoveredColumns a = mask.CoveredRows()[static_cast<size_t>(y)],
                                          b = alone->CoveredRows()[static_cast<size_t>(y)];
            if (a.first != b.first || a.end != b.end ||
                !std::equal(mask.CoverageRow(y) + a.first, mask.CoverageRow(y) + a.end,
                            alone->CoverageRow(y) + b.first))
                ++rowsDiffering;
        }
        EXPECT_EQ(rowsDiffering, 0);
    }
}

TEST(TileContent, LinesAreSolidAcrossTheirWholeWidth) {
    for (const TileLayout* t : Everything()) {
        std::shared_ptr<Sprite> mask = Library().MaskOf(t->tag);
        const float k = mask->pixelsPerUnit;
        const std::vector<PathNode> path = t->FullPath();
        int holes = 0;
        // Stays 0.05 away from both edges, so that the points 0.01 above and below y lie inside
        // the path.
        for (float y = 0.05f; y < t->Height() - 0.05f; y += 0.05f) {
            // Two points 0.02 apart in height give the direction of the path at y. The left vector
            // is that direction turned by a quarter: for a straight path along is (0, 1) and left
            // is (-1, 0).
            const PathNode a = TileLayout::At(path, y - 0.01f), b = TileLayout::At(path, y + 0.01f);
            const Vector2 along = Vector2{b.x - a.x, 0.02f}.Normalized();
            const Vector2 left{-along.y, along.x};
            const PathNode c = TileLayout::At(path, y);
            const float inside = c.width * 0.5f - 2.2f / k;  // a texel diagonal and more short of the edge
            // Goes across the line from one side through the middle to the other, at right angles
            // to the path and not along the row. On a slanted stretch a horizontal sample would
            // not match the width.
            for (float f : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                const Vector2 p = Vector2{c.x, y} + left * (f * inside);
                // At the cusp of a bend tighter than the half width a texel may come out partly covered;
                // what matters is that the line detector (alpha below 0.5: off the line) finds no gap.
                if (Alpha(*mask, static_cast<int>(mask->pivot.x + p.x * k), static_cast<int>(p.y * k)) < 0.5f)
                    ++holes;
            }
        }
        EXPECT_EQ(holes, 0) << t->tag;
    }
}

TEST(TileContent, SlotsAndCoinsSitOnTheLine) {
    for (const TileLayout* t : Everything()) {
        std::shared_ptr<Sprite> mask = Library().MaskOf(t->tag);
        const float k = mask->pixelsPerUnit;
        // Slots and coins go into one list because the same rule holds for both.
        std::vector<Vector2> points = t->SlotPositions();
        for (Vector2 p : t->CoinPositions()) points.push_back(p);
        // Full alpha is required, not just more than half, so an item may not sit on the soft edge
        // of the line.
        for (Vector2 p : points)
            EXPECT_EQ(Alpha(*mask, static_cast<int>(mask->pivot.x + p.x * k), static_cast<int>(p.y * k)),
                      1.0f)
                << t->tag << " at " << p.x << ", " << p.y;
    }
    // TILE_0 is exempt from having a slot; the other regular tiles each need at least one.
    // Adaptors are not checked here.
    for (const TileLayout& t : Library().content().tiles) {
        if (t.tag != "TILE_0") {
            EXPECT_FALSE(t.slots.empty()) << t.tag << " has room for an item";
        }
    }
}

// How hard a tile is to follow: sideways travel per unit of height over the mean width, plus thinness.
float Difficulty(const TileLayout& t) {
    // A path that moves 2.56 sideways over a height of 5.12 at a constant width of 0.9 scores 0.5
    // / 0.9 + 0.45 / 0.9, about 1.06. A straight path of the same width scores only the second
    // part, 0.5.
    const std::vector<PathNode> path = t.FullPath();
    const int n = 1000;
    float lateral = 0, widthSum = 0, minWidth = 10;
    PathNode previous = TileLayout::At(path, 0);
    // Takes n + 1 samples, both ends included, hence the division by n + 1 for the mean width. The
    // first sample equals previous and adds no sideways travel.
    for (int i = 0; i <= n; ++i) {
        PathNode p = TileLayout::At(path, t.Height() * static_cast<float>(i) / n);
        // Adds up absolute steps, so a path that swings out and back counts both ways instead of
        // cancelling out.
        lateral += std::fabs(p.x - previous.x);
        widthSum += p.width;
        minWidth = std::min(minWidth, p.width);
        previous = p;
    }
    return lateral / t.Height() / (widthSum / (n + 1)) + 0.45f / minWidth;
}

TEST(TileContent, DifficultyRisesFromTheFirstTileToTheLast) {
    const auto& tiles = Library().content().tiles;
    for (const PathNode& n : tiles[0].FullPath())
        EXPECT_EQ(n.x, 0.0f) << "TILE_0 runs straight up the centre";
    // Starts by comparing TILE_2 with TILE_1, which leaves TILE_0 out of the order. The 0.01
    // allows neighbours of nearly equal difficulty.
    for (size_t k = 2; k < tiles.size(); ++k)
        EXPECT_GE(Difficulty(tiles[k]), Difficulty(tiles[k - 1]) - 0.01f) << tiles[k].tag;
    // The steps between neighbours may be tiny or even slightly negative, so this makes sure that
    // the whole range is wide.
    EXPECT_GT(Difficulty(tiles[26]), 5 * Difficulty(tiles[1]));
    float thinnest = 10;
    for (const PathNode& n : tiles[26].FullPath()) thinnest = std::min(thinnest, n.width);
    EXPECT_LT(thinnest, 0.45f);
    for (const PathNode& n : tiles[1].FullPath()) EXPECT_GE(n.width, 1.6f) << "TILE_1 is wide";
}

TEST(TileContent, BuiltTilesCarryTheirSegmentsLineAndSlots) {
    Debug::Capture();
    Scene scene;
    // One regular tile and one adaptor, so that both sides of the tag rule below are used.
    for (const char* tag : {"TILE_14", "CENTER_TO_THIN_LEFT"}) {
        SCOPED_TRACE(tag);
        const TileLayout* layout = Library().content().Find(tag);
        ASSERT_NE(layout, nullptr);
        GameObject* a = Library().Build(scene, *layout);
        // A second copy from the same layout, needed only to show at the end that the mask is
        // shared.
        GameObject* b = Library().Build(scene, *layout);
        auto* tile = a->GetComponent<TileProp>();
        ASSERT_NE(tile, nullptr);
        EXPECT_FLOAT_EQ(tile->TileHeight, layout->Height());
        EXPECT_EQ(tile->isAdaptor, layout->isAdaptor);
        // Adaptors share one object tag, while a regular tile carries its own.
        EXPECT_EQ(a->tag, layout->isAdaptor ? TileLibrary::ADAPTOR_TAG : layout->tag);
        EXPECT_EQ(tile->startConnection, layout->start);
        EXPECT_EQ(tile->endConnection, layout->end);
        EXPECT_EQ(tile->collectibles.size(), layout->slots.size());
        EXPECT_EQ(tile->commonCollectibles.size(), layout->coins.size());
        Transform* line = a->transform.Find(TileLibrary::LINE);
        ASSERT_NE(line, nullptr);
        auto* mask = line->gameObject()->GetComponent<SpriteMask>();
        ASSERT_NE(mask, nullptr);
        // Compares pointers: the tile must use the library's own sprite, not an equal copy of it.
        EXPECT_EQ(mask->sprite, Library().MaskOf(tag));
        EXPECT_EQ(line->gameObject()->GetComponent<SpriteRenderer>()->sprite, mask->sprite)
            << "drawn as read";
        EXPECT_EQ(
            b->transform.Find(TileLibrary::LINE)->gameObject()->GetComponent<SpriteMask>()->sprite->texture,
            mask->sprite->texture)
            << "copies share one mask";
    }
    // Ends the capture begun above, since the log outlives the test.
    Debug::Reset();
}

TEST(TileContentParse, FaultyEntriesAreReportedAndLeftOut) {
    Debug::Capture();
    struct Case {
        const char* entry;
        const char* error;
    };
    // The first number of a node is its height, so nodes at 3 and then 2 go down, and 6 lies above
    // the top of a tile that names no segments. The slot at 5.2 is too high for the same reason.
    const std::vector<Case> cases = {
        {R"({"tag":"TILE_1","start":"MIDDLE"})", "unknown connection MIDDLE"},
        {R"({"tag":"TILE_1","path":[[3,0,0.9],[2,0,0.9]]})", "path nodes must rise inside the tile"},
        {R"({"tag":"TILE_1","path":[[6,0,0.9]]})", "path nodes must rise inside the tile"},
        {R"({"tag":"TILE_1","path":[[2,0,0]]})", "a path width is out of range"},
        {R"({"tag":"TILE_1","path":[[2,0]]})", "a path node is not [y, x, width]"},
        {R"({"tag":"TILE_1","segments":0})", "segments must be 1 to 8"},
        {R"({"tag":"TILE_1","segments":[5.12,-1]})", "a segment height is not positive"},
        {R"({"tag":"TILE_1","slots":[5.2]})", "a slot lies outside the tile"},
        {R"({"tag":"TILE_1","coins":[[1,9,3]]})", "a coin row lies outside the tile"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // A good TILE_2 follows each faulty entry. It must survive, which shows that one fault
        // costs only its own entry and that reading goes on behind it.
        auto content =
            TileContent::Parse(std::string(R"({"tiles":[)") + c.entry + R"(,{"tag":"TILE_2"}]})", &errors);
        ASSERT_TRUE(content);
        ASSERT_EQ(content->tiles.size(), 1u) << c.entry;
        EXPECT_EQ(content->tiles[0].tag, "TILE_2");
        ASSERT_FALSE(errors.empty()) << c.entry;
        // Searches for the text inside the message, so the message may also say which entry it
        // means.
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    std::vector<std::string> errors;
    // LEFT_TO_RIGHT has a well-formed name, but that pair is joined by two pieces and has no
    // adaptor of its own. The second entry gives no connections, and its start and end are taken
    // from its name.
    auto adaptors =
        TileContent::Parse(R"({"adaptors":[{"tag":"LEFT_TO_RIGHT"},{"tag":"LEFT_TO_THIN"}]})", &errors);
    ASSERT_EQ(adaptors->adaptors.size(), 1u);
    EXPECT_EQ(adaptors->adaptors[0].start, PathConnection::LEFT);
    EXPECT_EQ(adaptors->adaptors[0].end, PathConnection::THIN);
    EXPECT_EQ(errors, std::vector<std::string>{"unknown adaptor LEFT_TO_RIGHT"});
    // A faulty entry is skipped, but text that is not complete JSON gives no content at all.
    EXPECT_FALSE(TileContent::Parse("{\"tiles\":[", &errors));
    Debug::Reset();
}

}  // namespace
