/*
 * Checks which adaptor pieces join two path connections, first as pure kinds and then as scene
 * objects. AdaptorsFor() gives a list of zero, one or two kinds for a pair, ordered from the lower
 * tile to the upper one, and GetAdaptor() turns such a list into objects copied from templates.
 * The table below is compared in full, and a second test walks each chain by the ends of its
 * pieces, so a wrong entry in the table itself would also show up.
 */
#include <sstream>
#include <vector>

#include "track/TrackFixture.h"

namespace {

using P = PathConnection;

// The adaptor table row by row (from), column by column (to), in the order LEFT, CENTER, RIGHT, THICK,
// THIN_LEFT, THIN, THIN_RIGHT; pieces from the lower tile to the upper one, "" for none.
const char* const TABLE[7][7] = {
    {"", "LEFT_TO_CENTER", "LEFT_TO_CENTER CENTER_TO_RIGHT", "LEFT_TO_CENTER CENTER_TO_THICK",
     "LEFT_TO_THIN_LEFT", "LEFT_TO_THIN", "LEFT_TO_CENTER CENTER_TO_THIN_RIGHT"},
    {"CENTER_TO_LEFT", "", "CENTER_TO_RIGHT", "CENTER_TO_THICK", "CENTER_TO_THIN_LEFT", "CENTER_TO_THIN",
     "CENTER_TO_THIN_RIGHT"},
    {"RIGHT_TO_CENTER CENTER_TO_LEFT", "RIGHT_TO_CENTER", "", "RIGHT_TO_CENTER CENTER_TO_THICK",
     "RIGHT_TO_CENTER CENTER_TO_THIN_LEFT", "RIGHT_TO_THIN", "RIGHT_TO_THIN_RIGHT"},
    {"THICK_TO_CENTER CENTER_TO_LEFT", "THICK_TO_CENTER", "THICK_TO_CENTER CENTER_TO_RIGHT", "",
     "THICK_TO_CENTER CENTER_TO_THIN_LEFT", "THICK_TO_THIN", "THICK_TO_CENTER CENTER_TO_THIN_RIGHT"},
    {"THIN_LEFT_TO_LEFT", "THIN_LEFT_TO_CENTER", "THIN_LEFT_TO_CENTER CENTER_TO_RIGHT",
     "THIN_LEFT_TO_CENTER CENTER_TO_THICK", "", "THIN_LEFT_TO_THIN", "THIN_LEFT_TO_THIN THIN_TO_THIN_RIGHT"},
    {"THIN_TO_LEFT", "THIN_TO_CENTER", "THIN_TO_RIGHT", "THIN_TO_THICK", "THIN_TO_THIN_LEFT", "",
     "THIN_TO_THIN_RIGHT"},
    {"THIN_RIGHT_TO_CENTER CENTER_TO_LEFT", "THIN_RIGHT_TO_CENTER", "THIN_RIGHT_TO_RIGHT",
     "THIN_RIGHT_TO_CENTER CENTER_TO_THICK", "THIN_RIGHT_TO_THIN THIN_TO_THIN_LEFT", "THIN_RIGHT_TO_THIN",
     ""},
};

// Joins the names with single spaces in list order. An empty list gives "", which is how the table
// writes a pair that needs no piece.
std::string Names(const AdaptorKinds& kinds) {
    std::string out;
    for (Adaptor a : kinds) out += (out.empty() ? "" : " ") + std::string(AdaptorName(a));
    return out;
}

// Covers all 49 pairs, including the seven equal ones on the diagonal, which must give no pieces.
TEST(TileAdaptorTable, EveryPairGivesThePiecesOfTheTable) {
    for (int from = 0; from < 7; ++from)
        for (int to = 0; to < 7; ++to)
            EXPECT_EQ(Names(TileAdaptor::AdaptorsFor(static_cast<P>(from), static_cast<P>(to))),
                      TABLE[from][to])
                << PathConnectionName(static_cast<P>(from)) << " to "
                << PathConnectionName(static_cast<P>(to));
}

TEST(TileAdaptorTable, EachPieceJoinsWhatItsNameSaysAndChainsJoinUp) {
    for (int from = 0; from < 7; ++from)
        for (int to = 0; to < 7; ++to) {
            // The connection reached so far. From LEFT to RIGHT it begins at LEFT, LEFT_TO_CENTER
            // moves it to CENTER and CENTER_TO_RIGHT moves it to RIGHT.
            P at = static_cast<P>(from);
            for (Adaptor a : TileAdaptor::AdaptorsFor(at, static_cast<P>(to))) {
                EXPECT_EQ(EndsOf(a).from, at) << AdaptorName(a);
                at = EndsOf(a).to;
            }
            // For equal connections the inner loop does not run, and at is still the start, which
            // is also the target.
            EXPECT_EQ(at, static_cast<P>(to));
        }
}

TEST(TileAdaptorTable, NamesRoundTrip) {
    for (int a = 0; a < ADAPTOR_COUNT; ++a)
        EXPECT_EQ(ParseAdaptor(AdaptorName(static_cast<Adaptor>(a))), static_cast<Adaptor>(a));
    // The name has the usual form, but equal connections need no piece, so none is known by it.
    EXPECT_FALSE(ParseAdaptor("CENTER_TO_CENTER"));
    EXPECT_EQ(TileAdaptor::GetFromCenterToAdaptor(P::CENTER), Adaptor::CENTER_TO_THICK)
        << "a target without its own piece from the centre takes CENTER_TO_THICK";
    // The value 9 names no connection. The answer must still be a usable list, here the one for
    // CENTER to LEFT.
    EXPECT_EQ(Names(TileAdaptor::AdaptorsFor(static_cast<P>(9), P::LEFT)), "CENTER_TO_LEFT")
        << "a start outside the seven counts as CENTER";
}

class TileAdaptorTest : public TrackTest {
  protected:
    // All regular tiles get the default spec, since the test below looks only at adaptors.
    TrackScene track{[](int) { return TileSpec{}; }, false};
};

TEST_F(TileAdaptorTest, WritesTheTagsAndHandsOutFreshPieces) {
    // The static pointer must refer to the adaptors of this fixture's scene.
    EXPECT_EQ(TileAdaptor::ta, track.adaptors);
    // The tag is read from the template itself, so it is written before any copy is asked for, and
    // each copy can carry it.
    EXPECT_EQ(track.adaptors->thinLeftToLeft->GetComponent<TileProp>()->adaptorTag, "THIN_LEFT_TO_LEFT");
    EXPECT_EQ(track.adaptors->thinToRight->GetComponent<TileProp>()->adaptorTag, "THIN_TO_RIGHT");
    // Equal connections give an empty list, not a list with a null object in it.
    EXPECT_TRUE(track.adaptors->GetAdaptor(P::THIN, P::THIN).empty());
    // LEFT to THIN_RIGHT has no piece of its own and goes through CENTER, so this pair also checks
    // the order of two pieces.
    AdaptorObjects pieces = track.adaptors->GetAdaptor(P::LEFT, P::THIN_RIGHT);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->GetComponent<TileProp>()->adaptorTag, "LEFT_TO_CENTER");
    EXPECT_EQ(pieces[1]->GetComponent<TileProp>()->adaptorTag, "CENTER_TO_THIN_RIGHT");
    EXPECT_TRUE(pieces[0]->activeInHierarchy());
    EXPECT_NE(pieces[0], track.adaptors->leftToCenter) << "a copy, not the template";
}

}  // namespace
