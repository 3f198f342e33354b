#pragma once
// The five power-ups in one table: for each its pickup tag, its item in the power-up column, its tracking
// kind, pickup sound, upgrade record key, duration and price tables, boosts row and icon. Code that does the
// same for every power-up walks or indexes this table instead of naming the five one by one.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Math.h"
#include "progression/TItems.h"

class AudioController;
class BoostsController;
class CollectibleProgressController;
class CollectibleUIController;
class Texture;
class UpgradeItemController;

// In the order of the upgrades record and of the report's active power-ups; the value indexes the table.
enum class PowerUpKind { SHIELD, WINGS, HASTE, SNAIL, SCORE_X2 };

inline constexpr std::size_t POWER_UP_COUNT = 5;
inline constexpr int POWER_UP_MAX_LEVEL = 6;

struct PowerUp {
    using Durations = std::array<int, POWER_UP_MAX_LEVEL + 1>;  // seconds, by upgrade level
    using Prices = std::array<int, POWER_UP_MAX_LEVEL>;         // entry n: coins from level n to n + 1

    PowerUpKind kind;
    const char* tag;             // the pickup's tag, also its object pool entry
    const char* itemName;        // its object in the power-up column
    TItems collected;            // counted, with COLLECT_POWER_UP, when it is picked up
    std::string_view recordKey;  // its member of the upgrades record
    const Durations* durations;
    const Prices* prices;
    const char* upgradeEvent;  // the parameter of the "BOOSTS" event of a purchase
    // Its row in the store's boosts panel: the row object's name, its title and description (text
    // properties) and the panel's field; a null field: no row (haste is sold by operation only).
    const char* boostRowName;
    const char* boostTitle;
    const char* boostDescription;
    UpgradeItemController* BoostsController::*boostRow;
    Color color;                                                             // the icon's disc
    void (*drawSymbol)(Texture& icon);                                       // the white symbol on the disc
    void (*playCollected)(AudioController& audio);                           // the pickup sound
    CollectibleProgressController* (*item)(const CollectibleUIController&);  // its item in the column
};

class PowerUps {
  public:
    static const std::array<PowerUp, POWER_UP_COUNT>& All();
    static const PowerUp& Of(PowerUpKind kind) { return All()[static_cast<std::size_t>(kind)]; }
    // The power-up picked up as `tag`, or nullptr for any other tag.
    static const PowerUp* WithTag(std::string_view tag);
};
