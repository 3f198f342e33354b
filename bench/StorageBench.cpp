// The cost of saving: a full profile save (one PBKDF2 key derivation per secured entry, then the settings
// file written and synced), the same without the file, the file alone, one secured set and get, and one
// encryption.
// Everything goes to a throw-away data folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "storage/DESEncryption.h"
#include "storage/GameStats.h"
#include "storage/SecurePrefs.h"
#include "storage/StoragePasswords.h"

namespace {

// A fresh data folder with an opened settings store for one benchmark; removed afterwards.
class TempDataFolder {
  public:
    explicit TempDataFolder(bool openStore)
        : folder(std::filesystem::temp_directory_path() /
                 ("holdline-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder);
        Files::SetDataPath(folder);
        PlayerPrefs::Reset();
        // An unopened store keeps its entries in memory and writes nothing on Save.
        if (openStore) PlayerPrefs::Open(folder);
        StoragePasswords::Reset();
        GameStats::SetGs(nullptr);
    }
    ~TempDataFolder() {
        GameStats::SetGs(nullptr);
        PlayerPrefs::Reset();
        Files::Reset();
        std::filesystem::remove_all(folder);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

  private:
    std::filesystem::path folder;
};

void ProfileSave(benchmark::State& state, bool toDisk) {
    TempDataFolder data(toDisk);
    GameStats& profile = GameStats::GetGameStats(false);
    profile.Highscore = 12345;
    profile.CurrentProgress = 0.375f;
    for (auto _ : state) {
        ++profile.RunCount;
        profile.SaveAll();
    }
    state.SetLabel(toDisk ? "9 entries + settings file synced" : "9 entries, store in memory");
}

void BM_GameStatsSaveAll(benchmark::State& state) { ProfileSave(state, true); }
void BM_GameStatsSaveAllInMemory(benchmark::State& state) { ProfileSave(state, false); }

// The disk share of a profile save: the settings file with the profile's entries, written and synced.
void BM_SettingsFileSave(benchmark::State& state) {
    TempDataFolder data(true);
    GameStats::GetGameStats(false).SaveAll();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::Save());
}

void BM_SecurePrefsSetGet(benchmark::State& state) {
    TempDataFolder data(true);
    int value = 0;
    for (auto _ : state) {
        SecurePrefs::SetInt("highscore", ++value);
        benchmark::DoNotOptimize(SecurePrefs::GetInt("highscore", 0));
    }
}

void BM_DESEncryptOneValue(benchmark::State& state) {
    StoragePasswords::Reset();
    const std::string& password = StoragePasswords::Settings();
    for (auto _ : state) benchmark::DoNotOptimize(DESEncryption::Encrypt("12345", password));
}

}  // namespace

// Real time: the synced file write waits on the disk, not the processor.
BENCHMARK(BM_GameStatsSaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameStatsSaveAllInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SettingsFileSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SecurePrefsSetGet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DESEncryptOneValue)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
