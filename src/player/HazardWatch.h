#pragma once
// Watches the hazards of the tiles on the strip frame by frame, as a player watching the screen would, and
// forecasts where they will harm the line's centre: one that repeats (a rotor, a rocking claw, a mover on its
// loop) does again what it did one period ago, one that stands still stays, and one that moves without
// repeating (a monster's shot, a launched rocket, a mover not yet seen through a lap) is taken to harm the
// whole stretch of line beside which it has been seen. The autopilot plans its way up on the forecast.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "hazards/SafePassage.h"

class Controller;
class GameObject;
class HazardProbe;
class TileLibrary;

class HazardWatch {
  public:
    static constexpr float CELL = 1.0f / 96;  // length of a line cell in world units
    static constexpr int HISTORY = 720;       // frames remembered of each hazard (12 s at 60 frames a second)
    // Lanes along the line: offsets from its centre, held LANE_MARGIN inside its edges where it is narrow.
    // A hazard that reaches into one side of the line leaves the other side free.
    static constexpr float LANES[] = {0.0f, 0.2f, -0.2f, 0.4f, -0.4f};
    static constexpr int LANE_COUNT = 5;
    static constexpr float LANE_MARGIN = 0.2f;
    // A period is taken as found when the last MATCH_FRAMES poses repeat the ones that many frames earlier; a
    // hazard whose last STILL_FRAMES poses are the same stands still.
    static constexpr int MATCH_FRAMES = 45;
    static constexpr int STILL_FRAMES = 12;
    static constexpr int SEARCH_EVERY = 5;  // frames between searches for the period of a hazard without one
    // Along the line a forecast harm spreads over this many cells each way, and one frame each way: the
    // frame's order of moves and tests is not exact.
    static constexpr int DILATE_CELLS = 2;
    // The stretch beside a hazard without a forecast reaches this far beyond where it was seen.
    static constexpr float BAND_MARGIN = 0.3f;

    explicit HazardWatch(std::shared_ptr<const TileLibrary> library);
    ~HazardWatch();
    HazardWatch(const HazardWatch&) = delete;
    HazardWatch& operator=(const HazardWatch&) = delete;

    // Looks at every hazard of the strip as it stands now; once a frame, before the frame's input.
    void Observe(const Controller& gc);
    // Forgets what was seen (a new run builds the strip afresh).
    void Clear();

    // True when a tile with hazards covers some of the world heights from fromY to toY.
    bool HazardsBetween(float fromY, float toY) const;
    // Fills `grid` with `steps` frames from now (frame 0: the coming one) by `cells` cells of CELL up the
    // line from world height fromY: where a player in that lane would be harmed.
    void Forecast(float fromY, int lane, int cells, int steps, HarmGrid& grid) const;
    // True when a hazard's solid texel covers the lane at world height y now.
    bool HarmfulNow(float y, int lane) const;
    // The lane's offset from the centre of a line `width` wide.
    static float Offset(int lane, float width);

  private:
    struct Pose {
        Vector3 at;  // relative to the tile
        Quaternion rotation;
        bool live = false;
    };
    struct Part {
        std::vector<Pose> poses;          // ring of HISTORY
        std::vector<std::uint64_t> rows;  // ring of HISTORY frames, each a row of the tile's cells per lane
        int period = 0;                   // frames; 1: standing still; 0: none found
        int nextSearch = 0;
        float bandLow = 1e30f, bandHigh = -1e30f;  // tile heights where it has been seen on screen
        std::vector<std::uint64_t> band;           // those heights' cells, as a row
    };
    struct Watched {
        const GameObject* tile = nullptr;
        float startsAt = 0;
        bool seen = false;
        std::unique_ptr<HazardProbe> probe;
        std::vector<Vector3> points;  // each lane's point at each cell (lane by lane), relative to the tile
        std::vector<float> centre;    // the line's centre at each cell
        int cells = 0, words = 0;
        int frames = 0;  // samples taken
        float baseY = 0, height = 0;
        std::vector<Part> parts;
    };

    void Sample(Watched& w);
    void UpdatePeriod(const Watched& w, Part& part) const;
    const Pose& PoseAgo(const Watched& w, const Part& part, int ago) const;
    const std::uint64_t* RowAgo(const Watched& w, const Part& part, int ago, int lane) const;
    // The part's forecast row of the lane `step` frames from now.
    const std::uint64_t* RowAt(const Watched& w, const Part& part, int step, int lane) const;

    std::shared_ptr<const TileLibrary> library_;
    std::vector<std::unique_ptr<Watched>> tiles_;
    mutable std::vector<std::uint64_t> scratch_;
};
