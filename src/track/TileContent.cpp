/*
 * Reads the track's JSON into tile and adaptor layouts and checks them on the way. Load fetches
 * the text, and Parse reads the global settings and then passes each entry to a single Reader. The
 * Reader gathers faults across the whole parse, while its ok_ flag judges just the entry at hand.
 * Most faults do not stop an entry's reading, so one pass can report several of them before the
 * entry is dropped.
 */
#include "track/TileContent.h"

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "texts/Resources.h"
#include "track/Adaptor.h"

namespace {

// Lives for one parse. The error list belongs to the caller and may be null, in which case faults
// go to the log alone.
class Reader {
  public:
    explicit Reader(std::vector<std::string>* errors) : errors_(errors) {}

    void Error(const std::string& text) {
        Debug::LogError("Track content: " + text);
        if (errors_) errors_->push_back(text);
        ok_ = false;
    }

    float Number(const JsonValue& v, const std::string& what) {
        if (auto f = v.AsFloat()) return *f;
        Error(what + " is not a number");
        // The 0 merely lets reading go on. Error has cleared ok_, so an entry containing it is not
        // kept.
        return 0;
    }

    std::optional<TileLayout> Entry(const JsonValue& node, bool adaptor) {
        // Forgets the previous entry's verdict; without this, one faulty entry would cause the
        // ones after it to be dropped too.
        ok_ = true;
        TileLayout t;
        t.isAdaptor = adaptor;
        t.tag = node["tag"].Text();
        const std::string where = t.tag.empty() ? std::string("an entry without a tag") : t.tag;
        if (adaptor) {
            auto kind = ParseAdaptor(t.tag);
            if (!kind) {
                Error("unknown adaptor " + where);
                return std::nullopt;
            }
            // An adaptor's connections are the ones its name states.
            t.start = EndsOf(*kind).from;
            t.end = EndsOf(*kind).to;
        } else {
            t.start = Connection(node["start"], where);
            t.end = Connection(node["end"], where);
        }
        // Has to come before the nodes, coins and slots are checked: those checks use Height(),
        // which is the sum of the segments.
        Segments(node["segments"], t, where);
        for (const JsonValue& n : node["path"].Items()) {
            if (n.Items().size() != 3) {
                Error(where + ": a path node is not [y, x, width]");
                continue;
            }
            t.nodes.push_back({Number(n.Items()[0], where + " node y"),
                               Number(n.Items()[1], where + " node x"),
                               Number(n.Items()[2], where + " node width")});
        }
        CheckNodes(t, where);
        for (const JsonValue& s : node["slots"].Items()) t.slots.push_back(Number(s, where + " slot"));
        for (const JsonValue& row : node["coins"].Items()) CoinRow(row, t, where);
        for (float y : t.slots)
            if (y <= 0 || y >= t.Height()) Error(where + ": a slot lies outside the tile");
        if (!ok_) return std::nullopt;
        return t;
    }

  private:
    PathConnection Connection(const JsonValue& v, const std::string& where) {
        // A null connection is no fault; it means CENTER.
        if (v.IsNull()) return PathConnection::CENTER;
        if (auto c = ParsePathConnection(v.Text())) return *c;
        Error(where + ": unknown connection " + v.Text());
        return PathConnection::CENTER;
    }

    void Segments(const JsonValue& v, TileLayout& t, const std::string& where) {
        // Either a list of heights or a plain count: 3 gives three segments of 5.12, a tile 15.36
        // high. Null counts as 1.
        if (v.IsArray()) {
            for (const JsonValue& h : v.Items()) t.segments.push_back(Number(h, where + " segment"));
        } else {
            const int count = v.IsNull() ? 1 : v.AsInt().value_or(0);
            if (count < 1 || count > 8) Error(where + ": segments must be 1 to 8 or a list of heights");
            // The error above does not end the function, so the loop has its own limit of 8 and a
            // huge count cannot fill the list.
            for (int i = 0; i < count && i < 8; ++i) t.segments.push_back(TrackGeometry::SEGMENT_HEIGHT);
        }
        for (float h : t.segments)
            if (!(h > 0)) Error(where + ": a segment height is not positive");
        if (t.segments.empty()) Error(where + ": no segments");
    }

    void CheckNodes(const TileLayout& t, const std::string& where) {
        // Nodes must lie strictly between the straight stretches that FullPath puts at the edges.
        // With CENTER at both ends and one segment of 5.12, each stretch is 0.9 / 2 + 0.15 = 0.6,
        // so a node's y must be above 0.6 and below 4.52, and above the node before it.
        float last = TileLayout::LeadOf(t.start);
        const float high = t.Height() - TileLayout::LeadOf(t.end);
        for (const PathNode& n : t.nodes) {
            if (n.y <= last || n.y >= high)
                Error(where + ": path nodes must rise inside the tile, clear of its straight edges");
            if (!(n.width > 0) || n.width > 2 * TrackGeometry::WIDTH_THICK)
                Error(where + ": a path width is out of range");
            last = n.y;
        }
    }

    void CoinRow(const JsonValue& row, TileLayout& t, const std::string& where) {
        if (row.Items().size() != 3) return Error(where + ": a coin row is not [from, to, count]");
        const float from = Number(row.Items()[0], where + " coins"),
                    to = Number(row.Items()[1], where + " coins");
        const int count = row.Items()[2].AsInt().value_or(0);
        // A count that is not a whole number has become 0 and is refused here as well. `from` may
        // equal `to`.
        if (count < 1 || count > 50 || from <= 0 || to >= t.Height() || to < from)
            return Error(where + ": a coin row lies outside the tile");
        // Spreads the coins evenly with one at each end: [1, 3, 5] gives 1, 1.5, 2, 2.5 and 3. A
        // single coin sits at `from`; treating it apart avoids dividing by count - 1 = 0.
        for (int i = 0; i < count; ++i)
            t.coins.push_back(count == 1 ? from : from + (to - from) * static_cast<float>(i) / (count - 1));
    }

    std::vector<std::string>* errors_;
    bool ok_ = true;
};

}  // namespace

// Searches the tiles before the adaptors, and the first match wins if a tag occurs twice. The
// pointer leads into this object's own lists, so it is good only until they change or the object
// is gone.
const TileLayout* TileContent::Find(std::string_view tag) const {
    for (const auto* list : {&tiles, &adaptors})
        for (const TileLayout& t : *list)
            if (t.tag == tag) return &t;
    return nullptr;
}

std::optional<TileContent> TileContent::Parse(std::string_view json, std::vector<std::string>* errors) {
    TileContent content;
    JsonParseResult parsed = Json::Parse(json);
    Reader reader(errors);
    if (!parsed) {
        reader.Error("not JSON: " + parsed.error);
        return std::nullopt;
    }
    const JsonValue& root = parsed.value;
    // A value out of range is ignored without an error and the default stays: 300 leaves 37.5.
    if (auto ppu = root["pixelsPerUnit"].AsFloat(); ppu && *ppu >= 4 && *ppu <= 200)
        content.pixelsPerUnit = *ppu;
    if (auto hw = root["maskHalfWidth"].AsFloat(); hw && *hw > 0 && *hw <= 20) content.maskHalfWidth = *hw;
    if (const JsonValue& c = root["lineColor"]; c.Items().size() >= 3) {
        // A channel that is not a number counts as 1. Alpha is fixed at 1, whatever a fourth item
        // says.
        auto channel = [&](size_t i) { return Mathf::Clamp01(c.Items()[i].AsFloat().value_or(1)); };
        content.lineColor = {channel(0), channel(1), channel(2), 1};
    }
    for (const JsonValue& node : root["tiles"].Items())
        if (auto t = reader.Entry(node, false)) content.tiles.push_back(std::move(*t));
    for (const JsonValue& node : root["adaptors"].Items())
        if (auto t = reader.Entry(node, true)) content.adaptors.push_back(std::move(*t));
    return content;
}

std::optional<TileContent> TileContent::Load(const std::filesystem::path& file,
                                             std::vector<std::string>* errors) {
    std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) {
        // This failure goes to the log alone; `errors` receives its lines from Parse.
        Debug::LogError("Track content: cannot read " + file.string());
        return std::nullopt;
    }
    return Parse(*text, errors);
}

std::filesystem::path TileContent::DefaultPath() {
    return std::filesystem::path(Resources::Folder()) / "tiles.json";
}
