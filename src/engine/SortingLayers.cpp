/*
 * Keeps one process-wide list of names in which a name's index is its drawing position; a lookup
 * searches the list from the front and may extend it.
 */
#include "engine/SortingLayers.h"

#include <algorithm>

#include "engine/SingleInstance.h"

std::vector<std::string>& SortingLayers::names() {
    static std::vector<std::string> list{"Default"};
    return list;
}

void SortingLayers::Set(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    names() = std::move(backToFront);
}

// An unknown name grows the list: after Set({"A"}) the first ValueOf("B") returns 2, and later
// calls find it there.
int SortingLayers::ValueOf(std::string_view name) {
    auto& list = names();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    list.emplace_back(name);
    return static_cast<int>(list.size()) - 1;
}

void SortingLayers::Reset() { names() = {"Default"}; }

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&SortingLayers::Reset);
}  // namespace
