#pragma once
// Reads a program report's `buttons` and lists the way input scripts and program tests need them: a press on
// a reported button by name, and whether a list of names holds one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"

// A press and release in the middle of the reported button of that name, from frame `at`.
inline std::string Press(const JsonValue& report, const std::string& name, int at) {
    for (const JsonValue& button : report["buttons"].Items()) {
        if (button["name"].Text() != name) continue;
        const std::vector<JsonValue>& r = button["rect"].Items();
        if (r.size() != 4) break;
        const int x = static_cast<int>(r[0].AsFloat().value_or(0) + r[2].AsFloat().value_or(0) / 2);
        const int y = static_cast<int>(r[1].AsFloat().value_or(0) + r[3].AsFloat().value_or(0) / 2);
        const std::string p = std::to_string(x) + " " + std::to_string(y);
        return std::to_string(at) + " down " + p + "\n" + std::to_string(at + 1) + " up " + p + "\n";
    }
    ADD_FAILURE() << "no button " << name;
    return "";
}

inline bool Has(const JsonValue& list, const std::string& name) {
    for (const JsonValue& item : list.Items())
        if (item.Text() == name) return true;
    return false;
}
