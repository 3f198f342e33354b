/*
 * Draws tile names at random, with the level setting how far into the name table a draw may reach.
 * GetNextTile repeats the draw until the name is absent from the ring of recent names, then
 * records it there, so a name cannot return while the ring still holds it.
 */
#include "track/NewTileController.h"

#include "engine/Debug.h"
#include "engine/Random.h"

const std::array<std::string, TileGeneratorLevels::TILE_KINDS>& NewTileController::tiles() {
    static const auto names = [] {
        std::array<std::string, TileGeneratorLevels::TILE_KINDS> t;
        // Index 0 holds TILE_1, so TILE_0 is never drawn here.
        for (size_t i = 0; i < t.size(); ++i) t[i] = "TILE_" + std::to_string(i + 1);
        return t;
    }();
    return names;
}

NewTileController::NewTileController(int level) : level_(level) {
    // Below MIN_LEVEL no draw can ever leave the ring of the last five: the next draw would never end.
    if (level_ < MIN_LEVEL) {
        Debug::LogError("Tile generator level " + std::to_string(level) + " is below " +
                        std::to_string(MIN_LEVEL) + "; using " + std::to_string(MIN_LEVEL));
        level_ = MIN_LEVEL;
    }
}

std::string NewTileController::GetRandomTile() {
    // Uniform over 0 .. level; computed in 64 bits so that no level overflows.
    auto r = static_cast<int>(std::min<std::uint64_t>(
        Random::NextBelow(static_cast<std::uint64_t>(level_) + 1), static_cast<std::uint64_t>(MaxTiles())));
    // The minimum above can still give MaxTiles itself, one past the end. Every draw beyond the
    // table lands on the last tile, which then comes up more often at such levels.
    if (r >= MaxTiles()) r = MaxTiles() - 1;
    return tiles()[static_cast<size_t>(r)];
}

std::string NewTileController::GetNextTile() {
    std::string t = GetRandomTile();
    while (IsInLast(t)) t = GetRandomTile();
    SetLast(t);
    return t;
}

bool NewTileController::IsInLast(const std::string& tile) const {
    for (const std::string& l : last)
        if (l == tile) return true;
    return false;
}

void NewTileController::SetLast(const std::string& tile) {
    // li points at the oldest entry once the ring is full, so that one is overwritten.
    last[static_cast<size_t>(li)] = tile;
    li = (li + 1) % LAST_COUNT;
}

std::optional<std::string> NewTileController::TileAt(int position) {
    if (position < 0 || position >= MaxTiles()) return std::nullopt;
    return tiles()[static_cast<size_t>(position)];
}
