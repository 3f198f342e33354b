/*
 * Advances the set of cells the player could be in, one bit per cell, from frame to frame: shifts
 * move it, masks remove harmed cells. FindSafePassage builds a Searcher, whose Run seeds cell 0
 * and hands over to Segment. Segment carries the set to the next rocket's trigger cell, notes
 * frames at which it can be entered, then calls itself for each with that launch added. The first
 * branch to reach the top cell is returned.
 */
#include "hazards/SafePassage.h"

#include <algorithm>
#include <cmath>

// Sizes below one are raised to one, so Row has a row to clamp to; 65 cells round up to two words.
HarmGrid::HarmGrid(int steps, int cells)
    : steps_(std::max(1, steps)),
      cells_(std::max(1, cells)),
      words_((cells_ + 63) / 64),
      bits_(static_cast<size_t>(steps_) * static_cast<size_t>(words_), 0) {}

void HarmGrid::Set(int step, int cell) {
    if (step < 0 || step >= steps_ || cell < 0 || cell >= cells_) return;
    bits_[static_cast<size_t>(step) * words_ + cell / 64] |= std::uint64_t{1} << (cell % 64);
}

// A step outside the grid reads the nearest row, whereas Set ignores it; a cell outside reads as
// harmless.
bool HarmGrid::Get(int step, int cell) const {
    if (cell < 0 || cell >= cells_) return false;
    return (Row(step)[cell / 64] >> (cell % 64)) & 1;
}

const std::uint64_t* HarmGrid::Row(int step) const {
    step = std::clamp(step, 0, steps_ - 1);
    return bits_.data() + static_cast<size_t>(step) * words_;
}

std::uint64_t* HarmGrid::MutableRow(int step) {
    step = std::clamp(step, 0, steps_ - 1);
    return bits_.data() + static_cast<size_t>(step) * words_;
}

void HarmGrid::Reset(int steps, int cells) {
    steps_ = std::max(1, steps);
    cells_ = std::max(1, cells);
    words_ = (cells_ + 63) / 64;
    bits_.assign(static_cast<size_t>(steps_) * static_cast<size_t>(words_), 0);
}

void HarmGrid::Merge(const HarmGrid& other) {
    const size_t n = std::min(bits_.size(), other.bits_.size());
    for (size_t i = 0; i < n; ++i) bits_[i] |= other.bits_[i];
}

namespace {

using Bits = std::vector<std::uint64_t>;

// Towards the higher cell: a move up the line by one cell.
void ShiftUp(Bits& b) {
    // Runs from the highest word down, so that b[w - 1] still holds its old top bit when that bit
    // is carried into b[w].
    for (size_t w = b.size(); w-- > 0;) b[w] = (b[w] << 1) | (w ? b[w - 1] >> 63 : 0);
}
bool Any(const Bits& b) {
    return std::any_of(b.begin(), b.end(), [](std::uint64_t w) { return w != 0; });
}
bool AnyFrom(const Bits& b, int cell) {
    for (size_t w = static_cast<size_t>(cell / 64); w < b.size(); ++w) {
        std::uint64_t word = b[w];
        // The first word also holds cells below the limit: for cell 70 that is word 1, and its
        // bits 0 to 5 are masked out.
        if (w == static_cast<size_t>(cell / 64)) word &= ~std::uint64_t{0} << (cell % 64);
        if (word) return true;
    }
    return false;
}
// Splits off the cells from `cell` up.
Bits TakeFrom(Bits& b, int cell) {
    Bits out(b.size(), 0);
    for (size_t w = static_cast<size_t>(cell / 64); w < b.size(); ++w) {
        std::uint64_t mask =
            w == static_cast<size_t>(cell / 64) ? ~std::uint64_t{0} << (cell % 64) : ~std::uint64_t{0};
        out[w] = b[w] & mask;
        // What was taken leaves the source, which keeps just the cells below the limit.
        b[w] &= ~mask;
    }
    return out;
}

class Searcher {
  public:
    // Holds the query by reference, so it must outlive the search. words_ reads cells_ and relies
    // on being declared after it.
    explicit Searcher(const PassageQuery& q)
        : q_(q),
          cells_(q.base->cells()),
          // Room above the top for a last move: beyond the tile nothing of it harms.
          words_((cells_ + MostPerStep(q) + 64) / 64),
          limit_(q.entryStep + (q.maxSteps > 0 ? q.maxSteps : q.base->steps())) {}

    std::optional<Passage> Run() {
        Bits start(static_cast<size_t>(words_), 0);
        Harm(q_.entryStep, {}, harm_);
        if (harm_[0] & 1) return std::nullopt;  // the base itself is harmful as the player arrives
        start[0] = 1;
        return Segment(std::move(start), q_.entryStep, {});
    }

  private:
    static double SpeedAt(const PassageQuery& q, int step) {
        return q.cellsPerFrame + q.cellsPerFrameChange * std::clamp(step, 0, std::max(0, q.changeFrames));
    }
    // Speed changes linearly, so its maximum lies at one end. The extra cell leaves room for the
    // whole-cell rounding in MovesAt.
    static int MostPerStep(const PassageQuery& q) {
        if (q.cellsPerFrame <= 0) return std::max(1, q.cellsPerStep);
        return static_cast<int>(std::ceil(std::max(SpeedAt(q, 0), SpeedAt(q, q.changeFrames)))) + 1;
    }
    // The cells covered at full speed from frame 0 to frame `step`.
    double Covered(int step) const {
        const double v = q_.cellsPerFrame, a = q_.cellsPerFrameChange;
        const int k = std::min(step, std::max(0, q_.changeFrames));
        // Sum of the changing speeds, then the steady rest: v = 2, a = 1, k = 3 gives 2 + 3 + 4 =
        // 6 + 3 = 9.
        return v * k + a * k * (k - 1) / 2.0 + SpeedAt(q_, k) * (step - k);
    }
    // The cells a move from frame `step` to the next covers.
    int MovesAt(int step) const {
        // Fractions follow the frame number, not the time spent moving: at 2.5 cells, frame 0
        // gives 2 and frame 1 gives 3.
        if (q_.cellsPerFrame <= 0) return q_.cellsPerStep;
        if (q_.cellsPerFrameChange == 0 || q_.changeFrames <= 0)
            return static_cast<int>(std::floor((step + 1) * q_.cellsPerFrame)) -
                   static_cast<int>(std::floor(step * q_.cellsPerFrame));
        return std::max(
            0, static_cast<int>(std::floor(Covered(step + 1))) - static_cast<int>(std::floor(Covered(step))));
    }

    void Harm(int step, const std::vector<int>& launches, Bits& out) const {
        out.assign(static_cast<size_t>(words_), 0);
        const std::uint64_t* base = q_.base->Row(step);
        for (int w = 0; w < q_.base->words(); ++w) out[static_cast<size_t>(w)] = base[w];
        for (size_t k = 0; k < launches.size(); ++k) {
            // launches[k] belongs to rockets[k]; before its launch frame a rocket adds nothing
            // beyond the base row.
            if (step < launches[k]) continue;
            const HarmGrid& g = q_.rockets[k].harm;
            const std::uint64_t* r = g.Row(step - launches[k]);
            for (int w = 0; w < g.words() && w < words_; ++w) out[static_cast<size_t>(w)] |= r[w];
        }
    }

    std::optional<Passage> Segment(Bits reach, int step, std::vector<int> launches) {
        const size_t segment = launches.size();
        const bool last = segment == q_.rockets.size();
        const int end = last ? cells_ - 1 : q_.rockets[segment].triggerCell;
        std::vector<std::pair<int, Bits>> launchesToTry;
        Bits stay, move;
        for (; step < limit_; ++step) {
            // The harm of the frame being entered decides who survives the step. harm_ is shared
            // with nested calls, which is fine because it is refilled here before each use.
            Harm(step + 1, launches, harm_);
            stay = reach;
            move = reach;
            for (size_t w = 0; w < stay.size(); ++w) stay[w] &= ~harm_[w];
            for (int j = 0, moves = MovesAt(step); j < moves; ++j) {
                ShiftUp(move);
                // Masking after each single cell stops a fast move from jumping over a harmful
                // one.
                for (size_t w = 0; w < move.size(); ++w) move[w] &= ~harm_[w];
            }
            for (size_t w = 0; w < reach.size(); ++w) reach[w] = stay[w] | move[w];
            if (last) {
                if (AnyFrom(reach, end)) return Passage{q_.entryStep, step + 1, launches};
            } else if (AnyFrom(reach, end)) {
                // Cells at or past the trigger leave this segment even when no candidate is
                // stored, since its harm lacks the launch. With a candidate at frame 30, the next
                // is taken at 42 or later.
                Bits entered = TakeFrom(reach, end);
                // Later launches change where the rocket is when the player gets there; try a few.
                const bool spaced = launchesToTry.empty() || step + 1 - launchesToTry.back().first >= 12;
                if (spaced && static_cast<int>(launchesToTry.size()) < q_.launchCandidates)
                    launchesToTry.emplace_back(step + 1, std::move(entered));
            }
            if (!Any(reach)) break;
        }
        // Candidates were stored in time order, so earlier launches are tried first; a dead end
        // falls through to the next.
        for (auto& [at, entered] : launchesToTry) {
            std::vector<int> next = launches;
            next.push_back(at);
            if (auto p = Segment(entered, at, next)) return p;
        }
        return std::nullopt;
    }

    const PassageQuery& q_;
    int cells_, words_, limit_;
    Bits harm_;
};

}  // namespace

std::optional<Passage> FindSafePassage(const PassageQuery& query) {
    // A default-constructed grid has no cells and no row to clamp to, so it is turned away before
    // the search reads one.
    if (!query.base || query.base->cells() < 1) return std::nullopt;
    return Searcher(query).Run();
}
