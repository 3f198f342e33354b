// The dialogs around the run and the progress drop-down: mission skips and their prices, the store's two
// tabs, the boost-upgrade hint, the daily challenge dialog's cases, and the drop-down's queue and timing.
#include "UiFixture.h"
#include "daily/CharsConroller.h"
#include "daily/DailyChallengeDialogController.h"
#include "daily/DailyChallengeViews.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "progression/BoostsController.h"
#include "progression/CurrencyController.h"
#include "progression/MissionController.h"
#include "progression/UpgradesManager.h"
#include "ui/DropDown.h"
#include "ui/EnoughCoinsForUpgrateInfoDialog.h"
#include "ui/MissionDialogController.h"
#include "ui/MissionUIController.h"
#include "ui/StoreDialogController.h"

namespace {

class AroundTheRunTest : public UiTest {
  protected:
    CurrencyController& wallet = CurrencyController::cc();
    MissionController& missions = *gc.missionController;

    // Empties the wallet before crediting, so the balance is exactly the given number whatever an
    // earlier step or the first run left there.
    void SetCoins(int coins) {
        wallet.DebitCoins(wallet.Coins());
        wallet.CreditCoins(coins);
    }
};

TEST_F(AroundTheRunTest, SkipPricesFollowTheTableUpToTheCap) {
    // The pairs are skips already made and the price of the next one. From 9 skips on the price
    // stays at 3500, and 250 checks that a count far past the table still gets the cap instead of
    // reading beyond its end.
    const std::pair<int, int> cases[] = {{0, 500},  {1, 600},   {4, 1300},  {8, 3000},
                                         {9, 3500}, {10, 3500}, {250, 3500}};
    for (auto [skipped, price] : cases) {
        missions.skippedMissions = skipped;
        EXPECT_EQ(MissionUIController::GetSkipPrice(), price) << skipped;
    }
    // The table has to end on the cap itself, or the price would jump where the lookup passes from
    // the table to the cap.
    EXPECT_EQ(MissionUIController::SkipPrice.back(), MissionUIController::SkipPriceMax);
}

TEST_F(AroundTheRunTest, ASkipPaysOnceCompletesTheRowAndAnnouncesIt) {
    StartFirstRun();
    auto& dialog = *static_cast<MissionDialogController*>(ui.missionDialog);
    // One coin below the first price of 500, so the tap must be refused and the price drawn in the
    // warning colour.
    SetCoins(499);
    ui.ShowMissionDialog();
    Frames(10);
    EXPECT_EQ(dialog.mission1->skipAmmount->text, "500");
    EXPECT_EQ(dialog.mission1->skipAmmount->color, DialogLook::WARNING);
    Tap("skipMission1");
    EXPECT_EQ(wallet.Coins(), 499) << "too few coins: nothing changes";
    EXPECT_FALSE(missions.GetCurrentMission(0).IsComplete);
    EXPECT_TRUE(dialog.mission1->skipButton->activeSelf());

    SetCoins(1200);
    // Two presses in one frame pay one skip.
    ButtonNamed("skipMission1")->Click();
    // Click is called directly so that no frame runs between the presses. The balance would show a
    // second payment: 1200 - 500 leaves 700, which is enough for the next skip at 600 and would
    // then drop to 100.
    ButtonNamed("skipMission1")->Click();
    EXPECT_EQ(wallet.Coins(), 700);
    EXPECT_TRUE(missions.GetCurrentMission(0).IsComplete);
    EXPECT_TRUE(dialog.mission1->check->activeSelf());
    EXPECT_FALSE(dialog.mission1->skipButton->activeSelf());
    EXPECT_EQ(dialog.mission2->skipAmmount->text, "600") << "the next skip costs more";
    // The size is asserted before front() is read, since reading the front of an empty queue is
    // undefined. It also shows that the refused tap announced nothing.
    ASSERT_EQ(DropDown::dd->queue.size(), 1u);
    EXPECT_EQ(DropDown::dd->queue.front().Type, ProgressItemType::MISSION_COMPLETED);

    // Completing the last two in the open dialog starts the next set, which the dialog shows at once.
    SetCoins(5000);
    Tap("skipMission2");
    Tap("skipMission3");
    EXPECT_EQ(missions.GetCurrentMissionSet(), 1);
    EXPECT_EQ(dialog.missionSet->text, "Mission set 2");
    EXPECT_FALSE(missions.GetCurrentMission(0).IsComplete);
    EXPECT_TRUE(dialog.mission1->skipButton->activeSelf());
    // The second and third skips cost 600 and 800, so 3600 coins are left. The count of skips
    // carries on through the set, and starting the next set costs nothing extra.
    EXPECT_EQ(wallet.Coins(), 5000 - 600 - 800);
    EXPECT_TRUE(Shown(ui.missionDialog));
}

TEST_F(AroundTheRunTest, TheStoreSellsBoostLevelsAndGemPacksForCoinsOnly) {
    StartFirstRun();
    auto& store = *static_cast<StoreDialogController*>(ui.shopDialog);
    ui.ShowBoostsDialog();
    Frames(10);
    EXPECT_FALSE(store.IsShopTab());
    UpgradesManager& um = *UpgradesManager::um;
    // The first shield level costs 200. With 199 the level stays 0; with exactly 200 the purchase
    // goes through and leaves 0, so the comparison must accept an equal balance.
    SetCoins(199);
    store.boosts->UpgradeShield();
    EXPECT_EQ(um.ShieldLevel(), 0);
    SetCoins(200);
    store.boosts->UpgradeShield();
    EXPECT_EQ(um.ShieldLevel(), 1);
    EXPECT_EQ(wallet.Coins(), 0);
    // The label is read only after frames have run, because it is checked as following the wallet,
    // not as being written by the purchase call.
    Frames(2);
    EXPECT_EQ(store.coinsText->text, "0") << "the balance follows the purchase";

    Tap("StoreTab");
    EXPECT_TRUE(store.IsShopTab());
    const int gems = wallet.Gems();
    // The same boundary for the gem pack, which costs 1000: at 999 the price is shown as a warning
    // and the tap changes neither currency.
    SetCoins(999);
    Frames(2);
    EXPECT_EQ(store.packPrices[0]->color, DialogLook::WARNING);
    Tap("BuyPileOfGems");
    EXPECT_EQ(wallet.Gems(), gems);
    EXPECT_EQ(wallet.Coins(), 999);
    SetCoins(1000);
    Tap("BuyPileOfGems");
    // The expected gain is read from the pack table, so changing the pack's gem amount needs no
    // change here, while changing its price does.
    EXPECT_EQ(wallet.Gems(), gems + StoreDialogController::PACKS[0].gems);
    EXPECT_EQ(wallet.Coins(), 0);

    // The menu's store button opens the shop tab, the hint's button the boosts tab.
    store.Hide();
    Seconds(1);
    ui.ShowShopDialog();
    EXPECT_TRUE(store.IsShopTab());
}

TEST_F(AroundTheRunTest, TheBoostHintIsForPlayersWhoCanPayAndNeverBought) {
    struct Case {
        int coins;
        bool bought;
        bool hint;
    };
    // One case just under the price, one exactly on it and one rich player who has already bought.
    // In the last the boost is still affordable, so only the earlier purchase can turn the hint
    // off.
    for (const Case c : {Case{199, false, false}, Case{200, false, true}, Case{5000, true, false}}) {
        SetCoins(c.coins);
        UpgradesManager::um->SetShieldLevel(c.bought ? 1 : 0);
        EXPECT_EQ(EnoughCoinsForUpgrateInfoDialog::CanBuyBoost(), c.coins >= 200) << c.coins;
        EXPECT_EQ(EnoughCoinsForUpgrateInfoDialog::ShouldShowUpgradeAvailableHint(), c.hint) << c.coins;
    }
    StartFirstRun();
    // The dialog is opened directly, not through the hint's condition: the loop leaves 5000 coins
    // and shield level 1, for which that condition is false.
    ui.ShowBoostsAvailableInfoDialog();
    Frames(10);
    Tap("UpgradeNowButton");
    EXPECT_EQ(VisibleDialogs(), std::vector<std::string>{"shopDialog"});
    EXPECT_FALSE(static_cast<StoreDialogController*>(ui.shopDialog)->IsShopTab());
}

TEST_F(AroundTheRunTest, TheDailyDialogShowsTheWordTheStreakAndTheReward) {
    StartFirstRun();
    auto& dialog = *static_cast<DailyChallengeDialogController*>(ui.dailyChallengeDialog);
    CharsConroller& cc = *gc.GetCharsController();
    struct Case {
        const char* word;
        int nextChar, day;
        bool done;
        std::vector<bool> found;  // the shown slots, collected or not; empty: none shown
        int todayMarker;          // 1 .. 5
        std::vector<bool> ticks;
        int picture;  // 1 .. 5
    };
    // The cases cover a partly found word, a length without a layout, a streak in progress, and
    // day 5 both done and not done. The challenge day counts from zero completed days, so day 2
    // ticks two days and marks the third as today. At day 5 the marker stays on the fifth, and its
    // tick depends on whether today's word is done: HOUSES has five ticks, TREE four.
    const std::vector<Case> cases = {
        {"BIRD", 2, 0, false, {true, true, false, false}, 1, {false, false, false, false, false}, 1},
        {"ABCDEFG", 0, 0, false, {}, 1, {false, false, false, false, false}, 1},
        {"CAT", 1, 2, false, {true, false, false}, 3, {true, true, false, false, false}, 3},
        {"HOUSES", 6, 5, true, {true, true, true, true, true, true}, 5, {true, true, true, true, true}, 5},
        {"TREE", 0, 5, false, {false, false, false, false}, 5, {true, true, true, true, false}, 5},
    };
    for (const Case& c : cases) {
        // NextWord runs before the fields are overwritten, so the case's own word, position and
        // day are the ones the dialog shows.
        cc.NextWord();
        cc.lastChars = c.word;
        cc.nextChar = c.nextChar;
        cc.challengeDay = c.day;
        // A challenge counts as done only when its end falls on today, so three days ago stands
        // for an unfinished one.
        cc.challengeEndedTime = c.done ? DateTime::Today() : DateTime::Today().AddDays(-3);
        // The log is restarted for each case, so the length message found below comes from this
        // case's Show and not from an earlier one.
        Debug::Reset();
        Debug::Capture();
        dialog.Show();
        std::vector<bool> found;
        // Hidden slots are skipped, so the comparison checks the number of letters as well as
        // which are found: CAT at position 1 must give exactly {true, false, false}.
        for (auto* slot : dialog.dcdwc->all)
            if (slot->gameObject()->activeSelf()) found.push_back(slot->IsFound());
        EXPECT_EQ(found, c.found) << c.word;
        if (c.found.empty()) {
            EXPECT_TRUE(Debug::Contains("WORD LENGTH OF 7 NOT SUPPORTED FOR DAILY CHALLENGE!!!")) << c.word;
        }
        DCTodayController* markers[] = {dialog.dccc->day1, dialog.dccc->day2, dialog.dccc->day3,
                                        dialog.dccc->day4, dialog.dccc->day5};
        std::vector<bool> ticks;
        for (int i = 0; i < 5; ++i) {
            // Markers are compared one by one, which proves both that the right day is today's and
            // that no other day is marked with it.
            EXPECT_EQ(markers[i]->IsToday(), i + 1 == c.todayMarker) << c.word << " day " << i + 1;
            ticks.push_back(markers[i]->check->activeSelf());
        }
        EXPECT_EQ(ticks, c.ticks) << c.word;
        GameObject* pictures[] = {dialog.dccic->day1, dialog.dccic->day2, dialog.dccic->day3,
                                  dialog.dccic->day4, dialog.dccic->day5};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(pictures[i]->activeSelf(), i + 1 == c.picture) << c.word;
        EXPECT_EQ(dialog.dccc->challengeInProgress->activeSelf(), !c.done) << c.word;
        EXPECT_EQ(dialog.dccc->challengeCompleted->activeSelf(), c.done) << c.word;
        dialog.Hide();
        Seconds(0.5f);
    }
    // Streak day 5, not done: the fifth marker is today's, with its "!".
    EXPECT_EQ(dialog.dccc->day5->dayText->text, "Today!");
    EXPECT_EQ(dialog.dccc->day4->dayText->text, "Day 4");
}

TEST_F(AroundTheRunTest, TheCountdownRunsToLocalMidnight) {
    // Each time plus its countdown makes 24 hours: 16:54:51 and 07:05:09, for example. Exactly at
    // midnight a whole day remains, so the text is 24:00:00 and not 00:00:00.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime(2026, 12, 23, 23, 59, 30), "00:00:30"},
        {DateTime(2026, 12, 23, 16, 54, 51), "07:05:09"},
        {DateTime(2026, 12, 24, 0, 0, 0), "24:00:00"},
    };
    // The clock takes UTC ticks and an offset in seconds. Local 23:59:30 is set as 21:59:30 UTC,
    // so a countdown to UTC midnight would show 02:00:30 instead of 00:00:30 and fail.
    for (const auto& [now, shown] : cases) {
        // Local time two hours ahead of UTC: the countdown is to the local midnight.
        DateTime::SetClockForTests(now.Ticks() - 2 * DateTime::TICKS_PER_HOUR, 2 * 3600);
        EXPECT_EQ(TimeLeft::Format(), shown);
    }
    // The test clock is set through a static call and does not end with this test's scope, so it
    // is put back here.
    DateTime::ResetClock();
}

class DropDownTest : public UiTest {
  protected:
    // Bound while the fixture is constructed, after its base, so UiTest's constructor must already
    // have created the drop-down.
    DropDown& dd = *DropDown::dd;
    // Steps frame by frame, noting each new message shown and the second it started.
    std::vector<std::pair<ProgressItemType, float>> Watch(float seconds) {
        std::vector<std::pair<ProgressItemType, float>> out;
        bool wasShowing = false;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            // Only the change from nothing showing to something showing is recorded. This relies
            // on the pause between messages: two with no empty frame between them would count as
            // one. A message already up after the first frame is noted at second 0.
            const bool showing = dd.Showing() != nullptr;
            if (showing && !wasShowing) out.push_back({dd.Showing()->Type, f / 60.0f});
            wasShowing = showing;
        }
        return out;
    }
};

TEST_F(DropDownTest, MessagesArrivingTogetherShowOneAtATimeInOrder) {
    StartFirstRun();
    const Vector3 rest = dd.gameObject()->transform.localPosition;
    // A dozen at once: letters, missions, the set and the friend's score.
    for (int i = 0; i < 4; ++i) dd.ShowDCProgress();
    for (int i = 0; i < 3; ++i) gc.MissionCompleted(i);
    gc.MissionSetCompleted();
    dd.ShowChallengeWon();
    for (int i = 0; i < 3; ++i) dd.ShowDCProgress();
    // 4 letters, 3 missions, the set, the won challenge and 3 more letters make 12, so each call
    // has queued one message and none was merged or dropped.
    ASSERT_EQ(dd.queue.size(), 12u);
    // Allows 4.1 s, the longest accepted cycle, for each message and one second more for the last
    // to slide back: 50.2 s in all.
    const auto shown = Watch(12 * 4.1f + 1);
    ASSERT_EQ(shown.size(), 12u);
    const ProgressItemType L = ProgressItemType::DC_LETTER_COLLECTED, M = ProgressItemType::MISSION_COMPLETED;
    const std::vector<ProgressItemType> order = {
        L, L, L, L, M, M, M, ProgressItemType::MISSION_SET_COMPLETED, ProgressItemType::CHALLENGE_WON,
        L, L, L};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, order[i]) << i;
        if (i > 0) {
            // One cycle: 0.25 s down, 3 s, 0.25 s up, 0.5 s pause, and a few frames.
            const float gap = shown[i].second - shown[i - 1].second;
            // The four phases add up to 4.0 s, and the upper limit leaves 0.1 s, which is six
            // frames at 60 per second, for the steps between phases.
            EXPECT_GE(gap, 4.0f) << i;
            EXPECT_LE(gap, 4.1f) << i;
        }
    }
    EXPECT_TRUE(dd.queue.empty());
    EXPECT_EQ(dd.state, ProgressState::Waiting);
    EXPECT_EQ(dd.gameObject()->transform.localPosition.y, rest.y) << "the panel is back at rest";
}

TEST_F(DropDownTest, TheLastLetterShowsTheWordThenTheCompletedDay) {
    StartFirstRun();
    CharsConroller& cc = *gc.GetCharsController();
    cc.NextWord();
    cc.lastChars = "CAT";
    // Position 3 equals the length of CAT, so the whole word is found. Together with the end date
    // of today this makes one ShowDCProgress call queue two messages, the word and then the
    // completed day.
    cc.nextChar = 3;
    cc.challengeDay = 2;
    cc.challengeEndedTime = DateTime::Today();
    dd.ShowDCProgress();
    ASSERT_EQ(dd.queue.size(), 2u);
    Frames(1);
    ASSERT_EQ(dd.chars.size(), 3u);
    for (auto* letter : dd.chars) EXPECT_TRUE(letter->IsFound());
    EXPECT_EQ(dd.chars[1]->foundLabel->text, "A");
    Seconds(3);
    // Halfway: the panel is down by its slide.
    EXPECT_TRUE(dd.lettersRow->activeSelf());
    // About 4.1 s have now passed since the start, just beyond the first 4.0 s cycle, so the
    // second message is on screen.
    Seconds(1.1f);
    ASSERT_TRUE(dd.Showing() != nullptr);
    EXPECT_EQ(dd.Showing()->Type, ProgressItemType::DC_COMPLETED);
    EXPECT_TRUE(dd.chars.empty()) << "the letter row went with its message";
    EXPECT_TRUE(dd.completed->activeSelf());
    // The completed-day pictures are indexed from 0, so challenge day 2 lights index 1 and no
    // other.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dd.daysCompleted[i]->activeSelf(), i == 1) << i;

    dd.MissionCompleted(0);
    // Brings the total to about 8.3 s, past two full cycles, so the mission message queued behind
    // the day is now showing.
    Seconds(4.2f);
    ASSERT_TRUE(dd.Showing() != nullptr);
    // Missions are numbered from 0 in the code and from 1 in the text, so mission 0 reads as
    // "Mission 1".
    EXPECT_EQ(dd.missionCompletedText->text,
              "Mission 1 completed: " + gc.missionController->GetCurrentMission(0).GetI18NText());
}

}  // namespace
