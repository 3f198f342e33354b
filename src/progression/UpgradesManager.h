#pragma once
// The upgrade levels (0 to 6) of the five power-ups and the durations they give. One manager per scene,
// reached through UpgradesManager::um; the levels live in the secured setting "UPGRADES".
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

class UpgradesManager : public Component {
  public:
    // The manager created last that still exists; nullptr before that and after its destruction.
    static UpgradesManager* um;

    static constexpr std::string_view UPGRADES = "UPGRADES";
    static constexpr std::string_view SHIELD = "SH";
    static constexpr std::string_view WINGS = "W";
    static constexpr std::string_view HASTE = "H";
    static constexpr std::string_view SCORE = "SC";
    static constexpr std::string_view SNAIL = "SN";

    static constexpr int MAX_LEVEL = 6;
    // Seconds of each power-up, indexed by its level.
    static constexpr std::array<int, MAX_LEVEL + 1> shieldDurations = {6, 8, 10, 13, 16, 18, 22};
    static constexpr std::array<int, MAX_LEVEL + 1> wingsDurations = {5, 7, 9, 12, 15, 17, 21};
    static constexpr std::array<int, MAX_LEVEL + 1> hasteDurations = {6, 8, 11, 14, 17, 20, 24};
    static constexpr std::array<int, MAX_LEVEL + 1> scoreDurations = {6, 8, 11, 14, 17, 20, 24};
    static constexpr std::array<int, MAX_LEVEL + 1> snailDurations = {6, 8, 11, 14, 17, 20, 24};

    int ShieldLevel() const { return shieldLevel; }
    int WingsLevel() const { return wingsLevel; }
    int SnailLevel() const { return snailLevel; }
    int HasteLevel() const { return hasteLevel; }
    int ScoreLevel() const { return scoreLevel; }
    // Each setter saves the record at once (the store itself is flushed later by whoever flushes it).
    void SetShieldLevel(int level);
    void SetWingsLevel(int level);
    void SetSnailLevel(int level);
    void SetHasteLevel(int level);
    void SetScoreLevel(int level);

    int GetShieldDurationInSeconds() const { return shieldDurations[shieldLevel]; }
    int GetWingsDurationInSeconds() const { return wingsDurations[wingsLevel]; }
    int GetHasteDurationInSeconds() const { return hasteDurations[hasteLevel]; }
    int GetScoreDurationInSeconds() const { return scoreDurations[scoreLevel]; }
    int GetSnailDurationInSeconds() const { return snailDurations[snailLevel]; }

    bool AreThereAnyUpgradesMade() const;

    void Load();
    void Save() const;
    // {"SH":"2","W":"0","H":"0","SN":"1","SC":"3",} -- the comma after the last member is part of the form.
    std::string ToJson() const;
    // Levels by member name; a missing member, or text that does not parse, gives 0.
    void FromJson(std::string_view json);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int shieldLevel = 0;
    int wingsLevel = 0;
    int snailLevel = 0;
    int hasteLevel = 0;
    int scoreLevel = 0;
};
