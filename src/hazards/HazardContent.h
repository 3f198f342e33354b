#pragma once
// The hazards of the tiles as read from content/hazards.json: per tile a list of monster paths, monsters,
// trigger areas and obstacles, in tile coordinates (x across the track, y up from the tile's lower edge).
// A faulty hazard is one error line naming the tile and the field, and is left out; its tile still plays.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

enum class HazardKind { Path, Cocodemon, Octopus, Kamikaze, Trigger, Claw, Rotator, Obstacle };

struct MoverSpec {
    int nextPoint = 0;
    bool block = false;  // a black block instead of a spiked ball
};

struct HazardSpec {
    HazardKind kind = HazardKind::Path;
    std::string id;          // names a rocket for its trigger
    Vector2 at;              // position (paths: unused)
    float angle = 0;         // degrees about z (triggers, obstacles)
    bool facingLeft = true;  // cocodemon fires, kamikaze flies, claw reaches towards -x when true
    // Paths.
    std::vector<Vector2> corners;
    bool closed = true, smooth = false, clueDots = true;
    float clueDotsDistance = 2;
    std::vector<MoverSpec> movers;
    // Paths, rotators, rockets: units (degrees for rotators) per second.
    float speed = 0;
    // Cocodemon relocation points.
    std::vector<Vector2> points;
    // Octopus.
    float minAttackTime = 3, maxAttackTime = 5;
    // Trigger area and the rocket it launches.
    float near = 1, far = 5, nearLength = 1, farLength = 4;
    std::string target;
    // Rotator.
    bool rotateLeft = true;
    float factor = 1;
    int arms = 2;
    // Rotator arms, claw reach, obstacle size.
    float length = 1.5f;
    float width = 1, height = 1;
    bool black = false;  // obstacle colour: black (moving-obstacle colour) or light blue
};

struct TileHazards {
    std::string tile;
    std::vector<HazardSpec> hazards;
};

struct HazardContent {
    std::vector<TileHazards> tiles;

    const TileHazards* Find(std::string_view tile) const;

    static const char* KindName(HazardKind kind);
    // Parses the text; none when it is not JSON. Faulty hazards are left out, each with one error line.
    static std::optional<HazardContent> Parse(std::string_view json,
                                              std::vector<std::string>* errors = nullptr);
    static std::optional<HazardContent> Load(const std::filesystem::path& file = DefaultPath(),
                                             std::vector<std::string>* errors = nullptr);
    static std::filesystem::path DefaultPath();
};
