/*
 * Holds the constant data of the power-ups and the lookups over it. An entry ties a kind to plain
 * values, to pointers to the duration and price tables, to a pointer to a BoostsController member,
 * and to lambdas without captures, which convert to the plain function pointers of PowerUp.
 * PowerUps::Of indexes the table by kind, so its order is checked at compile time, while WithTag
 * searches it for a pickup's tag. The column builder, the object pool and the run controller read
 * the same entries, so a change here reaches all three.
 */
#include "collectibles/PowerUps.h"

#include "audio/AudioController.h"
#include "collectibles/CollectibleUIController.h"
#include "collectibles/HasteCollectibleProgressController.h"
#include "collectibles/SnailCollectibleProgressController.h"
#include "core/Tags.h"
#include "progression/BoostsController.h"
#include "progression/PowerUpIcons.h"
#include "progression/UpgradesManager.h"

namespace {

using UM = UpgradesManager;
using BC = BoostsController;

// Entries follow the enum, not the order in which the column is built: SNAIL is at 3 and SCORE_X2
// at 4. A new kind needs an enum value, a higher POWER_UP_COUNT and an entry at its own index.
// Haste's boosts-row members are null, so code that walks the table must test boostRow before
// using it.
constexpr std::array<PowerUp, POWER_UP_COUNT> TABLE = {{
    {.kind = PowerUpKind::SHIELD,
     .tag = Tags::SHIELD,
     .itemName = "Shield",
     .collected = TItems::COLLECT_SHIELD,
     .recordKey = UM::SHIELD,
     .durations = &UM::shieldDurations,
     .prices = &BC::shieldUpgradePrices,
     .upgradeEvent = "Upgrade Shield",
     .boostRowName = "Shield",
     .boostTitle = "BoostNameShield",
     .boostDescription = "BoostDeskShield",
     .boostRow = &BC::shieldController,
     .color = Color::FromBytes(52, 140, 235),
     .drawSymbol = &PowerUpIcons::DrawShield,
     .playCollected = [](AudioController& a) { a.PlayShieldCollected(); },
     .item = [](const CollectibleUIController& ui) -> CollectibleProgressController* { return ui.shield; }},
    {.kind = PowerUpKind::WINGS,
     .tag = Tags::WINGS,
     .itemName = "Wings",
     .collected = TItems::COLLECT_WINGS,
     .recordKey = UM::WINGS,
     .durations = &UM::wingsDurations,
     .prices = &BC::wingsUpgradePrices,
     .upgradeEvent = "Upgrade Wings",
     .boostRowName = "Wings",
     .boostTitle = "BoostNameWings",
     .boostDescription = "BoostDescWings",
     .boostRow = &BC::wingsController,
     .color = Color::FromBytes(120, 200, 230),
     .drawSymbol = &PowerUpIcons::DrawWings,
     .playCollected = [](AudioController& a) { a.PlayWingsCollected(); },
     .item = [](const CollectibleUIController& ui) -> CollectibleProgressController* { return ui.wings; }},
    {.kind = PowerUpKind::HASTE,
     .tag = Tags::HASTE,
     .itemName = "Haste",
     .collected = TItems::COLLECT_HASTE,
     .recordKey = UM::HASTE,
     .durations = &UM::hasteDurations,
     .prices = &BC::hasteUpgradePrices,
     .upgradeEvent = "Upgrade Haste",
     .boostRowName = nullptr,
     .boostTitle = nullptr,
     .boostDescription = nullptr,
     .boostRow = nullptr,
     .color = Color::FromBytes(240, 160, 30),
     .drawSymbol = &PowerUpIcons::DrawHaste,
     .playCollected = [](AudioController& a) { a.PlayHasteCollected(); },
     .item = [](const CollectibleUIController& ui) -> CollectibleProgressController* { return ui.haste; }},
    {.kind = PowerUpKind::SNAIL,
     .tag = Tags::SNAIL,
     .itemName = "Snail",
     .collected = TItems::COLLECT_SNAIL,
     .recordKey = UM::SNAIL,
     .durations = &UM::snailDurations,
     .prices = &BC::snailUpgradePrices,
     .upgradeEvent = "Upgrade Snail",
     .boostRowName = "Snail",
     .boostTitle = "BoostNameSnail",
     .boostDescription = "BoostDescSnail",
     .boostRow = &BC::snailController,
     .color = Color::FromBytes(90, 180, 80),
     .drawSymbol = &PowerUpIcons::DrawSnail,
     .playCollected = [](AudioController& a) { a.PlaySnailCollected(); },
     .item = [](const CollectibleUIController& ui) -> CollectibleProgressController* { return ui.snail; }},
    {.kind = PowerUpKind::SCORE_X2,
     .tag = Tags::SCORE_X2,
     .itemName = "ScoreX2",
     .collected = TItems::COLLECT_SCORE_DOUBLER,
     .recordKey = UM::SCORE,
     .durations = &UM::scoreDurations,
     .prices = &BC::scoreUpgradePrices,
     .upgradeEvent = "Upgrade Score",
     .boostRowName = "Score",
     .boostTitle = "BoostNameScore",
     .boostDescription = "BoostDescScore",
     .boostRow = &BC::scoreController,
     .color = Color::FromBytes(170, 90, 220),
     .drawSymbol = &PowerUpIcons::DrawScoreX2,
     .playCollected = [](AudioController& a) { a.PlayScoreX2Collected(); },
     .item = [](const CollectibleUIController& ui) -> CollectibleProgressController* { return ui.scoreX2; }},
}};

// Compares each entry's kind with its index. With the last two entries swapped, index 3 would hold
// kind 4 and the result would be false; a count raised to 6 without a new entry leaves kind 0 at
// index 5, which fails too.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < TABLE.size(); ++i)
        if (static_cast<std::size_t>(TABLE[i].kind) != i) return false;
    return true;
}
// Stops the build on a misplaced entry, which would otherwise compile and make PowerUps::Of return
// another power-up's data.
static_assert(InKindOrder(), "the table is indexed by PowerUpKind");

}  // namespace

// The table has static storage, so references and pointers into it, WithTag's result included,
// stay valid while the program runs.
const std::array<PowerUp, POWER_UP_COUNT>& PowerUps::All() { return TABLE; }

// Compares by content, not by address, so a tag held in any buffer matches. The first match wins,
// so no two entries may share a tag.
const PowerUp* PowerUps::WithTag(std::string_view tag) {
    for (const PowerUp& p : TABLE)
        if (tag == p.tag) return &p;
    return nullptr;
}
