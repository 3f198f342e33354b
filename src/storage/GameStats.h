#pragma once
// The player's profile: level, progress toward the next level, best score, sound and music switches, the
// count of application starts, the ads flag and the day of the last free gem reward. One profile per
// process, loaded from the secured settings on first use and written back by SaveAll. In demo mode level,
// progress and best score show fixed showcase values.
#include <memory>

#include "engine/DateTime.h"
#include "engine/SingleInstance.h"

class GameStats {
  public:
    static constexpr const char* LEVEL = "current_level";
    static constexpr const char* PROGRESS = "current_progress";
    static constexpr const char* HIGHSCORE = "highscore";
    static constexpr const char* AUDIO_ON = "audio_on";
    static constexpr const char* MUSIC_ON = "music_on";
    static constexpr const char* RUN_COUNT = "run_count";
    static constexpr const char* NOT_FIRST_GEMS = "not_first_gems";
    static constexpr const char* ADS_REMOVED = "ads_removed";
    static constexpr const char* LAST_FREE_VIDEO_DIAMONDS_TIME = "LFVDT";

    static constexpr float DEMO_PROGRESS = 0.8f;
    static constexpr int DEMO_HIGHSCORE = 100;

    // The profile, created and loaded with isDemoMode on the first call; later calls ignore the flag.
    static GameStats& GetGameStats(bool isDemoMode);
    // The profile once created, otherwise nullptr; never creates one.
    static GameStats* gs();
    // Drops the profile (destroying it) and installs `profile` when there is one; the next GetGameStats
    // without one loads a fresh profile. For tests.
    static void SetGs(std::unique_ptr<GameStats> profile);

    explicit GameStats(bool isDemoMode);

    int RunCount = 0;  // application starts, this one included
    int Level = 0;     // internal level, 6 for a new player
    float CurrentProgress = 0.0f;
    int Highscore = 0;
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool AreAdsRemoved = false;
    bool CanHaveFreeDiamond = false;

    DateTime lastFreeVideoDimondsTime() const { return lastFreeVideoTime; }
    bool isDemoMode() const { return demoMode; }

    // Sets Level and reports the analytics event "Level" / "New Level" = "Set_<level>".
    void SetLevel(int newLevel);
    int GetPlayerLevel() const { return Level - 5; }
    void FreeDiamondCollected();

    void SaveAll();
    void SaveSoundOn();
    void SaveMusicOn();
    void SaveAdsRemoved();
    void SaveFreeSTuffVideo();
    void ResetAll();

  private:
    void Load();

    // The profile's slot, which owns it (engine/SingleInstance.h).
    static SingleInstance<GameStats> instance;

    DateTime lastFreeVideoTime;
    bool demoMode = false;
};
