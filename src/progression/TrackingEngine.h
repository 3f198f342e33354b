#pragma once
// Counts everything missions can ask for, per kind over all time, in the current run and in the current
// mission period, and keeps the counters in the encrypted record file "file2". One engine per process,
// created and loaded on first use. It also names each kind in the player's language for mission texts.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collectibles/PowerUps.h"
#include "engine/DateTime.h"
#include "engine/SingleInstance.h"
#include "progression/EnumUtils.h"
#include "progression/TItems.h"
#include "progression/TrackItem.h"

class TrackingEngine {
  public:
    static constexpr const char* PERIOD_STARTED_TIME = "PST";

    // The engine, created and loaded on first use.
    static TrackingEngine& te();
    // Drops the engine; the next te() creates and loads a fresh one. For tests.
    static void ResetInstance();

    TrackingEngine(const TrackingEngine&) = delete;
    TrackingEngine& operator=(const TrackingEngine&) = delete;
    ~TrackingEngine();

    // Events. Each adds to all three counters of its kinds unless said otherwise.
    void CoinsCollected(int ammount);
    void GemCollected(int ammount);
    void CoinsSpend(int ammount);
    void GemsSpend(int ammount);
    void DaillyLetterCollected();
    // Each counts its own kind and COLLECT_POWER_UP.
    void PowerUpCollected(PowerUpKind kind);
    void ShieldCollected() { PowerUpCollected(PowerUpKind::SHIELD); }
    void WingsCollected() { PowerUpCollected(PowerUpKind::WINGS); }
    void HasteCollected() { PowerUpCollected(PowerUpKind::HASTE); }
    void SnailCollected() { PowerUpCollected(PowerUpKind::SNAIL); }
    void ScoreDoublerCollected() { PowerUpCollected(PowerUpKind::SCORE_X2); }
    // Each counts DIE and its own crash kind.
    void CrashInLine();
    void CrashInDynTile();
    void Resurrect();
    void ContinueGame();
    // SCORE by ammount; of HIGHSCORE only the run counter.
    void ScoreProgress(int ammount);
    // HIGHSCORE's all-time and period counters become at least ammount; its run counter stays.
    void UpdateHighScore(int ammount);
    void NewSPGame();
    void NewCHGame();
    void SendChallenge();
    // num is the day of the daily-challenge streak (1..5); 0 means the streak is broken.
    void DailyChallengeCompleted(int num);
    void SPGameOver();
    void ChallengeGameOver(bool isWon);

    // Bookkeeping.
    TrackItem& GetTrackedItem(TItems item) { return trackedItems[Index(item)]; }
    const TrackItem& GetTrackedItem(TItems item) const { return trackedItems[Index(item)]; }
    void UpdateTI(TItems tin, int ammount);
    void ResetTrackingInfo(TItems tin);
    void ResetOnGameOver();
    // A new mission period: clears every run and period counter.
    void StartNewPeriod();
    // Every counter of every kind to 0.
    void Reset();
    void UpdateDontDie(TItems ti);
    void UpdateGameWonTI(TItems tis, TItems tisInARow, bool won);
    // Whether place pos (from 0) among players is in the winning half.
    static bool HasWon(int pos, int players);

    void Load();
    void Save() const;
    std::string ToJson() const;
    // False, with every counter left as it was, when the text is not a JSON object.
    bool FromJson(std::string_view json);
    void CreateTrackedItems();

    // The noun of a kind for count items, from the text table.
    static std::string GetI18nStringForTItem(TItems item, int count);
    // The same without a copy: a view of the text table's entry (or of the kind's name), valid until the
    // language changes.
    static std::string_view I18nNounForTItem(TItems item, int count);

    template <class T>
    static std::vector<T> GetEnumValues() {
        return EnumUtils::GetEnumValues<T>();
    }
    template <class T>
    static T FromString(std::string_view str) {
        return EnumUtils::FromString<T>(str);
    }

    DateTime periodStartedTime;

  private:
    TrackingEngine();
    static std::size_t Index(TItems item) { return static_cast<std::size_t>(item); }

    // The engine's slot, which owns it (engine/SingleInstance.h).
    static SingleInstance<TrackingEngine> tracking;
    std::array<TrackItem, TITEMS_COUNT> trackedItems{};
};
