#pragma once
// The tile source of a challenge replay: the recorded tiles in order with their recorded collectibles,
// then generated tiles at the record's level once the record is used up. Adaptors are not recorded;
// the strip derives them again from the tiles' connections.
#include <memory>

#include "social/SocialCache.h"
#include "track/Game.h"

class ChallengeGame : public Game {
  public:
    // A record's level outside MIN_LEVEL .. MAX_LEVEL is clamped into it for the generator.
    explicit ChallengeGame(std::shared_ptr<const SocialCache> record,
                           std::unique_ptr<CollectiblesSetter> setter = nullptr);

    // A recorded type that is not a pooled tile ("TILE_0" ... "TILE_26") is replaced by a generated tile,
    // which its recorded collectibles do not follow.
    TileProp* GetNextTileProp(float distance) override;

    static int ReplayLevel(int recordedLevel);

    std::shared_ptr<const SocialCache> sc;
};
