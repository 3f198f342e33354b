#pragma once
// The report's figures of the collectibles and the daily word hunt, each a JSON value: what a tile carries
// now (a picked-up item no longer shows) and the state of today's word.
#include <string>

class CharsConroller;
class TileProp;

class CollectiblesReport {
  public:
    // {"special":"SHIELD","slot":0,"letter":null,"coins":true}: the item in the tile's special slot (its
    // pool tag; null for none or a letter), that slot's index (null when empty), the letter shown there
    // (null for none) and whether at least one coin is left.
    static std::string TileJson(const TileProp& tile);
    // {"word":"TIGER","nextChar":2,"challengeDay":1,"completedToday":false}; null without a challenge.
    static std::string DailyJson(CharsConroller* daily);
};
