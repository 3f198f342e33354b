#pragma once
// The current mission set: three missions from the catalogue, evaluated every frame, replaced by the next
// set when all three are complete (a new tracking period begins), skippable for coins, and kept in the
// encrypted record file "file3". Owned by the run controller for the whole process.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "progression/Mission.h"
#include "progression/MissionFactory.h"

class JsonValue;

class MissionController {
  public:
    static constexpr int GEMS_ON_SET_COMPLETE = 12;
    static constexpr int MISSIONS_PER_SET = 3;
    static constexpr const char* ARE_MISSIONS_ENABLED = "ME";
    static constexpr const char* CURRENT_MISSION_SET = "CMS";
    static constexpr const char* SKIPPED_MISSIONS = "SM";
    static constexpr const char* MISSIONS = "M";
    // Far above what play reaches (a set takes at least a few runs); a stored set or skip count above it
    // is damage and is held to it, so that set numbers times three stay inside int.
    static constexpr int MAX_STORED_COUNT = 1'000'000;
    // Coins for a skip: entry min(skipped so far, 9).
    static constexpr std::array<int, 10> SKIP_PRICES = {500,  600,  800,  1000, 1300,
                                                        1600, 2000, 2500, 3000, 3500};

    // Loads the stored set, or starts at set 0 when there is none (or missions were switched off).
    MissionController();

    // What the run controller does when a mission or a whole set is completed, or a mission skipped
    // (the drop-down messages, the set's gems, analytics). Set by the run controller; empty does nothing.
    std::function<void(int num)> missionCompleted;
    std::function<void()> missionSetCompleted;
    std::function<void(int num)> missionSkipped;

    // Checks all missions; when all three are complete, starts the next set and a new tracking period.
    void Update();
    int GetCurrentMissionSet() const { return currentMissionSet; }
    Mission& GetCurrentMission(int pos) { return currentMissions.at(static_cast<std::size_t>(pos)); }
    const Mission& GetCurrentMission(int pos) const {
        return currentMissions.at(static_cast<std::size_t>(pos));
    }
    bool AreMissionsEnabled() const { return areMissionsEnabled; }

    int skippedMissions = 0;
    // Counts the skip and reports it to analytics ("MissionSkipped", "Skipped" = the new count).
    void MissionSkipped();
    static int GetSkipPrice(int skippedMissions);
    // The skip of mission pos: false, with nothing changed, when the coins do not suffice. Otherwise the
    // mission is complete, the run controller told, the set re-evaluated, and missions and wallet stored.
    bool SkipMission(int pos);

    bool Load();
    void Save() const;
    std::string ToJson() const;
    // False when the record does not count as stored: not a JSON object, or missions switched off (which
    // also clears every tracking counter).
    bool FromJson(const JsonValue& node);
    void generateMissionSet(int i);
    // Back to set 0, freshly generated.
    void Reset();

  private:
    bool areMissionsEnabled = true;
    int currentMissionSet = 0;
    std::array<Mission, MISSIONS_PER_SET> currentMissions;
    MissionFactory missionFactory;
};
