#pragma once
// When a gem may appear: one chance at each milestone of a fixed table (15, 30, 50 ... 335 track units),
// then one every 250 units past the table, each on the first examined tile that starts beyond it.
#include <array>

class GemsController {
  public:
    static constexpr int COUNT = 10;

    float probFactor = 1.5f;  // multiplies every chance
    std::array<float, COUNT> dist = {15, 30, 50, 75, 105, 140, 180, 225, 275, 335};
    std::array<float, COUNT> prob = {0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.10f, 0.12f, 0.15f, 0.15f, 0.05f};
    float nextProb = 0.04f;  // chance at each milestone past the table
    float nextDist = 250;    // spacing of the milestones past the table
    float lastPosition = 0;  // start of the last tile examined
    float factor = 1;        // which milestone past the table comes next (1 = the first)

    virtual ~GemsController() = default;

    // Whether the tile starting at `distance` gets a gem. Below 335 a step that passes several milestones
    // tries only the lowest of them; past the table only the milestone `factor` points at is tried.
    bool GenerateGem(float distance);
    // True when a uniform draw in [0, 1] is below prob × probFactor; `dist` plays no part.
    virtual bool CreateGemWithProb(float p, float dist) const;
    void NewGame();
};
