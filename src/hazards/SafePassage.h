#pragma once
// Is there a way up a tile's line through its hazards? The line is cut into cells from the tile's base to its
// top and time into frames; a HarmGrid says which cells are harmful in which frame. A careful player either
// waits (finger lifted: the track stands, the hazards go on) or moves at full speed, a fixed number of cells
// per frame. A rocket's layer adds the harm of a launch that happens when the player first reaches its
// trigger cell. FindSafePassage searches for the earliest safe arrival at the top.
#include <cstdint>
#include <optional>
#include <vector>

class HarmGrid {
  public:
    HarmGrid() = default;
    HarmGrid(int steps, int cells);

    int steps() const { return steps_; }
    int cells() const { return cells_; }
    void Set(int step, int cell);
    bool Get(int step, int cell) const;
    // Frame `step` as bits, one per cell; frames past the end read as the last one.
    const std::uint64_t* Row(int step) const;
    int words() const { return words_; }
    // ORs another grid of the same size in.
    void Merge(const HarmGrid& other);
    // Frame `step` as bits to fill in place (bits past the last cell must stay clear).
    std::uint64_t* MutableRow(int step);
    // An empty grid of that size, keeping the storage: for a caller that builds one every frame.
    void Reset(int steps, int cells);

  private:
    int steps_ = 0, cells_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;
};

struct RocketLayer {
    int triggerCell = 0;  // the first cell of the line inside the trigger area
    HarmGrid harm;        // frame 0 is the frame of the launch
};

struct PassageQuery {
    const HarmGrid* base = nullptr;    // every hazard, rockets parked
    std::vector<RocketLayer> rockets;  // ordered by trigger cell
    int cellsPerStep = 1;              // full speed
    // When above 0, full speed in cells per frame that need not be whole: each frame of moving gains the
    // whole cells the frames so far have added up to (replaces cellsPerStep). The speed may change by
    // cellsPerFrameChange a frame for the first changeFrames frames (a run that slows down or speeds up;
    // the speed must stay above 0).
    double cellsPerFrame = 0;
    double cellsPerFrameChange = 0;
    int changeFrames = 0;
    int entryStep = 0;         // the frame the player reaches the tile's base
    int maxSteps = 0;          // give up after this many frames (0: to the grid's end)
    int launchCandidates = 8;  // how many different launch frames to try for each rocket
};

struct Passage {
    int entryStep = 0;
    int arrivalStep = 0;  // the frame the top cell is reached
    std::vector<int> launchSteps;
};

std::optional<Passage> FindSafePassage(const PassageQuery& query);
