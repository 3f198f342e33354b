/*
 * Exercises the object pool that the track scene builds: which tags it registers, and how objects
 * pass between use and the idle stack of each tag. The middle tests request, return and request
 * again, comparing pointers to tell a reused object from a new copy. Failures are checked through
 * the debug log, and the last test wakes a second pool in a bare scene of its own.
 */
#include "track/TrackFixture.h"

namespace {

class CacheTest : public TrackTest {
  protected:
    // The order of these two members matters: pool binds to track's cache, so track must be
    // constructed first.
    TrackScene track{[](int) { return TileSpec{}; }, false};
    Cache& pool = *track.cache;
};

TEST_F(CacheTest, RegistersItsOwnTagsAndTheAdaptorsWithTemplatesSwitchedOff) {
    EXPECT_EQ(Cache::c, &pool);
    EXPECT_EQ(pool.originals.size(), 36u + 26u);
    for (const auto& [tag, original] : pool.originals) {
        EXPECT_FALSE(original->activeSelf()) << tag;
        // This looks for the tag's entry, whatever the number of idle objects under it.
        EXPECT_EQ(pool.cache.count(tag), 1u) << tag;
    }
    EXPECT_TRUE(pool.HasObject("TILE_26"));
    EXPECT_TRUE(pool.HasObject("THIN_LEFT_TO_LEFT"));
    EXPECT_FALSE(pool.HasObject("TILE_27"));
}

TEST_F(CacheTest, ReturnedObjectComesBackOnAtTheOriginUnrotated) {
    GameObject* first = pool.GetObject("GEM");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), pool.gameObject()) << "a new copy hangs under the pool's object";
    first->transform.SetParent(&track.container->transform, true);
    // The spot and the rotation differ from the defaults, so the checks after the second request
    // prove a reset.
    first->transform.SetPosition({3, -7, 1});
    first->transform.SetRotation(Quaternion::Euler(0, 0, 40));
    pool.PutObject(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), nullptr) << "returned objects move to the scene root";
    EXPECT_EQ(first->transform.position(), Vector3(3, -7, 1)) << "keeping their world position";

    GameObject* again = pool.GetObject("GEM");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform.position(), Vector3(0, 0, 0));
    EXPECT_EQ(again->transform.rotation(), Quaternion::identity());
}

TEST_F(CacheTest, HandsOutTheLastReturnedFirstAndMakesCopiesOnDemand) {
    GameObject* a = pool.GetObject("TILE_3");
    GameObject* b = pool.GetObject("TILE_3");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "two requests without a return make two copies";
    pool.PutObject(a);
    pool.PutObject(b);
    EXPECT_EQ(pool.IdleCount("TILE_3"), 2u);
    EXPECT_EQ(pool.GetObject("TILE_3"), b);
    EXPECT_EQ(pool.GetObject("TILE_3"), a);
    // Both returned copies are out again and the stack is empty, so this request has to build a
    // third.
    GameObject* c = pool.GetObject("TILE_3");
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(c->tag, "TILE_3");
    EXPECT_NE(c->GetComponent<TileProp>(), nullptr) << "a copy is built like its template";
}

TEST_F(CacheTest, ReturningUnderAnotherTagMakesItAvailableThere) {
    GameObject* coin = pool.GetObject("GOLD_COIN");
    pool.PutObject(coin, "SHIELD");
    EXPECT_EQ(pool.IdleCount("GOLD_COIN"), 0u);
    EXPECT_EQ(pool.GetObject("SHIELD"), coin);
    GameObject* fresh = pool.GetObject("GOLD_COIN");
    EXPECT_NE(fresh, coin);
}

TEST_F(CacheTest, UnknownTagGivesNothing) {
    EXPECT_EQ(pool.GetObject("NO_SUCH_TAG"), nullptr);
    EXPECT_TRUE(Debug::Contains("NO_SUCH_TAG"));
}

TEST_F(CacheTest, MissingTemplateIsReportedAtRegistration) {
    Scene scene;
    GameObject* central = scene.CreateObject("GameController");
    Cache* second = central->AddComponent<Cache>();
    EXPECT_TRUE(Debug::Contains("no scene object tagged GEM"));
    EXPECT_FALSE(second->HasObject("GEM"));
}

}  // namespace
