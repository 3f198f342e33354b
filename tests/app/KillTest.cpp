// Kills the program at random moments of autopilot play (SIGKILL, as a crash or the system would) and checks
// what it leaves: every store and record reads in full (old or new, never damaged, nothing moved aside),
// and the stored wallet is never older than the last save point the program reported. HOLDLINE_KILLS sets
// the number of kills (a few here; run it by hand with 300).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"
#include "storage/DESEncryption.h"
#include "storage/IOUtils.h"
#include "storage/SecurePrefs.h"
#include "storage/StoragePasswords.h"

namespace {

namespace fs = std::filesystem;

int Kills() {
    const char* text = std::getenv("HOLDLINE_KILLS");
    const int kills = text ? std::atoi(text) : 0;
    return kills > 0 ? kills : 4;
}

// The coins of the last "save point (...): coins C gems G" line, or -1.
int LastSavedCoins(const fs::path& log) {
    std::ifstream in(log);
    const std::regex line(R"(save point \([^)]*\): coins (\d+) gems (\d+))");
    int coins = -1;
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line)) coins = std::stoi(m[1]);
    }
    return coins;
}

TEST(KillTest, AKilledProgramLeavesOldOrNewSavesAndNoOlderWalletThanItsLastSavePoint) {
    const fs::path dir = fs::temp_directory_path() / ("holdline-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // The developer key C every half second: a credit and a save point each time, besides the crashes.
    const fs::path script = dir / "coins.txt";
    {
        std::ofstream out(script);
        for (int frame = 10; frame < 20000; frame += 30) out << frame << " key c\n";
    }
    std::mt19937 random(17);
    int checkedWallets = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const fs::path log = dir / ("run" + std::to_string(kill) + ".log");
        const std::string seed = std::to_string(kill + 1);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 2);
            dup2(fd, 1);
            execl(HOLDLINE_BINARY, HOLDLINE_BINARY, "--headless", "--autopilot", "--seed", seed.c_str(),
                  "--data-dir", (dir / "data").c_str(), "--input", script.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // Every other kill comes at a random moment after the program reported its first save point, so
        // that a slow start (a loaded machine, the sanitizer build) still leaves wallets to check; the
        // others at any moment from the start.
        if (kill % 2 == 1) {
            for (int waited = 0; LastSavedCoins(log) < 0 && waited < 60000; waited += 20)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 4000)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended before it was killed; see " << log;

        ResetGlobals();
        Debug::Capture();
        Files::SetDataPath(dir / "data");
        PlayerPrefs::Open(dir / "data");
        EXPECT_FALSE(PlayerPrefs::LastLoad().damaged) << PlayerPrefs::LastLoad().problem;
        for (const char* record : {IOUtils::COMPLETED_CH, IOUtils::TRACKER, IOUtils::MISSIONS}) {
            const fs::path path = dir / "data" / IOUtils::DIR / record;
            if (!fs::exists(path)) continue;
            std::string plain;
            EXPECT_TRUE(DESEncryption::TryDecrypt(Files::ReadAllText(path).value_or(""),
                                                  StoragePasswords::Files(), plain))
                << record;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir / "data"))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        // Nothing spends coins here, so the stored coins only grow: at least the last reported ones.
        const int reported = LastSavedCoins(log);
        if (reported >= 0) {
            JsonParseResult wallet = Json::Parse(SecurePrefs::GetString("CURRENCIES"));
            ASSERT_TRUE(wallet) << "a save point was reported but no wallet is stored";
            EXPECT_GE(wallet.value["COINS"].AsInt().value_or(-1), reported);
            ++checkedWallets;
        }
        ResetGlobals();
    }
    EXPECT_GT(checkedWallets, 0) << "no kill came after a save point";
    fs::remove_all(dir);
}

}  // namespace
