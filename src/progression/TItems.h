/*
 * Ties each kind to a number and to a text that must agree. The number is the position of the
 * kind's counters in the tracking engine's array, and the name at the same position is the key
 * those counters are saved under.
 */
#pragma once
// The countable event kinds of the tracking engine; missions name their target with them. Stored records
// name the kinds, so the names and their order never change.
#include <array>
#include <string_view>

#include "progression/EnumUtils.h"

// No value is given by hand, so the kinds run from 0 for COINS to 31 for the last without gaps,
// which lets a cast serve as an array index.
enum class TItems {
    COINS,
    GEMS,
    SPEND_COINS,
    SPEND_GEMS,
    DAILY_CHALLENGE,
    DAILY_CHALLENGE_IN_A_ROW,
    DAILY_LETTER,
    COLLECT_SHIELD,
    COLLECT_WINGS,
    COLLECT_HASTE,
    COLLECT_SNAIL,
    COLLECT_SCORE_DOUBLER,
    COLLECT_POWER_UP,
    DIE,
    CRASH_IN_LINE,
    CRASH_IN_DYN_TILE,
    RESURRECT,
    SCORE,
    // Kept as a maximum in the all-time and period counters, where the other kinds add up.
    HIGHSCORE,
    NEW_SP_GAME,
    NEW_CH_GAME,
    CONTINUE_GAME,
    CH_GAME_WON,
    CH_GAME_WON_IN_A_ROW,
    CH_GAME_SEND,
    DONT_DIE_IN_CH_GAME,
    DONT_DIE_IN_CH_GAME_IN_A_ROW,
    UPGRADE_SHIELD_TO_LVL,
    UPGRADE_WINGS_TO_LVL,
    UPGRADE_SCORE_DOUBLER_TO_LVL,
    UPGRADE_SNAIL_TO_LVL,
    UPGRADE_ALL_POWER_UPS_TO_LVL,
};

// The names must stand in the order of the enum: a swapped pair would compile and save each kind's
// counters under the other's name.
template <>
struct EnumNames<TItems> {
    static constexpr std::array<std::string_view, 32> names = {
        "COINS",
        "GEMS",
        "SPEND_COINS",
        "SPEND_GEMS",
        "DAILY_CHALLENGE",
        "DAILY_CHALLENGE_IN_A_ROW",
        "DAILY_LETTER",
        "COLLECT_SHIELD",
        "COLLECT_WINGS",
        "COLLECT_HASTE",
        "COLLECT_SNAIL",
        "COLLECT_SCORE_DOUBLER",
        "COLLECT_POWER_UP",
        "DIE",
        "CRASH_IN_LINE",
        "CRASH_IN_DYN_TILE",
        "RESURRECT",
        "SCORE",
        "HIGHSCORE",
        "NEW_SP_GAME",
        "NEW_CH_GAME",
        "CONTINUE_GAME",
        "CH_GAME_WON",
        "CH_GAME_WON_IN_A_ROW",
        "CH_GAME_SEND",
        "DONT_DIE_IN_CH_GAME",
        "DONT_DIE_IN_CH_GAME_IN_A_ROW",
        "UPGRADE_SHIELD_TO_LVL",
        "UPGRADE_WINGS_TO_LVL",
        "UPGRADE_SCORE_DOUBLER_TO_LVL",
        "UPGRADE_SNAIL_TO_LVL",
        "UPGRADE_ALL_POWER_UPS_TO_LVL",
    };
};

inline constexpr std::size_t TITEMS_COUNT = EnumNames<TItems>::names.size();
// Checks 31 + 1 == 32, so a kind added at the end without a larger table stops the build. It
// compares sizes only, not the names.
static_assert(static_cast<std::size_t>(TItems::UPGRADE_ALL_POWER_UPS_TO_LVL) + 1 == TITEMS_COUNT);
