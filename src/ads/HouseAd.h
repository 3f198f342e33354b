#pragma once
// The house ads the local network serves: each advertises one of the game's own features and opens its
// screen when pressed. (The challenge dialog belongs to the end of a run, so no ad opens it: its friends'
// scores are advertised through the leaderboard screen.)
#include <array>
#include <memory>

#include "texts/Texts.h"

class Sprite;

enum class HouseAd { DAILY_WORD, LEADERBOARD, UPGRADE, MISSIONS };

struct HouseAdInfo {
    HouseAd kind;
    const char* name;  // for the report and logs
    Texts::Property title;
    std::shared_ptr<Sprite> (*icon)();
};

class HouseAds {
  public:
    static const std::array<HouseAdInfo, 4>& All();
    static const HouseAdInfo& Of(HouseAd kind);
    // Opens the dialog the ad advertises.
    static void Open(HouseAd kind);
};
