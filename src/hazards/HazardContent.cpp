/*
 * Turns hazard JSON into checked specs, grouped by tile. Load reads the text and hands it to
 * Parse, which runs a fresh HazardReader over each hazard and then checks triggers against the
 * rockets that were read without fault on the same tile. Faults go to the log and, if the caller
 * passed one, to an error list. Only unreadable or non-JSON text makes the whole result empty; a
 * lesser fault costs one entry or one hazard.
 */
#include "hazards/HazardContent.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "track/TileContent.h"

namespace {

struct KindEntry {
    const char* name;
    HazardKind kind;
};
// One table serves both directions: Read looks up the kind by name, KindName the name by kind. A
// new kind needs a row here, a case in Read and its name in the error text there, which is written
// out separately.
constexpr KindEntry KINDS[] = {{"path", HazardKind::Path},       {"cocodemon", HazardKind::Cocodemon},
                               {"octopus", HazardKind::Octopus}, {"kamikaze", HazardKind::Kamikaze},
                               {"trigger", HazardKind::Trigger}, {"claw", HazardKind::Claw},
                               {"rotator", HazardKind::Rotator}, {"obstacle", HazardKind::Obstacle}};

// Reads one hazard; every fault is an error naming the tile, the hazard and the field.
class HazardReader {
  public:
    // The error list is borrowed and may be null; faults are then only logged.
    HazardReader(std::string tile, int index, std::vector<std::string>* errors)
        : tile_(std::move(tile)), index_(index), errors_(errors) {}

    // Reads the common fields, then those of the kind. An unknown kind ends the reading at once,
    // because it decides which other fields apply. Later faults only clear ok_, so one pass can
    // report several faults of the same hazard.
    std::optional<HazardSpec> Read(const JsonValue& v) {
        HazardSpec h;
        const std::string kind = v["kind"].Text();
        // Set before the first check, since Fault puts it at the head of its line, as in "bend
        // hazard 2 (claw)" for the third hazard of a tile called bend.
        where_ = tile_ + " hazard " + std::to_string(index_) + (kind.empty() ? "" : " (" + kind + ")");
        bool known = false;
        for (const KindEntry& k : KINDS)
            if (kind == k.name) h.kind = k.kind, known = true;
        if (!known)
            return Fail("kind",
                        "is not one of path, cocodemon, octopus, kamikaze, trigger, claw, "
                        "rotator, obstacle");
        h.id = v["id"].Text();
        h.at = {Number(v, "x", 0), Number(v, "y", 0)};
        h.angle = Number(v, "angle", 0);
        // Only the exact text "right" turns the hazard; a missing or different value leaves it
        // facing left.
        h.facingLeft = v["facing"].Text() != "right";
        switch (h.kind) {
            case HazardKind::Path:
                Path(v, h);
                break;
            case HazardKind::Cocodemon:
                h.points = Points(v, "points");
                break;
            case HazardKind::Octopus:
                h.minAttackTime = Number(v, "minAttackTime", 3);
                h.maxAttackTime = Number(v, "maxAttackTime", 5);
                // Equal times are accepted. A lone maxAttackTime of 2 fails, because the minimum
                // falls back to 3.
                if (!(h.minAttackTime > 0) || h.maxAttackTime < h.minAttackTime)
                    Fault("minAttackTime", "must be positive and not above maxAttackTime");
                break;
            case HazardKind::Kamikaze:
                h.speed = Speed(v, 7);
                break;
            case HazardKind::Trigger:
                Trigger(v, h);
                break;
            case HazardKind::Claw:
                h.length = Positive(v, "length", 1.2f);
                break;
            case HazardKind::Rotator:
                h.speed = Speed(v, 35);
                h.rotateLeft = v["left"].AsBool().value_or(true);
                h.factor = Positive(v, "factor", 1);
                // A missing count means 2 arms, while a value that is no integer becomes 0 so that
                // the range check below rejects it.
                h.arms = v["arms"].IsNull() ? 2 : v["arms"].AsInt().value_or(0);
                if (h.arms < 1 || h.arms > 4) Fault("arms", "must be 1 to 4");
                h.length = Positive(v, "length", 1.5f);
                break;
            case HazardKind::Obstacle:
                h.width = Positive(v, "width", 1);
                h.height = Positive(v, "height", 1);
                h.black = v["color"].Text() == "black";
                break;
        }
        if (h.kind == HazardKind::Cocodemon && h.points.empty())
            Fault("points", "the relocation list is empty");
        // The verdict waits until here so that all fields of the kind have been checked.
        if (!ok_) return std::nullopt;
        return h;
    }

  private:
    std::nullopt_t Fail(const std::string& field, const std::string& what) {
        Fault(field, what);
        return std::nullopt;
    }
    // Records the fault without stopping the reading. Nothing sets ok_ back to true, so a reader
    // serves one hazard only.
    void Fault(const std::string& field, const std::string& what) {
        const std::string line = where_ + ": " + field + " " + what + "; the hazard is left out";
        Debug::LogError("Hazard content: " + line);
        if (errors_) errors_->push_back(line);
        ok_ = false;
    }
    // A null field quietly takes the fallback. A value of another type is a fault, and the
    // fallback returned then merely lets the reading go on.
    float Number(const JsonValue& v, const char* field, float fallback) {
        const JsonValue& n = v[field];
        if (n.IsNull()) return fallback;
        if (auto f = n.AsFloat()) return *f;
        Fault(field, "is not a number");
        return fallback;
    }
    // The negated comparison rejects NaN as well as zero and negatives. A positive fallback keeps
    // a non-number from being reported a second time here.
    float Positive(const JsonValue& v, const char* field, float fallback) {
        const float f = Number(v, field, fallback);
        if (!(f > 0)) Fault(field, "must be positive");
        return f;
    }
    float Speed(const JsonValue& v, float fallback) {
        const float f = Number(v, "speed", fallback);
        if (!(f > 0)) Fault("speed", "must be positive");
        return f;
    }
    // Accepts only arrays of exactly two numbers. A bad point is skipped so that the points after
    // it are checked too, but its fault already drops the hazard.
    std::vector<Vector2> Points(const JsonValue& v, const char* field) {
        std::vector<Vector2> out;
        for (const JsonValue& p : v[field].Items()) {
            auto x = p.Items().size() == 2 ? p.Items()[0].AsFloat() : std::nullopt;
            auto y = p.Items().size() == 2 ? p.Items()[1].AsFloat() : std::nullopt;
            if (!x || !y) {
                Fault(field, "holds a point that is not [x, y]");
                continue;
            }
            out.push_back({*x, *y});
        }
        return out;
    }
    void Path(const JsonValue& v, HazardSpec& h) {
        h.corners = Points(v, "corners");
        h.closed = v["closed"].AsBool().value_or(true);
        h.smooth = v["smooth"].AsBool().value_or(false);
        h.clueDots = v["clueDots"].AsBool().value_or(true);
        h.clueDotsDistance = Positive(v, "clueDotsDistance", 2);
        h.speed = Speed(v, 2);
        // Stops here, since with fewer than two corners there is no segment to measure and little
        // for a mover to head for.
        if (h.corners.size() < 2) return Fault("corners", "must hold at least two corners");
        // Sums the segments between neighbouring corners. The sum is zero only if the corners all
        // coincide, and then the closing segment of a closed path has no length either.
        float length = 0;
        for (size_t i = 0; i + 1 < h.corners.size(); ++i)
            length += Vector2::Distance(h.corners[i], h.corners[i + 1]);
        if (!(length > 0)) Fault("corners", "give a route of no length");
        for (const JsonValue& m : v["movers"].Items()) {
            MoverSpec mover;
            // A missing nextPoint means corner 0; a non-integer gives no value and fails the check
            // below. With four corners the valid range is 0 to 3.
            auto np = m["nextPoint"].IsNull() ? std::optional<int>(0) : m["nextPoint"].AsInt();
            if (!np || *np < 0 || *np >= static_cast<int>(h.corners.size())) {
                Fault("nextPoint", "lies outside the path's corners");
                continue;
            }
            mover.nextPoint = *np;
            mover.block = m["look"].Text() == "block";
            h.movers.push_back(mover);
        }
        // Asks for ok_ too, so that a list left empty by faulty movers is not also reported as
        // missing.
        if (h.movers.empty() && ok_) Fault("movers", "are missing");
    }
    void Trigger(const JsonValue& v, HazardSpec& h) {
        h.near = Number(v, "near", 1);
        h.far = Number(v, "far", 5);
        h.nearLength = Number(v, "nearLength", 1);
        h.farLength = Number(v, "farLength", 4);
        h.target = v["target"].Text();
        if (h.target.empty()) Fault("target", "is missing");
        // One of the two lengths may be zero, which gives a triangle, but not both, which would
        // leave no area. The defaults 1, 5, 1 and 4 pass.
        if (!(h.far > h.near) || h.nearLength < 0 || h.farLength < 0 || !(h.nearLength + h.farLength > 0))
            Fault("near/far", "make a degenerate trapezoid (far must exceed near, lengths not negative)");
    }

    std::string tile_;
    int index_;
    std::vector<std::string>* errors_;
    std::string where_;
    bool ok_ = true;
};

// Reports faults found outside a HazardReader, where no hazard prefix or ok_ is at hand.
void LineError(std::vector<std::string>* errors, const std::string& line) {
    Debug::LogError("Hazard content: " + line);
    if (errors) errors->push_back(line);
}

}  // namespace

const char* HazardContent::KindName(HazardKind kind) {
    for (const KindEntry& k : KINDS)
        if (k.kind == kind) return k.name;
    return "?";
}

// Returns the first entry if a tile is listed twice. The pointer leads into tiles and is good only
// until that vector changes or goes away.
const TileHazards* HazardContent::Find(std::string_view tile) const {
    for (const TileHazards& t : tiles)
        if (t.tile == tile) return &t;
    return nullptr;
}

std::optional<HazardContent> HazardContent::Parse(std::string_view json, std::vector<std::string>* errors) {
    JsonParseResult parsed = Json::Parse(json);
    if (!parsed) {
        LineError(errors, "not JSON: " + parsed.error);
        return std::nullopt;
    }
    HazardContent content;
    for (const JsonValue& entry : parsed.value["tiles"].Items()) {
        TileHazards t;
        t.tile = entry["tile"].Text();
        if (t.tile.empty()) {
            LineError(errors, "an entry without a tile is left out");
            continue;
        }
        // Counts the left-out hazards too, so the number in an error line is the zero-based
        // position in the file's list.
        int index = 0;
        for (const JsonValue& h : entry["hazards"].Items())
            if (auto hazard = HazardReader(t.tile, index++, errors).Read(h))
                t.hazards.push_back(std::move(*hazard));
        // A trigger launches a rocket of its own tile; one that names none there fires nothing.
        std::vector<std::string> rockets;
        // Collected after the whole list is read, so a trigger may stand before its rocket. A
        // rocket dropped for a fault is absent here, and its trigger is dropped with it.
        for (const HazardSpec& h : t.hazards)
            if (h.kind == HazardKind::Kamikaze) rockets.push_back(h.id);
        std::vector<HazardSpec> kept;
        // Keeps the order of the file. A spec is moved only when it is kept, so the error branch
        // can still read its target.
        for (HazardSpec& h : t.hazards) {
            const bool found = h.kind != HazardKind::Trigger ||
                               std::find(rockets.begin(), rockets.end(), h.target) != rockets.end();
            if (found)
                kept.push_back(std::move(h));
            else
                LineError(errors, t.tile + " trigger: target \"" + h.target +
                                      "\" names no rocket of the tile; the hazard is left out");
        }
        t.hazards = std::move(kept);
        // The tile is added even when no hazard is left, so Find tells it apart from a tile that
        // is not listed.
        content.tiles.push_back(std::move(t));
    }
    return content;
}

std::optional<HazardContent> HazardContent::Load(const std::filesystem::path& file,
                                                 std::vector<std::string>* errors) {
    std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) {
        LineError(errors, "cannot read " + file.string());
        return std::nullopt;
    }
    return Parse(*text, errors);
}

std::filesystem::path HazardContent::DefaultPath() {
    // Beside the tiles, wherever the program finds those.
    return TileContent::DefaultPath().parent_path() / "hazards.json";
}
