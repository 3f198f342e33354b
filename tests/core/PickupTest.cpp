// Collectibles in the running game: what each kind does when its detector reports the player, the letters of
// the daily word, and a run in which the held character picks up what the placement put on the track.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "collectibles/AdvanceCollectiblesSetter.h"
#include "collectibles/CollectibleCharactersController.h"
#include "collectibles/CollectibleController.h"
#include "collectibles/CollectibleProgressController.h"
#include "collectibles/CollectibleUIController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/Cache.h"
#include "core/RunFixture.h"
#include "daily/CharsConroller.h"
#include "player/CollectibleColorPerPixelDetection.h"
#include "social/SocialCache.h"
#include "social/TileDTO.h"
#include "storage/SecurePrefs.h"
#include "track/GameTiles.h"
#include "track/SinglePlayerGame.h"
#include "track/TileProp.h"

namespace {

// Offers two ways to a pickup: Touch fires the detector of a filled slot directly, for checking
// effects one by one, and Steer plays the run with the finger on the line until the character
// reaches an object by itself.
class PickupTest : public RunTest {
  protected:
    // Both accessors dereference without a check, so they may be used only while the scene's pool
    // and controller exist.
    Cache& pool() { return *Cache::c; }
    CharsConroller& daily() { return *gc.GetCharsController(); }

    // The first regular tile of the strip that has a special slot.
    TileProp* SlottedTile() {
        for (TileProp* t : gc.gameTiles->tiles())
            if (!t->isAdaptor && t->CanHaveCollectables()) return t;
        return nullptr;
    }
    // What the detector of the slot's object does when the player touches it.
    static void Touch(CollectibleController& slot) {
        GameObject* item = slot.collectable;
        // A failed ASSERT leaves only this helper, not the calling test, so the caller's own
        // checks still run and fail as well.
        ASSERT_NE(item, nullptr);
        auto* detector = item->GetComponent<CollectibleColorPerPixelDetection>();
        // A letter has no detector directly on its object; it is reached through the object's
        // characters controller.
        if (!detector) detector = item->GetComponent<CollectibleCharactersController>()->GetCCPPD();
        ASSERT_NE(detector, nullptr);
        ASSERT_EQ(detector->cc, &slot) << "the slot took the detector's reports";
        detector->Collect();
    }

    // The x of the line under the character, from the tile it stands on.
    float LineXUnderPlayer() const {
        const float y = gc.PlayerTransform()->position().y;
        for (const TileProp* t : gc.gameTiles->tiles()) {
            const float base = t->transform().position().y;
            // The range includes the lower edge and excludes the upper one, so a character exactly
            // on a seam belongs to the tile above: with base 10 and height 5, y = 15 is left to
            // the next tile.
            if (y < base || y >= base + t->TileHeight) continue;
            // An adaptor's layout is listed under its adaptorTag, that of a regular tile under its
            // object's tag. Without a layout the line is taken to be at x = 0.
            const TileLayout* layout =
                RunLibrary()->content().Find(t->isAdaptor ? t->adaptorTag : t->gameObject()->tag);
            return layout ? layout->At(y - base).x : 0.0f;
        }
        return 0;
    }
    // Holds the character and keeps the finger on the line, frame by frame, until `done` or n frames.
    void Steer(int n, const std::function<bool()>& done = {}) {
        PressOnPlayer();
        // `done` is asked before each frame, so no frame runs if it already holds, and the loop
        // stops with the scene exactly as the deciding frame left it. An empty `done` means n full
        // frames.
        for (int i = 0; i < n && !(done && done()); ++i) {
            // The pointer works in screen coordinates while the line is in world coordinates.
            // Converting anew in each frame follows both the line moving under the character and
            // the camera panning.
            const Vector3 at = Camera::main()->WorldToScreenPoint({LineXUnderPlayer(), 3.8f, 0});
            Input::PointerMove({at.x, at.y});
            Frames(1);
        }
    }
};

TEST_F(PickupTest, EveryKindReachesItsEffectAndGoesBackToThePool) {
    StartFirstRun();
    TileProp* tile = SlottedTile();
    ASSERT_NE(tile, nullptr);
    CollectibleController& slot = *tile->collectibles[0];
    struct Case {
        const char* tag;
        std::function<bool()> effect;
    };
    const int coins = CurrencyController::cc().Coins();
    // The order of the rows matters: the three coins add up in one wallet, so they expect coins +
    // 1, + 2 and + 3. The gem row expects 6 because the profile starts with 5.
    const std::vector<Case> cases = {
        {"GOLD_COIN",
         [&] { return CurrencyController::cc().Coins() == coins + 1 && Tracked(TItems::COINS) == 1; }},
        {"SILVER_COIN", [&] { return CurrencyController::cc().Coins() == coins + 2; }},
        {"BRONZE_COIN", [&] { return CurrencyController::cc().Coins() == coins + 3; }},
        {"GEM", [&] { return CurrencyController::cc().Gems() == 6 && Tracked(TItems::GEMS) == 1; }},
        {"SHIELD", [&] { return powerUps.shield->ItemActive() && Tracked(TItems::COLLECT_SHIELD) == 1; }},
        {"WINGS", [&] { return powerUps.wings->ItemActive() && Tracked(TItems::COLLECT_WINGS) == 1; }},
        {"HASTE", [&] { return powerUps.haste->ItemActive() && Tracked(TItems::COLLECT_HASTE) == 1; }},
        {"SLOWER", [&] { return powerUps.snail->ItemActive() && Tracked(TItems::COLLECT_SNAIL) == 1; }},
        {"SCORE_X2",
         [&] { return powerUps.scoreX2->ItemActive() && Tracked(TItems::COLLECT_SCORE_DOUBLER) == 1; }},
        {"PROG_CHAR", [&] { return true; }},  // outside the table: logged and returned, nothing else
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Counted before the slot is filled, so one more at the end means the pool has gained an
        // object over the whole round trip.
        const size_t idle = pool().IdleCount(c.tag);
        const size_t events = fresh.analytics->events.size();
        slot.AddGenericCollectable(c.tag);
        Touch(slot);
        EXPECT_TRUE(c.effect());
        EXPECT_EQ(slot.collectable, nullptr) << "the slot is empty at once";
        EXPECT_EQ(pool().IdleCount(c.tag), idle + 1) << "the object is back in the pool";
        ASSERT_GT(fresh.analytics->events.size(), events);
        // The old size is the index of the first event this pickup added.
        const AnalyticsEvent& e = fresh.analytics->events[events];
        EXPECT_EQ(e.name, "Collectible");
        EXPECT_EQ(e.parameterName, std::string("collected_") + c.tag);
        EXPECT_EQ(Tracked(TItems::DAILY_LETTER), 0) << "only a letter counts as one";
        EXPECT_EQ(daily().nextChar, 0);
    }

    // A letter goes to the daily challenge and nowhere else.
    const int before = CurrencyController::cc().Coins(), gems = CurrencyController::cc().Gems();
    // The letter asked for is the one the word needs next, so collecting it moves nextChar from 0
    // to 1.
    slot.AddChar(daily().GetNextChar());
    Touch(slot);
    EXPECT_EQ(daily().nextChar, 1);
    EXPECT_EQ(Tracked(TItems::DAILY_LETTER), 1);
    EXPECT_EQ(CurrencyController::cc().Coins(), before);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems);
    EXPECT_EQ(slot.collectable, nullptr);
    EXPECT_EQ(pool().IdleCount("CHAR"), 1u);
    EXPECT_TRUE(Logged("Collectible"));
}

TEST_F(PickupTest, StartUpParksTwoObjectsPerLetterOfTodaysWordOutsideThePlayArea) {
    const std::string word = daily().NextWord();
    ASSERT_FALSE(word.empty());
    for (const char* tag : {"CHAR", "PROG_CHAR"}) {
        std::string shown;
        for (const GameObject* o : scene.FindGameObjectsWithTag(tag)) {
            // Inactive objects with the same tag are not on show and would spoil the count of one
            // object per letter and tag.
            if (!o->activeSelf()) continue;
            const Vector3 p = o->transform.position();
            EXPECT_GE(p.x, 10.0f) << tag;
            EXPECT_EQ(p.y, std::string(tag) == "CHAR" ? 10.0f : 0.0f);
            shown += o->GetComponent<CollectibleCharactersController>()->GetChar();
        }
        // Only the number of letters is compared, since the order in which the scene returns the
        // objects need not be that of the word.
        EXPECT_EQ(shown.size(), word.size()) << tag;
    }
}

TEST_F(PickupTest, ALetterIsSavedATenthOfASecondAfterThePlayerStopsOrDies) {
    StartFirstRun();
    Hold(10);
    gc.DCCharCollected('X');
    EXPECT_TRUE(gc.mustSaveDC);
    // Half a second of movement is far longer than the tenth of a second the save waits, so a wait
    // that ran on while moving would be caught here.
    Frames(30);
    EXPECT_FALSE(SecurePrefs::HasKey("DAILY_CHALLENGE")) << "no save while the player moves";
    Release();
    Frames(1);
    // The save is still pending after 0.05 s and done after 0.15 s, which encloses the delay.
    Seconds(0.05f);
    EXPECT_TRUE(gc.mustSaveDC);
    Seconds(0.1f);
    EXPECT_FALSE(gc.mustSaveDC);
    EXPECT_EQ(SecurePrefs::GetString("DAILY_CHALLENGE"), daily().ToJson());
    EXPECT_NE(daily().ToJson().find("\"CNC\":1,"), std::string::npos);

    // Starts the log afresh, so the save of the first half is not counted below.
    Debug::Reset();
    Debug::Capture();
    Hold(5);
    gc.DCCharCollected('X');
    // The crash comes while the character is still held, so this save is started by the death and
    // not by a lifted finger.
    gc.PlayerOffLine();
    Seconds(0.2f);
    EXPECT_FALSE(gc.mustSaveDC) << "a crash with a letter pending saves it";
    EXPECT_NE(SecurePrefs::GetString("DAILY_CHALLENGE").find("\"CNC\":2,"), std::string::npos);
    // A crash also stops the movement, so the log is counted to show that the two conditions
    // together still lead to one save.
    int saves = 0;
    for (const auto& line : Debug::Lines()) saves += line.text == "SAVE DC";
    EXPECT_EQ(saves, 1);
}

TEST_F(PickupTest, CompletingTheWordOnFiveDaysInARowPaysTheGrowingRewards) {
    StartFirstRun();
    struct Day {
        int coins, gems;
    };
    // The fifth day pays 15 gems instead of coins, and the sixth row shows that a longer streak
    // stays at that reward.
    const std::vector<Day> rewards = {{100, 0}, {300, 0}, {600, 0}, {1000, 0}, {0, 15}, {0, 15}};
    // The destructor restores the real clock even when the test is left early, so later tests do
    // not run in 2030.
    struct Clock {
        Clock() { DateTime::SetClockForTests(DateTime(2030, 6, 1, 10, 0, 0).Ticks()); }
        ~Clock() { DateTime::ResetClock(); }
    } clock;
    for (const Day& r : rewards) {
        const int coins = CurrencyController::cc().Coins(), gems = CurrencyController::cc().Gems();
        // The length is taken before the first letter is collected, so the loop bound cannot
        // change along the way, and it is taken anew each day because words may differ in length.
        const size_t length = daily().NextWord().size();
        for (size_t i = 0; i < length; ++i) gc.DCCharCollected(daily().GetNextChar());
        EXPECT_TRUE(daily().IsDailyChallengeCompletedForToday());
        EXPECT_EQ(CurrencyController::cc().Coins() - coins, r.coins) << "streak day " << daily().challengeDay;
        EXPECT_EQ(CurrencyController::cc().Gems() - gems, r.gems) << "streak day " << daily().challengeDay;
        gc.DCCharCollected('Z');  // a spare letter after the end pays nothing more
        EXPECT_EQ(CurrencyController::cc().Coins() - coins, r.coins);
        // Exactly one day later it is 10:00 on the next date, so the streak continues without a
        // gap.
        DateTime::AdvanceClockForTests(DateTime::TICKS_PER_DAY);
    }
    EXPECT_EQ(Tracked(TItems::DAILY_CHALLENGE), 6);
}

TEST_F(PickupTest, TheHeldCharacterPicksUpWhatThePlacementPutOnTheTrack) {
    StartFirstRun();
    // The run just started has already placed its collectibles, so it is taken down and replaced
    // by one that uses the setter prepared here.
    gc.DestroyGame();
    auto setter = std::make_unique<AdvanceCollectiblesSetter>(gc.GetCharsController());
    // Must be set before the setter is moved into the game; afterwards the local pointer is empty.
    setter->gemController.probFactor = 1e9f;  // a gem at every milestone
    gc.StartNewGame(std::make_shared<SinglePlayerGame>(6, std::move(setter)));
    Frames(1);

    // What the strategy placed on the strip, by kind.
    auto placed = [&](const std::string& kind) {
        int n = 0;
        for (const TileProp* t : gc.gameTiles->tiles()) {
            // Tag() is an optional, so an empty slot compares unequal to the kind and adds 0.
            for (const CollectibleController* s : t->collectibles) n += s->Tag() == kind;
            for (const CollectibleController* s : t->commonCollectibles) n += s->Tag() == kind;
        }
        return n;
    };
    const int coinsOnTrack = placed("GOLD_COIN"), gemsOnTrack = placed("GEM");
    ASSERT_GT(coinsOnTrack, 0);
    ASSERT_GT(gemsOnTrack, 0);
    // Steers until the first object of a kind on the strip is picked up; answers whether it went back to the
    // pool at once.
    auto pickUpFirst = [&](const std::function<bool(const std::string&)>& kind) {
        // Works in two stages: steer until a matching object is on the strip, then steer until its
        // slot is empty. Once a slot is chosen, `find` keeps it, so objects that appear later do
        // not change the target.
        CollectibleController* slot = nullptr;
        auto find = [&] {
            for (TileProp* t : gc.gameTiles->tiles()) {
                for (CollectibleController* s : t->collectibles)
                    if (!slot && s->Tag() && kind(*s->Tag())) slot = s;
                for (CollectibleController* s : t->commonCollectibles)
                    if (!slot && s->Tag() && kind(*s->Tag())) slot = s;
            }
            return slot != nullptr;
        };
        Steer(1500, find);
        if (!slot) return false;
        // Remembered now because the slot drops its pointer on pickup, and the object is then
        // looked for in the pool.
        GameObject* item = slot->collectable;
        Steer(1500, [&] { return slot->collectable == nullptr; });
        // Steering stops at the frame that emptied the slot, so the object must already be idle
        // and inactive without another frame.
        const auto& idle = pool().cache.at(item->tag);
        return std::find(idle.begin(), idle.end(), item) != idle.end() && !item->activeSelf();
    };
    const int gems = CurrencyController::cc().Gems();
    EXPECT_TRUE(pickUpFirst([](const std::string& t) { return t == "GOLD_COIN"; }));
    EXPECT_TRUE(pickUpFirst([](const std::string& t) { return t == "GEM"; }));
    EXPECT_TRUE(pickUpFirst([](const std::string& t) {
        return t == "SHIELD" || t == "WINGS" || t == "SLOWER" || t == "SCORE_X2";
    }));
    ASSERT_EQ(gc.currentState, UpdateState::GameIsRunning) << "the finger stayed on the line";
    EXPECT_GT(Tracked(TItems::COINS), 0);
    // Comparing the balance itself, not a difference, works because the wallet of this fixture
    // starts without coins. The gems start above zero and are therefore compared with the amount
    // noted earlier.
    EXPECT_EQ(CurrencyController::cc().Coins(), Tracked(TItems::COINS)) << "every coin reached the wallet";
    EXPECT_GT(Tracked(TItems::GEMS), 0);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems + Tracked(TItems::GEMS))
        << "every gem reached the wallet";
    EXPECT_EQ(Tracked(TItems::COLLECT_POWER_UP), 1);
    EXPECT_EQ(powerUps.ActivePowerUps().size(), 1u) << "the power-up's timer runs";
}

}  // namespace

namespace {

TEST_F(PickupTest, AReplayPutsTheRecordedPowerUpsAndCoinsBackOnTheSameTiles) {
    StartFirstRun();
    // Play a while so that the record holds tiles with power-ups and coins; the finger stays on the line.
    Steer(2400);
    ASSERT_EQ(gc.currentState, UpdateState::GameIsRunning);
    // The shared pointer keeps this record alive and unchanged in hand when the challenge replaces
    // the running game.
    std::shared_ptr<const SocialCache> record = gc.socialCache;
    ASSERT_NE(record, nullptr);
    ASSERT_GT(record->Count(), 6);
    int powerUps = 0, coins = 0;
    for (int i = 0; i < record->Count(); ++i) {
        const TileDTO& e = record->Item(i);
        // A gem is recorded in the same field as a power-up but is not put back in a replay, so it
        // is left out here and in the comparison below.
        powerUps += e.CollType && *e.CollType != "GEM";
        coins += e.HasCoins;
    }
    // Without at least one of each in the record, the comparison below could pass without having
    // checked any.
    ASSERT_GT(powerUps, 0);
    ASSERT_GT(coins, 0);

    gc.StartChallengeGame(record);
    Frames(1);
    // The replay's strip: its regular tiles are the record's first entries, in order.
    int entry = 0;
    for (const TileProp* t : gc.gameTiles->tiles()) {
        // Adaptor tiles have no entry in the record. Advancing `entry` for them would pair the
        // following tiles with the wrong entries.
        if (t->isAdaptor) continue;
        const TileDTO& e = record->Item(entry++);
        SCOPED_TRACE("entry " + std::to_string(entry - 1) + " " + e.ToJSON());
        EXPECT_EQ(t->gameObject()->tag, e.Type);
        const bool recordedPowerUp = e.CollType && *e.CollType != "GEM";
        if (recordedPowerUp) {
            // CollInd is used as an index only when a power-up was recorded; then the same slot
            // must be chosen and hold the same kind.
            EXPECT_EQ(t->selectedColl, e.CollInd);
            EXPECT_EQ(t->collectibles[static_cast<size_t>(e.CollInd)]->Tag(), e.CollType);
        } else {
            for (const CollectibleController* s : t->collectibles)
                EXPECT_FALSE(s->Tag()) << "no gem, no letter";
        }
        for (const CollectibleController* s : t->commonCollectibles)
            EXPECT_EQ(s->Tag(), e.HasCoins ? std::optional<std::string>("GOLD_COIN") : std::nullopt);
    }
    // Makes sure that at least four regular tiles were compared.
    EXPECT_GT(entry, 3);
}

}  // namespace

namespace {

TEST_F(PickupTest, ALetterCollectedWhenTheGameEndsMidRunIsStillSaved) {
    StartFirstRun();
    Hold(10);
    gc.DCCharCollected('X');
    Frames(5);
    ASSERT_FALSE(SecurePrefs::HasKey("DAILY_CHALLENGE")) << "still holding: nothing saved yet";
    // Destroying the controller leaves no later frame for the delayed save, so the pending letter
    // has to be written during the destruction itself. After this only the store is read, because
    // the controller and what is reached through it are gone.
    scene.DestroyImmediate(objects.gameController);
    EXPECT_NE(SecurePrefs::GetString("DAILY_CHALLENGE").find("\"CNC\":1,"), std::string::npos);
}

}  // namespace
