#pragma once
// The track's content as read from content/tiles.json: the 27 tiles and 26 path adaptors, the texel density
// of their line masks, how far across the track the masks reach and the line's colour.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "track/TileLayout.h"

struct TileContent {
    float pixelsPerUnit = 37.5f;  // mask texels per world unit
    float maskHalfWidth = 4.8f;   // a mask covers x in [-maskHalfWidth, maskHalfWidth]: the whole play width
    Color lineColor = Color::white();
    std::vector<TileLayout> tiles;
    std::vector<TileLayout> adaptors;

    const TileLayout* Find(std::string_view tag) const;

    // Parses the content text; none when it is not JSON. Every fault (a bad member, an unknown tag or
    // connection, nodes that leave the tile or go downwards) is one error line; a faulty entry is left out,
    // the rest is kept.
    static std::optional<TileContent> Parse(std::string_view json,
                                            std::vector<std::string>* errors = nullptr);
    // Reads and parses the file; none when it cannot be read or is not JSON.
    static std::optional<TileContent> Load(const std::filesystem::path& file = DefaultPath(),
                                           std::vector<std::string>* errors = nullptr);
    // tiles.json in the content folder (Resources::Folder()).
    static std::filesystem::path DefaultPath();
};
