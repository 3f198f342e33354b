#pragma once
// The balances the wallet keeps. SCORE_BOOSTS and HEAD_STARTS are stored with the others but nothing
// credits or debits them.
#include <array>
#include <string_view>

#include "progression/EnumUtils.h"

enum class DebitalbeItemType { COINS = 0, GEMS = 1, SCORE_BOOSTS = 2, HEAD_STARTS = 3 };

template <>
struct EnumNames<DebitalbeItemType> {
    static constexpr std::array<std::string_view, 4> names = {"COINS", "GEMS", "SCORE_BOOSTS", "HEAD_STARTS"};
};
