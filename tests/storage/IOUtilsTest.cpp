/*
 * Checks how encrypted record files are written, read back and set aside when they are damaged.
 * Tests either save through IOUtils and inspect the file, or plant raw bytes under a record's name
 * and look at what loading makes of them. Two outcomes must stay distinct: a missing file loads as
 * no value, while a file that cannot be decrypted loads as the empty text and is renamed so that
 * the next save does not overwrite it. The files password is shared state, so a test that changes
 * it has to reset it before reading its records again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "StorageFixture.h"
#include "engine/Crypto.h"
#include "storage/DESEncryption.h"
#include "storage/Encrypter.h"
#include "storage/IOUtils.h"

namespace {

class IOUtilsTest : public StorageTest {
  protected:
    std::filesystem::path RecordPath(const char* name) { return folder / "data" / name; }
    // Puts bytes under a record's name without encrypting them. The folder is created first
    // because a test may call this before IOUtils has been used, and the temporary stream closes
    // the file before the statement ends, so a load right after sees all of it.
    void WriteRaw(const char* name, const std::string& content) {
        std::filesystem::create_directories(folder / "data");
        std::ofstream(RecordPath(name), std::ios::binary) << content;
    }
};

TEST_F(IOUtilsTest, PathsLieInTheDataFolderAndAreLogged) {
    EXPECT_EQ(IOUtils::GetBasePath(), (folder / "data").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
    EXPECT_EQ(IOUtils::GetFilePath("file2"), (folder / "data").string() + "/file2");
    EXPECT_TRUE(Debug::Contains("base path: " + (folder / "data").string()));
}

TEST_F(IOUtilsTest, ARecordFileIsExactlyOneCipherTextOfTheRecord) {
    IOUtils::SaveTracker("{\"T\":[1,2,3]}");
    std::ifstream in(RecordPath("file2"), std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    std::string plain;
    ASSERT_TRUE(DESEncryption::TryDecrypt(content, StoragePasswords::Files(), plain));
    EXPECT_EQ(plain, "{\"T\":[1,2,3]}");
    // With no line break or space in it, the file can be handed to the decryption whole.
    EXPECT_EQ(content.find_first_of("\r\n "), std::string::npos);
}

TEST_F(IOUtilsTest, TheThreeRecordsRoundTripUnderTheirOwnNames) {
    IOUtils::SaveCompletedChallenges("challenges");
    IOUtils::SaveTracker("tracker");
    IOUtils::SaveMissions("missions");
    EXPECT_EQ(IOUtils::LoadCompletedChallenges(), "challenges");
    EXPECT_EQ(IOUtils::LoadTracker(), "tracker");
    EXPECT_EQ(IOUtils::LoadMissions(), "missions");
    for (const char* name : {"file1", "file2", "file3"})
        EXPECT_TRUE(std::filesystem::exists(RecordPath(name)));
    // A second save replaces the record; it neither appends to it nor fails because the file is
    // there.
    IOUtils::SaveMissions("newer");
    EXPECT_EQ(IOUtils::LoadMissions(), "newer");
}

TEST_F(IOUtilsTest, AMissingFileLoadsAsNone) {
    EXPECT_EQ(IOUtils::LoadTracker(), std::nullopt);
    EXPECT_EQ(IOUtils::LoadEncryptedString("never"), std::nullopt);
}

TEST_F(IOUtilsTest, ADamagedOrForeignFileLoadsAsTheEmptyText) {
    std::string good = Encrypter::EncryptString("{\"CMS\":4,\"SM\":1,\"ME\":true,\"M\":[]}");
    std::string tampered = good;
    // Guarantees a real change of the same length: a Q becomes R, and anything else becomes Q.
    tampered[10] = tampered[10] == 'Q' ? 'R' : 'Q';
    struct Case {
        const char* what;
        std::string content;
    };
    // The binary row gives its length explicitly, because its leading zero byte would otherwise
    // end the string at once. A wrong key can pass the padding check by chance, so the row with
    // another password takes its text from CipherNotFor instead of encrypting directly.
    for (const Case& c :
         {Case{"truncated", good.substr(0, good.size() / 2)}, Case{"truncated to the IV", good.substr(0, 12)},
          Case{"cut mid-character", good.substr(0, good.size() - 1)}, Case{"empty", ""},
          Case{"plain JSON", "{\"CMS\":4}"}, Case{"binary", std::string("\x00\xFF\x10\x80", 4)},
          Case{"another password", CipherNotFor("record", "a different password", StoragePasswords::Files())},
          Case{"tampered", tampered}}) {
        SCOPED_TRACE(c.what);
        // Each row writes the file anew, since a load that fails to decrypt moves it away.
        WriteRaw("file3", c.content);
        std::optional<std::string> loaded = IOUtils::LoadMissions();
        // Damage must not look like a missing file, and the value is dereferenced below.
        ASSERT_TRUE(loaded.has_value());
        // A changed byte in the first block only garbles that block; the rest and the padding survive.
        if (std::string(c.what) == "tampered") {
            EXPECT_NE(*loaded, "{\"CMS\":4,\"SM\":1,\"ME\":true,\"M\":[]}");
            continue;
        }
        EXPECT_EQ(*loaded, "");
    }
}

TEST_F(IOUtilsTest, RecordsNeedTheFilesPasswordTheyWereWrittenWith) {
    IOUtils::SaveTracker("tracker");
    // The first entry is the settings password, left as it is; only the files password changes.
    StoragePasswords::Apply({std::nullopt, std::string("another files password")});
    EXPECT_EQ(IOUtils::LoadTracker(), "");
    // What did not decrypt is kept aside, not left for the next save to overwrite.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "file2"));
    StoragePasswords::Reset();
    std::vector<std::filesystem::path> aside;
    // The names are matched by their beginning, as the part after the prefix is not fixed.
    // Searching backwards from position 0 can only match at the start of the name.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
        if (entry.path().filename().string().rfind("file2.damaged-", 0) == 0) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // Setting aside only renames the file: put back under its name and read with the right
    // password, the record is whole again.
    std::filesystem::rename(aside[0], folder / "data" / "file2");
    EXPECT_EQ(IOUtils::LoadTracker(), "tracker");
}

TEST_F(IOUtilsTest, AWriteThatCannotReplaceItsFileFailsAndLeavesNothingBehind) {
    // The inner folder keeps file9 from being empty, so a file cannot simply be moved over it.
    std::filesystem::create_directories(folder / "data" / "file9" / "inside");  // a folder in the way
    EXPECT_FALSE(IOUtils::EncryptAndSaveString("file9", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data" / "file9" / "inside"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "data")) ++entries;
    // The one entry is file9 itself; a temporary file left by the failed write would make it two.
    EXPECT_EQ(entries, 1u);
}

}  // namespace

namespace {

// A record far larger than play writes is not read at all (it would take seconds and gigabytes), and it is
// kept aside like any other damaged record.
TEST_F(IOUtilsTest, AnOversizedRecordIsDamageKeptAsideUnread) {
    // One byte over the limit is the smallest size that has to be refused.
    WriteRaw("file3", std::string(IOUtils::MAX_RECORD_BYTES + 1, 'A'));
    EXPECT_EQ(IOUtils::LoadMissions(), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "file3"));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
        aside += entry.path().filename().string().rfind("file3.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
}

}  // namespace
