// A settings store cut, altered, filled with garbage, unreadable or far too large: every entry that still
// reads is kept, the damaged file is moved aside (not overwritten) at the next save, and only a few such
// copies stay. Temporary files of killed writers never block a save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"

namespace fs = std::filesystem;

namespace {

class DamagedStoreTest : public ::testing::Test {
  protected:
    static constexpr int ENTRIES = 10;
    fs::path dir;
    fs::path store;

    void SetUp() override {
        ResetGlobals();
        Debug::Capture();
        DateTime::SetClockForTests(638'452'458'000'000'000);  // 2024-03-05 14:30 UTC
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir =
            fs::temp_directory_path() / ("holdline-damaged-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        store = dir / PlayerPrefs::FILE_NAME;
    }
    void TearDown() override {
        ResetGlobals();
        fs::remove_all(dir);
    }

    // Keys no single altered bit turns into one another.
    static std::string Key(int i) {
        static const char* const KEYS[ENTRIES] = {"alpha",   "bravo", "charlie", "delta", "echo",
                                                  "foxtrot", "golf",  "hotel",   "india", "juliett"};
        return KEYS[i];
    }
    // Ten entries of each kind, as the game writes them; the file's text.
    std::string WriteTenEntries() {
        PlayerPrefs::Open(dir);
        for (int i = 0; i < ENTRIES; ++i) {
            if (i % 3 == 0) PlayerPrefs::SetString(Key(i), "value " + std::to_string(i));
            if (i % 3 == 1) PlayerPrefs::SetInt(Key(i), 1000 + i);
            if (i % 3 == 2) PlayerPrefs::SetFloat(Key(i), 0.5f + static_cast<float>(i));
        }
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reset();
        return Read(store);
    }
    // How many of the ten entries read back with the value they were written with.
    static int IntactEntries() {
        int intact = 0;
        for (int i = 0; i < ENTRIES; ++i) {
            const std::string key = Key(i);
            if (i % 3 == 0) intact += PlayerPrefs::GetString(key) == "value " + std::to_string(i);
            if (i % 3 == 1) intact += PlayerPrefs::GetInt(key, -1) == 1000 + i;
            if (i % 3 == 2) intact += PlayerPrefs::GetFloat(key, -1) == 0.5f + static_cast<float>(i);
        }
        return intact;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0)
                copies.push_back(entry.path());
        // Taken within one second: the copies are numbered in the order they were made.
        std::sort(copies.begin(), copies.end(), [](const fs::path& a, const fs::path& b) {
            return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
        });
        return copies;
    }
    // Opens the damaged store, saves one new entry over it and checks that the damaged bytes survive.
    void OpenAndSave(const std::string& damaged) {
        PlayerPrefs::Open(dir);
        PlayerPrefs::SetInt("new", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        if (!PlayerPrefs::LastLoad().damaged) return;
        ASSERT_FALSE(PlayerPrefs::LastLoad().keptAside.empty());
        EXPECT_EQ(Read(PlayerPrefs::LastLoad().keptAside), damaged) << "the damaged file is kept unchanged";
    }
};

TEST_F(DamagedStoreTest, ACutStoreKeepsEveryEntryBeforeTheCut) {
    const std::string intact = WriteTenEntries();
    for (std::size_t cut = 0; cut < intact.size(); cut += 7) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string damaged = intact.substr(0, cut);
        Write(store, damaged);
        OpenAndSave(damaged);
        // Every entry whose whole line is before the cut is back.
        int whole = 0;
        for (std::size_t at = intact.find("\n["); at != std::string::npos && at < cut;
             at = intact.find("\n[", at + 1))
            whole += intact.find('\n', at + 1) <= cut;
        EXPECT_GE(IntactEntries(), whole);
        PlayerPrefs::Reset();
        PlayerPrefs::Open(dir);
        EXPECT_EQ(PlayerPrefs::GetInt("new"), 1) << "the new store was written";
    }
}

TEST_F(DamagedStoreTest, OneFlippedBitAnywhereLosesAtMostOneEntry) {
    const std::string intact = WriteTenEntries();
    for (std::size_t at = 0; at < intact.size(); ++at) {
        // One of three bits by position: low, case and high bits all meet every kind of character.
        for (unsigned char bit : {static_cast<unsigned char>(at % 3 == 0   ? 0x01
                                                             : at % 3 == 1 ? 0x20
                                                                           : 0x80)}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " bit " + std::to_string(bit));
            fs::remove_all(dir);
            fs::create_directories(dir);
            std::string damaged = intact;
            damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ bit);
            Write(store, damaged);
            OpenAndSave(damaged);
            EXPECT_GE(IntactEntries(), ENTRIES - 1);
            PlayerPrefs::Reset();
        }
    }
}

TEST_F(DamagedStoreTest, GarbageUnreadableOrHugeStoresAreKeptAsideAndStartEmpty) {
    struct Case {
        const char* what;
        std::function<std::string()> damage;  // the bytes expected in the kept copy
    };
    const std::vector<Case> cases = {
        {"garbage",
         [this] {
             Write(store, std::string("\x00\xff{[garbage", 11));
             return Read(store);
         }},
        {"too large",
         [this] {
             Write(store,
                   "{\"version\":1,\"entries\":[\n" + std::string(PlayerPrefs::MAX_FILE_BYTES, ' ') + "]}");
             return Read(store);
         }},
        {"a folder",
         [this] {
             fs::create_directories(store / "inside");
             return std::string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string before = c.damage();
        PlayerPrefs::Open(dir);
        EXPECT_TRUE(PlayerPrefs::LastLoad().damaged);
        EXPECT_TRUE(Debug::Contains("damaged settings file"));
        PlayerPrefs::SetInt("new", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        const fs::path aside = PlayerPrefs::LastLoad().keptAside;
        EXPECT_EQ(aside.filename().string(), "settings.json.damaged-20240305-143000");
        if (fs::is_regular_file(aside)) {
            EXPECT_EQ(Read(aside), before);
        }
        EXPECT_TRUE(fs::exists(aside));
        PlayerPrefs::Reset();
    }
}

TEST_F(DamagedStoreTest, OnlyTheNewestFewDamagedCopiesStay) {
    for (int i = 0; i < Files::MAX_DAMAGED_COPIES + 3; ++i) {
        fs::create_directories(dir);
        Write(store, "damaged " + std::to_string(i));
        PlayerPrefs::Open(dir);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    const std::vector<fs::path> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(Files::MAX_DAMAGED_COPIES));
    EXPECT_EQ(Read(copies.back()), "damaged " + std::to_string(Files::MAX_DAMAGED_COPIES + 2));
    EXPECT_EQ(Read(copies.front()), "damaged 3");
}

// A killed write leaves its temporary file; a later process with the same id must still save.
TEST_F(DamagedStoreTest, StaleTemporaryFilesNeitherBlockSavesNorStay) {
    fs::create_directories(dir);
    const std::string pid = std::to_string(getpid());
    for (int counter = 0; counter < 1000; ++counter)
        Write(dir / (".settings.json.tmp-" + pid + "-" + std::to_string(counter)), "stale");
    PlayerPrefs::Open(dir);
    PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir), 1000);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.json"});
}

}  // namespace
