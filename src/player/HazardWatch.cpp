/*
 * Records where hazard parts harm the line and replays that record as a forecast. Observe keeps
 * one Watched per tile and calls Sample, which writes a pose and a row of harm bits per lane into
 * rings of HISTORY frames, then lets UpdatePeriod look for a repeat. Forecast reads through RowAt
 * the matching row of the last period, or the part's band while no period is known. Rows and bands
 * count cells from the tile's base, so a tile may move without spoiling its history. The queries
 * answer from what the last Observe stored.
 */
#include "player/HazardWatch.h"

#include <algorithm>
#include <cmath>

#include "core/Controller.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "hazards/HazardProbe.h"
#include "track/GameTiles.h"
#include "track/TileLibrary.h"
#include "track/TileProp.h"

namespace {

// Half the width of the screen's world: a hazard beyond it (a rocket before or after its flight) harms no
// one.
constexpr float SCREEN_HALF_WIDTH = 4.8f;
// How far across from the line a hazard may be and still count for the stretch beside it.
constexpr float BAND_REACH = 1.5f;
// How far a part must move within the frames compared to count as travelling.
constexpr float TRAVEL = 0.05f;

// dst bit c |= src bit c + shift (src: `srcWords` words; bits outside it read 0).
void OrShifted(std::uint64_t* dst, int dstWords, const std::uint64_t* src, int srcWords, int shift) {
    // Rounds down for negative shifts too, so that bitShift stays within 0 to 63: a shift of -70
    // gives -2 words and +58 bits, which puts source bit 0 at destination bit 70.
    const int wordShift = shift >= 0 ? shift / 64 : -((-shift + 63) / 64);
    const int bitShift = shift - 64 * wordShift;
    // Starts one word before the word that lines up with source word 0, since that earlier word
    // can still take bits of source word 0 through `hi`.
    const int first = std::max(0, -wordShift - 1), last = std::min(dstWords, srcWords - wordShift);
    for (int w = first; w < last; ++w) {
        const int i = w + wordShift;
        const std::uint64_t lo = i >= 0 ? src[i] : 0;
        const std::uint64_t hi = i + 1 < srcWords ? src[i + 1] : 0;
        // Without a bit shift `hi` would be shifted by 64, which is undefined for a 64-bit value.
        dst[w] |= bitShift == 0 ? lo : (lo >> bitShift) | (hi << (64 - bitShift));
    }
}

// row |= row shifted by 1 ... `reach` cells either way (reach < 64).
void Spread(std::uint64_t* row, int words, int reach, std::uint64_t* scratch) {
    // Reads come from the copy, so a bit just spread into one word does not spread again from
    // there into the next.
    std::copy(row, row + words, scratch);
    for (int w = 0; w < words; ++w) {
        const std::uint64_t x = scratch[w];
        const std::uint64_t below = w > 0 ? scratch[w - 1] : 0, above = w + 1 < words ? scratch[w + 1] : 0;
        std::uint64_t out = x;
        for (int d = 1; d <= reach; ++d)
            out |= (x << d) | (below >> (64 - d)) | (x >> d) | (above << (64 - d));
        row[w] = out;
    }
}

// Sets the bits from `from` to `to`, both included; those outside the row are dropped.
void SetBits(std::vector<std::uint64_t>& row, int from, int to) {
    for (int c = std::max(0, from); c <= to && c < static_cast<int>(row.size()) * 64; ++c)
        row[static_cast<size_t>(c / 64)] |= std::uint64_t{1} << (c % 64);
}

bool SamePose(Vector3 a, Vector3 b, Quaternion qa, Quaternion qb, float eps, float turnEps) {
    if (std::fabs(a.x - b.x) > eps || std::fabs(a.y - b.y) > eps) return false;
    // A quaternion and its negative are the same rotation, so the sign of the dot product must not
    // count.
    const float dot = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    return std::fabs(dot) >= 1 - turnEps;
}

}  // namespace

HazardWatch::HazardWatch(std::shared_ptr<const TileLibrary> library) : library_(std::move(library)) {}

// Defined here because destroying the probes needs the full HazardProbe type, which the header
// only declares.
HazardWatch::~HazardWatch() = default;

void HazardWatch::Clear() { tiles_.clear(); }

void HazardWatch::Observe(const Controller& gc) {
    if (!gc.gameTiles) {
        tiles_.clear();
        return;
    }
    for (auto& w : tiles_) w->seen = false;
    for (const TileProp* tile : gc.gameTiles->tiles()) {
        const GameObject* object = tile->gameObject();
        // The start distance is part of the key: the same object at another place on the strip
        // gets a new entry with an empty history, and its old entry stays unseen and is erased
        // below.
        auto found = std::find_if(tiles_.begin(), tiles_.end(), [&](const std::unique_ptr<Watched>& w) {
            return w->tile == object && w->startsAt == tile->StartsAtDistance;
        });
        if (found == tiles_.end()) {
            auto w = std::make_unique<Watched>();
            w->tile = object;
            w->startsAt = tile->StartsAtDistance;
            w->height = tile->TileHeight;
            // An adaptor, or a tile without a layout or hazards, keeps an entry with no parts. The
            // queries pass over it, and its presence here saves repeating this setup every frame.
            const TileLayout* layout =
                tile->isAdaptor ? nullptr : library_->content().Find(tile->gameObject()->tag);
            if (layout) {
                w->probe = std::make_unique<HazardProbe>(*object);
                if (!w->probe->Empty()) {
                    const std::vector<PathNode> path = layout->FullPath();
                    w->height = layout->Height();
                    // One cell more than the intervals, so that both ends of the tile have one: a
                    // height of 2 gives 193 cells in 4 words. The last cell's height is capped at
                    // the tile's.
                    w->cells = static_cast<int>(std::ceil(w->height / CELL)) + 1;
                    w->words = (w->cells + 63) / 64;
                    w->points.resize(static_cast<size_t>(LANE_COUNT * w->cells));
                    w->centre.resize(static_cast<size_t>(w->cells));
                    for (int c = 0; c < w->cells; ++c) {
                        const float y = std::min(w->height, static_cast<float>(c) * CELL);
                        const PathNode node = TileLayout::At(path, y);
                        w->centre[static_cast<size_t>(c)] = node.x;
                        for (int lane = 0; lane < LANE_COUNT; ++lane)
                            w->points[static_cast<size_t>(lane * w->cells + c)] = {
                                node.x + Offset(lane, node.width), y, 0};
                    }
                    // In the order of the probe's parts, because Sample pairs the two lists by
                    // index.
                    w->parts.resize(w->probe->parts().size());
                    for (Part& part : w->parts) {
                        part.poses.resize(HISTORY);
                        part.rows.assign(
                            static_cast<size_t>(HISTORY * LANE_COUNT) * static_cast<size_t>(w->words), 0);
                        part.band.assign(static_cast<size_t>(w->words), 0);
                    }
                }
            }
            tiles_.push_back(std::move(w));
            found = tiles_.end() - 1;
        }
        (*found)->seen = true;
        (*found)->baseY = tile->transform().position().y;
    }
    std::erase_if(tiles_, [](const std::unique_ptr<Watched>& w) { return !w->seen; });
    // The hazards move only as the game's time goes on; a frame without time adds nothing to their history.
    const bool advanced = Time::deltaTime() > 0;
    // The first sample is taken even without time passing: HarmfulNow and RowAgo read the newest
    // frame and need at least one.
    for (auto& w : tiles_)
        if (!w->parts.empty() && (advanced || w->frames == 0)) Sample(*w);
}

void HazardWatch::Sample(Watched& w) {
    const Vector3 origin = w.tile->transform.position();
    // The slot is chosen before the count goes up, so the newest sample lies at (frames - 1) %
    // HISTORY, where PoseAgo and RowAgo look for it.
    const size_t slot = static_cast<size_t>(w.frames % HISTORY);
    ++w.frames;
    const auto& probeParts = w.probe->parts();
    for (size_t i = 0; i < w.parts.size(); ++i) {
        const HazardProbe::Part& probe = probeParts[i];
        Part& part = w.parts[i];
        Pose& pose = part.poses[slot];
        // Relative to the tile, so that movement of the whole tile is not taken for travel of the
        // part.
        pose.at = probe.transform->position() - origin;
        pose.rotation = probe.transform->rotation();
        pose.live = HazardProbe::IsLive(probe);
        std::uint64_t* rows = part.rows.data() + slot * static_cast<size_t>(LANE_COUNT * w.words);
        // The slot may still hold the row from HISTORY samples ago; a part that is not live leaves
        // it empty.
        std::fill(rows, rows + LANE_COUNT * w.words, 0);
        if (pose.live) {
            const HazardProbe::Box box = HazardProbe::Bounds(probe);
            // Only cells within the box's height, widened by one cell or so each way, go through
            // the point test.
            const int from = std::max(0, static_cast<int>(std::floor((box.minY - origin.y) / CELL)) - 1);
            const int to =
                std::min(w.cells - 1, static_cast<int>(std::ceil((box.maxY - origin.y) / CELL)) + 1);
            for (int lane = 0; lane < LANE_COUNT; ++lane) {
                std::uint64_t* row = rows + lane * w.words;
                const Vector3* points = w.points.data() + lane * w.cells;
                for (int c = from; c <= to; ++c) {
                    const Vector3 p = origin + points[c];
                    if (p.x < box.minX || p.x > box.maxX) continue;
                    if (HazardProbe::IsHarmful(probe, p)) row[c / 64] |= std::uint64_t{1} << (c % 64);
                }
            }
            // The stretch of line beside which it has been seen, for when it has no forecast.
            const float midY = (box.minY + box.maxY) / 2 - origin.y;
            // The line's centre changes along the tile, so it is taken at the height of the box's
            // middle, held inside the tile.
            const int mid = std::clamp(static_cast<int>(midY / CELL), 0, w.cells - 1);
            const float lineX = origin.x + w.centre[static_cast<size_t>(mid)];
            const bool onScreen = box.maxX > -SCREEN_HALF_WIDTH && box.minX < SCREEN_HALF_WIDTH;
            const bool beside = lineX > box.minX - BAND_REACH && lineX < box.maxX + BAND_REACH;
            const float low = box.minY - origin.y, high = box.maxY - origin.y;
            // The band only ever grows, and its bits are written again only when a new low or high
            // widens it.
            if (onScreen && beside && (low < part.bandLow || high > part.bandHigh)) {
                part.bandLow = std::min(part.bandLow, low);
                part.bandHigh = std::max(part.bandHigh, high);
                // Seen from 1.0 to 1.5 above the tile's base, a part marks 0.7 to 1.8, which is
                // cells 67 to 173.
                SetBits(
                    part.band, static_cast<int>(std::floor((part.bandLow - BAND_MARGIN) / CELL)),
                    std::min(w.cells - 1, static_cast<int>(std::ceil((part.bandHigh + BAND_MARGIN) / CELL))));
            }
        }
        UpdatePeriod(w, part);
    }
}

// `ago` 0 is the newest sample. It must stay below w.frames, or the index turns negative, and
// below HISTORY, or it wraps round to a newer sample.
const HazardWatch::Pose& HazardWatch::PoseAgo(const Watched& w, const Part& part, int ago) const {
    return part.poses[static_cast<size_t>((w.frames - 1 - ago) % HISTORY)];
}

const std::uint64_t* HazardWatch::RowAgo(const Watched& w, const Part& part, int ago, int lane) const {
    const size_t frame = static_cast<size_t>((w.frames - 1 - ago) % HISTORY);
    return part.rows.data() + (frame * LANE_COUNT + static_cast<size_t>(lane)) * static_cast<size_t>(w.words);
}

float HazardWatch::Offset(int lane, float width) {
    // A width of 0.8 leaves room for 0.2, so the lanes at 0.4 and 0.2 fall together; at 0.4 or
    // less every lane runs along the centre.
    const float room = std::max(0.0f, width / 2 - LANE_MARGIN);
    return std::clamp(LANES[lane], -room, room);
}

// Runs after each sample. A known period is only checked against the newest pose; when that fails,
// the search starts at once, and while none is found it is repeated every SEARCH_EVERY samples.
void HazardWatch::UpdatePeriod(const Watched& w, Part& part) const {
    const int n = std::min(w.frames, HISTORY);
    // Loose enough for a period that is not a whole number of frames (a rotor), tight for standing still.
    // A part that travels (a mover on its route) is known by where it is: its own spin (a spiked ball's)
    // need not repeat with the route. One that stays in place (a rotor's arm) is known by its turn too.
    const Pose& now = PoseAgo(w, part, 0);
    bool travels = false;
    for (int i = 1; i < std::min(n, MATCH_FRAMES) && !travels; ++i) {
        const Vector3 d = PoseAgo(w, part, i).at - now.at;
        travels = std::fabs(d.x) + std::fabs(d.y) > TRAVEL;
    }
    // A lap need not last a whole number of frames: a repeat may lie up to half a frame's travel away.
    auto same = [&](int a, int b, bool tight) {
        const Pose& pa = PoseAgo(w, part, a);
        const Pose& pb = PoseAgo(w, part, b);
        float eps = 1e-4f;
        if (!tight) {
            const Vector3 step = a + 1 < n ? pa.at - PoseAgo(w, part, a + 1).at : Vector3{};
            // The allowance grows with the part's speed: a step of 0.05 a frame allows 0.033 on
            // each axis.
            eps = 3e-3f + 0.6f * (std::fabs(step.x) + std::fabs(step.y));
        }
        // For a travelling part 2 lowers the bound on the dot product to -1, which every turn
        // passes.
        const float turnEps = tight ? 1e-8f : travels ? 2.0f : 1e-6f;
        return pa.live == pb.live && SamePose(pa.at, pb.at, pa.rotation, pb.rotation, eps, turnEps);
    };
    // Standing still is rechecked with the tight limits, or a slow start would pass as no
    // movement.
    if (part.period > 0 && n > part.period && same(0, part.period, part.period == 1)) return;
    if (part.period > 0) part.nextSearch = 0;  // it stopped repeating: look again now
    part.period = 0;
    if (w.frames < part.nextSearch) return;
    part.nextSearch = w.frames + SEARCH_EVERY;
    // Comparing STILL_FRAMES neighbouring pairs takes one pose more than that, hence the strict
    // test.
    if (n > STILL_FRAMES) {
        bool still = true;
        for (int i = 0; i < STILL_FRAMES && still; ++i) still = same(i, i + 1, true);
        if (still) {
            part.period = 1;
            return;
        }
    }
    auto repeats = [&](int lag) {
        bool all = true;
        for (int i = 0; i < MATCH_FRAMES && all; ++i) all = same(i, i + lag, false);
        return all;
    };
    // How far the poses lie from those one lag earlier, all told.
    auto distance = [&](int lag) {
        float sum = 0;
        for (int i = 0; i < MATCH_FRAMES; ++i) {
            const Vector3 d = PoseAgo(w, part, i).at - PoseAgo(w, part, i + lag).at;
            const Quaternion qa = PoseAgo(w, part, i).rotation, qb = PoseAgo(w, part, i + lag).rotation;
            const float dot = std::fabs(qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w);
            sum += std::fabs(d.x) + std::fabs(d.y) + (travels ? 0 : 1 - std::min(1.0f, dot));
        }
        return sum;
    };
    // The oldest pose compared is lag + MATCH_FRAMES - 1 samples back, so a full history of 720
    // allows lags up to 675. Shorter lags come first, so a part is not given two laps as its
    // period.
    for (int lag = 2; lag + MATCH_FRAMES <= n; ++lag) {
        if (!repeats(lag)) continue;
        // A slow part also repeats at the lags next to its period: of those that repeat, the closest.
        int best = lag;
        // If lags 99 to 101 all repeat and 100 lies closest, 100 is taken; on a tie the shorter
        // lag stays.
        for (int next = lag + 1; next <= lag + 3 && next + MATCH_FRAMES <= n && repeats(next); ++next)
            if (distance(next) < distance(best)) best = next;
        part.period = best;
        return;
    }
}

// Looks ahead by looking back: with a period of 100, step 30 reads the row of 70 samples ago and
// step 100 the newest again. Without a period the band stands for every step and every lane.
const std::uint64_t* HazardWatch::RowAt(const Watched& w, const Part& part, int step, int lane) const {
    if (part.period >= 1 && std::min(w.frames, HISTORY) >= part.period)
        return RowAgo(w, part, (part.period - step % part.period) % part.period, lane);
    return part.band.data();
}

bool HazardWatch::HazardsBetween(float fromY, float toY) const {
    return std::any_of(tiles_.begin(), tiles_.end(), [&](const std::unique_ptr<Watched>& w) {
        return !w->parts.empty() && w->baseY <= toY && w->baseY + w->height >= fromY;
    });
}

std::string HazardWatch::TagAt(float y) const {
    // Of the tiles with hazards that reach up to y or beyond, the lowest wins, so between two such
    // tiles the answer is the next one up.
    const Watched* best = nullptr;
    for (const auto& w : tiles_)
        if (!w->parts.empty() && w->baseY + w->height >= y && (!best || w->baseY < best->baseY))
            best = w.get();
    return best ? best->tile->tag : "";
}

bool HazardWatch::HarmfulNow(float y, int lane) const {
    for (const auto& w : tiles_) {
        if (w->parts.empty() || y < w->baseY || y > w->baseY + w->height) continue;
        // The nearest cell of the newest sample, without the spreading that Forecast adds.
        const int c = static_cast<int>(std::lround((y - w->baseY) / CELL));
        if (c < 0 || c >= w->cells) continue;
        for (const Part& part : w->parts)
            if ((RowAgo(*w, part, 0, lane)[c / 64] >> (c % 64)) & 1) return true;
    }
    return false;
}

void HazardWatch::Forecast(float fromY, int lane, int cells, int steps, HarmGrid& grid) const {
    grid.Reset(steps, cells);
    const int words = grid.words();
    const float toY = fromY + static_cast<float>(cells) * CELL;
    for (const auto& w : tiles_) {
        if (w->parts.empty() || w->baseY > toY || w->baseY + w->height < fromY) continue;
        // Turns grid cells into tile cells: a forecast from 1 above the tile's base has shift 96,
        // and one from 0.5 below it has -48, so the tile's cell 0 lands in grid cell 48.
        const int shift = static_cast<int>(std::lround((fromY - w->baseY) / CELL));
        for (int k = 0; k < steps; ++k) {
            std::uint64_t* row = grid.MutableRow(k);
            for (const Part& part : w->parts)
                OrShifted(row, words, RowAt(*w, part, k, lane), w->words, shift);
        }
    }
    // Spread each harm a little along the line and over the frames next to its own.
    scratch_.assign(static_cast<size_t>(words) * 3, 0);
    // Three rows share one buffer that this const method reuses, so two forecasts on the same
    // object must not run at once.
    std::uint64_t* previous = scratch_.data();
    std::uint64_t* current = previous + words;
    std::uint64_t* spread = current + words;
    // A full last word needs its own case, since the shift would be 0 and the mask empty. With 100
    // cells the last word keeps 36 bits.
    const std::uint64_t lastMask =
        cells % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (cells % 64)) - 1;
    for (int k = 0; k < steps; ++k) Spread(grid.MutableRow(k), words, DILATE_CELLS, spread);
    for (int k = 0; k < steps; ++k) {
        std::uint64_t* row = grid.MutableRow(k);
        // Row k is saved before its neighbours are merged in, and the next round reads that copy
        // as `previous`. Reading the merged row instead would carry one harm on through all later
        // frames; this way harm in frame 10 marks 9 to 11.
        std::copy(row, row + words, current);
        const std::uint64_t* next = k + 1 < steps ? grid.MutableRow(k + 1) : current;
        for (int i = 0; i < words; ++i) row[i] |= (k > 0 ? previous[i] : 0) | next[i];
        // Clears bits beyond the last cell, which the shifting and spreading can set.
        row[words - 1] &= lastMask;
        std::swap(previous, current);
    }
}
