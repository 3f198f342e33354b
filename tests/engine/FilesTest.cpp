/*
 * Checks the file helpers against a real temporary folder: writing and reading back, replacing,
 * creating parents, deleting, and what happens on failure. Each test gets its own empty folder,
 * and log output is captured so that a test can check which failures are reported. Counting the
 * entries of a folder shows whether a write left its temporary file behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/SingleInstance.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
  protected:
    fs::path dir;

    void SetUp() override {
        Debug::Capture();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel runs apart. Ids are reused, so a folder left by
        // an aborted run is removed before the new one is made.
        dir = fs::temp_directory_path() / ("holdline-files-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        ResetGlobals();
    }

    // Counts direct entries only, but hidden ones too, so a leftover temporary file shows up under
    // whatever name it has.
    int EntriesIn(const fs::path& folder) const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(FilesTest, WriteThenReadGivesTheSameBytes) {
    std::string text = "line 1\r\nJ\xC3\xBCrgen";
    // Appended separately, because building the string from a literal would stop at the zero byte.
    // With the CRLF and the UTF-8 bytes it shows that nothing is translated or cut.
    text.push_back('\0');
    text += "end";
    ASSERT_TRUE(Files::WriteAllText(dir / "a.txt", text));
    EXPECT_EQ(Files::ReadAllText(dir / "a.txt"), text);
    ASSERT_TRUE(Files::WriteAllText(dir / "empty.txt", ""));
    // The result is an optional, so this also tells an empty file from one that could not be read.
    EXPECT_EQ(Files::ReadAllText(dir / "empty.txt"), "");
}

TEST_F(FilesTest, RewriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    // The long text comes first: overwriting in place without shortening would leave 9'995 bytes
    // of it behind "short".
    ASSERT_TRUE(Files::WriteAllText(dir / "f", std::string(10000, 'x')));
    ASSERT_TRUE(Files::WriteAllText(dir / "f", "short"));
    EXPECT_EQ(Files::ReadAllText(dir / "f"), "short");
    EXPECT_EQ(EntriesIn(dir), 1);
}

// The folder of a path is found in its text: doubled separators, a relative path and a trailing name of any
// length all land where the path says, with no temporary file left beside them.
TEST_F(FilesTest, PathsOfEveryShapeAreWrittenWhereTheySay) {
    const std::string base = dir.string();
    // The second text is the plain path to read through; where it is empty, the written path is
    // used again.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {base + "//doubled//f", base + "/doubled/f"},
        {base + "/a-long-file-name-that-does-not-fit-a-short-string.json", ""},
        {fs::relative(dir).string() + "/relative.txt", base + "/relative.txt"},
    };
    for (const auto& [written, read] : cases) {
        ASSERT_TRUE(Files::WriteAllText(written, "text of " + written)) << written;
        EXPECT_EQ(Files::ReadAllText(read.empty() ? written : read), "text of " + written) << written;
    }
    EXPECT_EQ(EntriesIn(dir), 3);
    EXPECT_EQ(EntriesIn(dir / "doubled"), 1);
}

TEST_F(FilesTest, WriteCreatesMissingParentFolders) {
    const fs::path path = dir / "data" / "deeper" / "file1";
    ASSERT_TRUE(Files::WriteAllText(path, "x"));
    EXPECT_EQ(Files::ReadAllText(path), "x");
}

TEST_F(FilesTest, FailedWriteKeepsTheOldStateAndIsLogged) {
    // The target is a folder: the rename fails after the temporary file was written.
    fs::create_directories(dir / "taken");
    EXPECT_FALSE(Files::WriteAllText(dir / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    // A parent path that is a file: nothing can be created under it.
    ASSERT_TRUE(Files::WriteAllText(dir / "plain", "old"));
    EXPECT_FALSE(Files::WriteAllText(dir / "plain" / "child", "x"));
    EXPECT_EQ(Files::ReadAllText(dir / "plain"), "old");
    // Just "taken" and "plain": both failed writes have cleaned up after themselves.
    EXPECT_EQ(EntriesIn(dir), 2);
    EXPECT_TRUE(Debug::Contains("Files: cannot write"));
    EXPECT_TRUE(Debug::Lines().front().error);
}

TEST_F(FilesTest, ReadingMissingFilesAndFoldersGivesNone) {
    EXPECT_FALSE(Files::ReadAllText(dir / "missing").has_value());
    EXPECT_FALSE(Files::ReadAllText(dir).has_value());
    // A failed read is reported by the empty result alone, whereas a failed write also logs an
    // error.
    EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(FilesTest, ExistsCreateDirectoriesAndDelete) {
    EXPECT_TRUE(Files::CreateDirectories(dir / "a" / "b"));
    // Creating folders that exist already counts as success.
    EXPECT_TRUE(Files::CreateDirectories(dir / "a" / "b"));
    EXPECT_TRUE(Files::Exists(dir / "a" / "b"));
    ASSERT_TRUE(Files::WriteAllText(dir / "a" / "b" / "f", "x"));
    EXPECT_TRUE(Files::Delete(dir / "a" / "b" / "f"));
    EXPECT_FALSE(Files::Exists(dir / "a" / "b" / "f"));
    EXPECT_TRUE(Files::Delete(dir / "a" / "b" / "f"));  // already gone
    EXPECT_TRUE(Files::Delete(dir / "a" / "b"));
    ASSERT_TRUE(Files::WriteAllText(dir / "a" / "g", "x"));
    // Deleting does not recurse: "a" still holds "g" and stays.
    EXPECT_FALSE(Files::Delete(dir / "a"));  // not empty
}

TEST_F(FilesTest, DataPathIsKeptUntilReset) {
    EXPECT_TRUE(Files::DataPath().empty());
    Files::SetDataPath(dir.string());
    EXPECT_EQ(Files::DataPath(), dir);
    Files::Reset();
    EXPECT_TRUE(Files::DataPath().empty());
}
