/*
 * Holds a stored number to its range and logs an error whenever that changes it.
 */
#include "engine/StoredInt.h"

#include <string>

#include "engine/Debug.h"

int StoredInt::Clamp(int value, int lo, int hi, std::string_view what) {
    if (value >= lo && value <= hi) return value;
    // The value is outside here, so one comparison finds the nearer end: 12 in 0 ... 9 gives 9.
    const int held = value < lo ? lo : hi;
    Debug::LogError(std::string("stored ") + std::string(what) + " " + std::to_string(value) +
                    " is outside " + std::to_string(lo) + " ... " + std::to_string(hi) + ", using " +
                    std::to_string(held));
    return held;
}
