#pragma once
// Whole-number helpers for counters read from saves: additions that stop at the ends of int instead of
// wrapping, and a clamp for stored values outside what play can produce, which says so once in the log.
#include <climits>
#include <string_view>

namespace StoredInt {

// a + b, held at INT_MAX or INT_MIN instead of overflowing.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

// value held to lo ... hi; when it was outside, one error line names what and the stored value.
int Clamp(int value, int lo, int hi, std::string_view what);

}  // namespace StoredInt
