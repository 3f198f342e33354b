#pragma once
// Chooses the next tile of a generated run: uniform over the first level + 1 kinds of the catalogue
// "TILE_1" ... "TILE_26", never one of the last five drawn. Each level adds one kind to the mix.
#include <array>
#include <optional>
#include <string>

#include "track/TileGeneratorLevels.h"

class NewTileController {
  public:
    static const std::array<std::string, TileGeneratorLevels::TILE_KINDS>& tiles();
    static constexpr int MAX_LEVEL = TileGeneratorLevels::MAX_LEVEL;
    static constexpr int LAST_COUNT = 5;
    static constexpr int FIRST = TileGeneratorLevels::FIRST;
    // The repeat rule needs LAST_COUNT + 1 eligible kinds; a lower level is raised to this one.
    static constexpr int MIN_LEVEL = LAST_COUNT;

    explicit NewTileController(int level);

    std::string GetNextTile();
    std::string GetRandomTile();
    bool IsInLast(const std::string& tile) const;
    void SetLast(const std::string& tile);

    // tiles[position], or none outside 0 .. 25.
    static std::optional<std::string> TileAt(int position);
    static int MaxTiles() { return TileGeneratorLevels::TILE_KINDS; }

    int level() const { return level_; }

  private:
    std::array<std::string, LAST_COUNT> last{};
    int li = 0;
    int level_;
};
