/*
 * Holds the fixed table of house ads and leads a press on one to the screen it advertises. Titles
 * and icons are stored as functions, so they are fetched when an ad is drawn.
 */
#include "ads/HouseAd.h"

#include "social/Leaderboard.h"
#include "ui/UIController.h"
#include "ui/UiIcons.h"

const std::array<HouseAdInfo, 4>& HouseAds::All() {
    static const std::array<HouseAdInfo, 4> all = {{
        {HouseAd::DAILY_WORD, "dailyWord", &Texts::DailyChallenge, &UiIcons::Gem},
        {HouseAd::LEADERBOARD, "leaderboard", &Texts::LeaderboardTitle, &UiIcons::Trophy},
        {HouseAd::UPGRADE, "upgrade", &Texts::UpgradeInfoDialogTitle, &UiIcons::Arrow},
        {HouseAd::MISSIONS, "missions", &Texts::Missions, &UiIcons::Coin},
    }};
    return all;
}

// The enum value is used as the index, so the table must keep the enum's order: UPGRADE is 2 and
// must stay the third entry.
const HouseAdInfo& HouseAds::Of(HouseAd kind) { return All()[static_cast<std::size_t>(kind)]; }

void HouseAds::Open(HouseAd kind) {
    UIController* ui = UIController::uic;
    if (!ui) return;
    switch (kind) {
        case HouseAd::DAILY_WORD:
            ui->ShowDailyChallengeDialog();
            break;
        case HouseAd::LEADERBOARD:
            Leaderboard::ShowLeaderboard();
            break;
        case HouseAd::UPGRADE:
            ui->ShowBoostsDialog();
            break;
        case HouseAd::MISSIONS:
            ui->ShowMissionDialog();
            break;
    }
}
