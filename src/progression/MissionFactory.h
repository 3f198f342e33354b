#pragma once
// The fixed catalogue of 120 missions, three to a set: set s holds missions 3s, 3s+1 and 3s+2. Past the
// end the catalogue wraps to its second half, so sets 40, 41, ... repeat sets 20, 21, ... forever.
#include "progression/Mission.h"

class MissionFactory {
  public:
    static constexpr int MISSION_COUNT = 120;
    // Indexes from here on are reused past the end.
    static constexpr int WRAP_START = 60;

    // Row i of the catalogue; a negative i is taken as 0, one past the end wraps (both logged).
    Mission CreateMission(int i) const;
    // Beat the best score in one run: the profile's best score now, plus 1 (logged as "HS: <best>").
    Mission CreateBeatTheHighScoreMisson() const;
    // Fixed sample missions for trying out the mission screens; the game does not use them.
    Mission GenerateTestMission(int i) const;
};
