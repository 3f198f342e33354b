/*
 * Loads the profile from the secured settings when it is constructed, repairing values out of
 * range, and then works on the fields in memory. Changing a field stores nothing: a Save method
 * must follow, either SaveAll or the one for that single value. The profile lives in a
 * single-instance slot, which GetGameStats fills on demand and SetGs replaces.
 */
#include "storage/GameStats.h"

#include <string>

#include "analytics/TalvikAnalytics.h"
#include "engine/StoredInt.h"
#include "storage/SecurePrefs.h"
#include "track/TileGeneratorLevels.h"

namespace {

// True for an empty text as well, since find_first_not_of then finds nothing.
bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

SingleInstance<GameStats> GameStats::instance{"player profile"};

GameStats& GameStats::GetGameStats(bool isDemoMode) {
    return instance.GetOrCreate([isDemoMode] { return std::make_unique<GameStats>(isDemoMode); });
}

GameStats* GameStats::gs() { return instance.get(); }

void GameStats::SetGs(std::unique_ptr<GameStats> profile) {
    // The slot must be emptied first, as GetOrCreate builds only when it holds no profile and
    // would otherwise keep the old one.
    instance.Reset();
    if (profile) instance.GetOrCreate([&profile] { return std::move(profile); });
}

GameStats::GameStats(bool isDemoMode) : demoMode(isDemoMode) { Load(); }

void GameStats::Load() {
    // 0 (nothing stored) is a new player; anything else outside the known levels is damage.
    Level = demoMode ? TileGeneratorLevels::MAX_LEVEL : SecurePrefs::GetInt(LEVEL, 0);
    // 0 is left out of the clamp because the new-player branch below still has to recognise it.
    if (Level != 0)
        Level = StoredInt::Clamp(Level, TileGeneratorLevels::FIRST, TileGeneratorLevels::MAX_LEVEL, "level");
    IsMusicOn = SecurePrefs::GetInt(MUSIC_ON, 1) == 1;
    IsSoundOn = SecurePrefs::GetInt(AUDIO_ON, 1) == 1;
    // Must follow the reading of the switches: a new player starts with sound and music on,
    // whatever was stored for them.
    if (Level == 0) {
        Level = TileGeneratorLevels::FIRST;
        IsSoundOn = true;
        IsMusicOn = true;
    }
    // Counts this start in memory; the stored count moves only with SaveAll. A stored 4 becomes 5,
    // a negative count is taken as 0 and gives 1, and INT_MAX stays as it is.
    RunCount = StoredInt::SaturatingAdd(
        StoredInt::Clamp(SecurePrefs::GetInt(RUN_COUNT, 0), 0, INT_MAX, "start count"), 1);
    CurrentProgress = demoMode ? DEMO_PROGRESS : SecurePrefs::GetFloat(PROGRESS, 0.0f);
    Highscore = demoMode ? DEMO_HIGHSCORE
                         : StoredInt::Clamp(SecurePrefs::GetInt(HIGHSCORE, 0), 0, INT_MAX, "best score");
    AreAdsRemoved = SecurePrefs::GetBool(ADS_REMOVED, false);

    DateTime now = DateTime::Now();
    // The default for "never taken" lies 100 days back, so the day test at the end allows the
    // reward.
    lastFreeVideoTime = now.AddDays(-100);
    std::string stored = SecurePrefs::GetString(LAST_FREE_VIDEO_DIAMONDS_TIME);
    // Text that is not a valid date form keeps "never taken" rather than failing the load.
    if (!IsBlankText(stored))
        if (std::optional<DateTime> taken = DateTime::FromBinaryText(stored))
            lastFreeVideoTime = taken->Date();
    // Only the date of the last reward was kept, so the days count from its midnight: taken at
    // 23:00, it is available again at 00:10 the next day, and not earlier on the same day. A
    // stored date in the future withholds it.
    CanHaveFreeDiamond = DateTime::WholeDaysBetween(lastFreeVideoTime, now) > 0;
}

void GameStats::SetLevel(int newLevel) {
    Level = newLevel;
    TalvikAnalytics::LogEvent("Level", "New Level", "Set_" + std::to_string(newLevel));
}

void GameStats::FreeDiamondCollected() {
    CanHaveFreeDiamond = false;
    lastFreeVideoTime = DateTime::Now();
}

void GameStats::SaveAll() {
    SecurePrefs::SetInt(LEVEL, Level);
    SecurePrefs::SetFloat(PROGRESS, demoMode ? DEMO_PROGRESS : CurrentProgress);
    SecurePrefs::SetInt(HIGHSCORE, demoMode ? DEMO_HIGHSCORE : Highscore);
    SecurePrefs::SetInt(AUDIO_ON, IsSoundOn ? 1 : 0);
    SecurePrefs::SetInt(MUSIC_ON, IsMusicOn ? 1 : 0);
    SecurePrefs::SetInt(RUN_COUNT, RunCount);
    SecurePrefs::SetBool(NOT_FIRST_GEMS, true);
    SecurePrefs::SetBool(ADS_REMOVED, AreAdsRemoved);
    SecurePrefs::SetString(LAST_FREE_VIDEO_DIAMONDS_TIME, lastFreeVideoTime.ToBinaryText());
    SecurePrefs::Save();
}

void GameStats::SaveSoundOn() {
    SecurePrefs::SetInt(AUDIO_ON, IsSoundOn ? 1 : 0);
    SecurePrefs::Save();
}

void GameStats::SaveMusicOn() {
    SecurePrefs::SetInt(MUSIC_ON, IsMusicOn ? 1 : 0);
    SecurePrefs::Save();
}

void GameStats::SaveAdsRemoved() {
    SecurePrefs::SetBool(ADS_REMOVED, AreAdsRemoved);
    SecurePrefs::Save();
}

void GameStats::SaveFreeSTuffVideo() {
    SecurePrefs::SetString(LAST_FREE_VIDEO_DIAMONDS_TIME, lastFreeVideoTime.ToBinaryText());
    SecurePrefs::Save();
}

// AreAdsRemoved is left alone, so SaveAll writes its current value back. RunCount goes to 0
// because the next load adds the start itself and arrives at 1.
void GameStats::ResetAll() {
    Level = TileGeneratorLevels::FIRST;
    CurrentProgress = 0.0f;
    Highscore = 0;
    IsSoundOn = true;
    IsMusicOn = true;
    RunCount = 0;
    CanHaveFreeDiamond = true;
    SaveAll();
}
