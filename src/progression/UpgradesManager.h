#pragma once
// The upgrade levels (0 to 6) of the five power-ups and the durations they give. One manager per scene,
// reached through UpgradesManager::um; the levels live in the secured setting "UPGRADES".
#include <array>
#include <string>
#include <string_view>

#include "collectibles/PowerUps.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

class UpgradesManager : public Component {
  public:
    // The one upgrades manager: set when it wakes, cleared when it is destroyed (engine/SingleInstance.h).
    static SingleInstance<UpgradesManager> um;

    static constexpr std::string_view UPGRADES = "UPGRADES";
    static constexpr std::string_view SHIELD = "SH";
    static constexpr std::string_view WINGS = "W";
    static constexpr std::string_view HASTE = "H";
    static constexpr std::string_view SCORE = "SC";
    static constexpr std::string_view SNAIL = "SN";

    static constexpr int MAX_LEVEL = POWER_UP_MAX_LEVEL;
    // Seconds of each power-up, indexed by its level; the power-up table names each power-up's own.
    static constexpr PowerUp::Durations shieldDurations = {6, 8, 10, 13, 16, 18, 22};
    static constexpr PowerUp::Durations wingsDurations = {5, 7, 9, 12, 15, 17, 21};
    static constexpr PowerUp::Durations hasteDurations = {6, 8, 11, 14, 17, 20, 24};
    static constexpr PowerUp::Durations scoreDurations = {6, 8, 11, 14, 17, 20, 24};
    static constexpr PowerUp::Durations snailDurations = {6, 8, 11, 14, 17, 20, 24};

    int Level(PowerUpKind kind) const { return levels[Index(kind)]; }
    // Saves the record at once (the store itself is flushed later by whoever flushes it).
    void SetLevel(PowerUpKind kind, int level);
    int GetDurationInSeconds(PowerUpKind kind) const { return (*PowerUps::Of(kind).durations)[Level(kind)]; }

    int ShieldLevel() const { return Level(PowerUpKind::SHIELD); }
    int WingsLevel() const { return Level(PowerUpKind::WINGS); }
    int SnailLevel() const { return Level(PowerUpKind::SNAIL); }
    int HasteLevel() const { return Level(PowerUpKind::HASTE); }
    int ScoreLevel() const { return Level(PowerUpKind::SCORE_X2); }
    void SetShieldLevel(int level) { SetLevel(PowerUpKind::SHIELD, level); }
    void SetWingsLevel(int level) { SetLevel(PowerUpKind::WINGS, level); }
    void SetSnailLevel(int level) { SetLevel(PowerUpKind::SNAIL, level); }
    void SetHasteLevel(int level) { SetLevel(PowerUpKind::HASTE, level); }
    void SetScoreLevel(int level) { SetLevel(PowerUpKind::SCORE_X2, level); }

    int GetShieldDurationInSeconds() const { return GetDurationInSeconds(PowerUpKind::SHIELD); }
    int GetWingsDurationInSeconds() const { return GetDurationInSeconds(PowerUpKind::WINGS); }
    int GetHasteDurationInSeconds() const { return GetDurationInSeconds(PowerUpKind::HASTE); }
    int GetScoreDurationInSeconds() const { return GetDurationInSeconds(PowerUpKind::SCORE_X2); }
    int GetSnailDurationInSeconds() const { return GetDurationInSeconds(PowerUpKind::SNAIL); }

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
    static std::size_t Index(PowerUpKind kind) { return static_cast<std::size_t>(kind); }

    std::array<int, POWER_UP_COUNT> levels{};  // by PowerUpKind
};
