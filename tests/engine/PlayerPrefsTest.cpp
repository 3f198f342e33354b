/*
 * Exercises PlayerPrefs, a process-wide table of typed entries held in memory and stored in one
 * file. Open picks the folder and loads what is there, setters and deletes change memory, and Save
 * writes the file, so a round trip is set, Save, Reopen, compare. The fixture gives each test a
 * folder of its own and captures the log, because trouble with a file shows up as error lines as
 * well as in results. Damaged files are written by hand before Open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"

namespace fs = std::filesystem;

namespace {

// Clears the shared state and the folder on both sides of a test, so that neither entries nor
// files from one test reach the next, even after a failed assertion.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    fs::path dir;

    void SetUp() override {
        ResetGlobals();
        Debug::Capture();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running at the same time apart, and the test's name
        // does so within one process.
        dir = fs::temp_directory_path() / ("holdline-prefs-" + std::to_string(getpid()) + "-" + info->name());
        // The folder is removed but not created: the tests leave its creation to the code they
        // call, and one checks that it never appears.
        fs::remove_all(dir);
    }
    void TearDown() override {
        ResetGlobals();
        fs::remove_all(dir);
    }

    // Forgets everything in memory and loads the file again, as a new start of the program would.
    // Changes made since the last Save are lost, so what is read afterwards can only come from the
    // file.
    void Reopen() {
        PlayerPrefs::Reset();
        PlayerPrefs::Open(dir);
    }

    bool AnyErrorLine() const {
        for (const LogLine& line : Debug::Lines())
            if (line.error) return true;
        return false;
    }
};

}  // namespace

TEST_F(PlayerPrefsTest, EntriesRoundTripThroughTheFile) {
    // Texts that an escaping or parsing slip would damage: quotes and backslashes, control bytes,
    // multi-byte UTF-8, a value that is itself JSON, an empty value and an empty key. No key may
    // recur in the lists below, since a later set would replace the earlier entry and upset the
    // count at the end.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"NN", "Happy Otter"},
        {"empty", ""},
        {"quote\"and\\backslash", "say \"hi\" \\ bye"},
        {"ctl", "tab\tnew\nline\x01\x7f"},
        {"J\xC3\xBCrgen \xF0\x9F\x98\x80", "\xE2\x9C\x93 \xC2\x85"},
        {"looks like {json}", "[\"x\",1]"},
        {"", "empty key"},
    };
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}};
    // Exact comparison after the reload demands that the written text identify each float fully,
    // down to the smallest denormal and up to infinity.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"negzero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"inf", std::numeric_limits<float>::infinity()},
    };
    PlayerPrefs::Open(dir);
    for (const auto& [k, v] : strings) PlayerPrefs::SetString(k, v);
    for (const auto& [k, v] : ints) PlayerPrefs::SetInt(k, v);
    for (const auto& [k, v] : floats) PlayerPrefs::SetFloat(k, v);
    // NaN is kept out of the list because it compares unequal to itself and would fail the
    // equality check.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());

    Reopen();
    EXPECT_FALSE(AnyErrorLine());
    for (const auto& [k, v] : strings) {
        EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
        EXPECT_EQ(PlayerPrefs::GetString(k, "default"), v) << k;
    }
    for (const auto& [k, v] : ints) EXPECT_EQ(PlayerPrefs::GetInt(k, 7), v) << k;
    for (const auto& [k, v] : floats) {
        EXPECT_EQ(PlayerPrefs::GetFloat(k, 7.0f), v) << k;
        // -0.0f equals 0.0f, so only the sign bit shows whether the minus survived the file.
        EXPECT_EQ(std::signbit(PlayerPrefs::GetFloat(k)), std::signbit(v)) << k;
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    // 7 strings, 3 ints and 5 floats, plus the NaN entry: 16 keys.
    EXPECT_EQ(PlayerPrefs::Keys().size(), strings.size() + ints.size() + floats.size() + 1);
}

TEST_F(PlayerPrefsTest, EachEntryKeepsItsType) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "7");
    // A getter of another type returns its default and converts nothing: the int 5 is not read as
    // text or as 5.0, and the text "7" further down is not parsed as a number.
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("f"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 4.0f), 4.0f);
    // Setting another type replaces the entry.
    PlayerPrefs::SetString("i", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "x");
}

TEST_F(PlayerPrefsTest, MissingKeysGiveDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("nope"));
    EXPECT_EQ(PlayerPrefs::GetString("nope"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nope", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetInt("nope"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("nope", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("nope"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("nope", 0.8f), 0.8f);
}

TEST_F(PlayerPrefsTest, DeletesReachTheFileOnSave) {
    PlayerPrefs::Open(dir);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("b");
    // Deleting an absent key is harmless and does not keep the next Save from succeeding.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    // Keys come back sorted, so the expected list can be compared without sorting it first.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "c"}));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsTest, ChangesStayInMemoryUntilSave) {
    PlayerPrefs::Open(dir);
    PlayerPrefs::SetInt("saved", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 2);
    // Covers an overwritten entry as well as a new one: the file must still hold 1, not 9.
    PlayerPrefs::SetInt("saved", 9);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, MissingFileStartsEmptyWithoutAnErrorAndSaveCreatesTheFolder) {
    // The parent does not exist either, so Save has to create two levels of folders.
    const fs::path nested = dir / "nested";
    PlayerPrefs::Open(nested);
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_FALSE(AnyErrorLine());
    PlayerPrefs::SetString("k", "v");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(nested / PlayerPrefs::FILE_NAME));
}

TEST_F(PlayerPrefsTest, SaveLeavesOnlyTheSettingsFile) {
    PlayerPrefs::Open(dir);
    for (int i = 0; i < 3; ++i) {
        PlayerPrefs::SetInt("n", i);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    std::vector<std::string> names;
    // A temporary or backup file left behind by any of the three saves would appear as an extra
    // name here.
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{std::string(PlayerPrefs::FILE_NAME)});
}

// Files with no entry left to read; DamagedStoreTest covers the ones that still hold some.
TEST_F(PlayerPrefsTest, CorruptFilesStartEmptyAndLogAnError) {
    // Ranges from an empty file through valid JSON of the wrong shape to plain bytes. The binary
    // text is given its length because it begins with a zero byte, at which a C string would end.
    // The 100000 open brackets would exhaust the stack of a parser that recursed once per level.
    const std::vector<std::string> contents = {
        "",
        "not json at all",
        "[1,2,3]",
        "{\"version\":1,\"entries\":5}",
        std::string("\x00\xff\xfe{[", 5),
        std::string(100000, '['),
    };
    for (const std::string& content : contents) {
        Debug::Capture();
        ASSERT_TRUE(Files::WriteAllText(dir / PlayerPrefs::FILE_NAME, content));
        // An entry already in memory shows that Open discards the old contents even when the file
        // yields nothing.
        PlayerPrefs::SetInt("left over", 1);
        PlayerPrefs::Open(dir);
        EXPECT_TRUE(PlayerPrefs::Keys().empty()) << content.substr(0, 40);
        EXPECT_TRUE(AnyErrorLine()) << content.substr(0, 40);
        EXPECT_TRUE(Debug::Contains("PlayerPrefs")) << content.substr(0, 40);
    }
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreSkippedAndTheRestKept) {
    // Six entries are bad: an unknown type letter, an int that is text, an int one above INT_MAX,
    // an entry without a value, a float with a decimal comma, and a bare string instead of a list.
    // The comma before the closing bracket is tolerated and not counted as dropped.
    ASSERT_TRUE(Files::WriteAllText(dir / PlayerPrefs::FILE_NAME,
                                    R"({"version":1,"entries":[["s","good","v"],["x","badtype","v"],)"
                                    R"(["i","notint","abc"],["i","big",2147483648],["s","short"],)"
                                    R"(["f","notfloat","1,5"],"loose",["i","ok",5],["f","f","2.5"],]})"));
    PlayerPrefs::Open(dir);
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"f", "good", "ok"}));
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_TRUE(Debug::Contains("recovered 3 entries, dropped 6"));
}

TEST_F(PlayerPrefsTest, WithoutOpenTheStoreIsMemoryOnly) {
    PlayerPrefs::SetString("k", "v");
    // With no folder chosen Save still reports success, though it writes nothing, so callers need
    // not treat a memory-only store as a failure.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, FailedSaveReportsFalse) {
    ASSERT_TRUE(Files::WriteAllText(dir / "plain", "x"));  // a file where the folder should be
    PlayerPrefs::Open(dir / "plain");
    PlayerPrefs::SetInt("k", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(AnyErrorLine());
}

// The file's bytes as every earlier version wrote them: one entry a line in key order, texts escaped, ints
// bare, floats quoted in their shortest exact form.
TEST_F(PlayerPrefsTest, TheFileKeepsItsLayoutByteForByte) {
    PlayerPrefs::Open(dir);
    // An empty store is written too, as a frame with no entry lines, so the file exists after the
    // first Save.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Files::ReadAllText(PlayerPrefs::FilePath()), "{\"version\":1,\"entries\":[\n]}\n");

    PlayerPrefs::SetString("b \"q\"", "tab\t\x01 \xC2\x85 \\");
    PlayerPrefs::SetInt("a", -5);
    PlayerPrefs::SetFloat("c", 0.1f);
    PlayerPrefs::SetFloat("d", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Files::ReadAllText(PlayerPrefs::FilePath()),
              "{\"version\":1,\"entries\":[\n"
              "[\"i\",\"a\",-5],\n"
              "[\"s\",\"b \\\"q\\\"\",\"tab\\u0009\\u0001 \\u0085 \\\\\"],\n"
              "[\"f\",\"c\",\"0.1\"],\n"
              "[\"f\",\"d\",\"inf\"]\n"
              "]}\n");
}

// Save writes through a buffer it keeps from one save to the next. Whatever the saves before held (more
// entries, longer ones, a store past the buffer's first reserve), the file is exactly the text of what is in
// memory now, and a text value replaced in place reads back whole.
TEST_F(PlayerPrefsTest, ASaveThroughTheKeptBufferWritesTheSameAsAFreshText) {
    struct Store {
        const char* name;
        int entries;
        std::size_t valueBytes;
    };
    // The order matters: a small store follows the large one, and an empty one follows that, so
    // bytes left in the buffer from a longer save would show up in the file. In the second row,
    // 200 values of 2 * SAVE_BUFFER_BYTES / 200 bytes come to about twice the reserve.
    const std::vector<Store> stores = {
        {"a few", 5, 20},
        {"past the first reserve", 200, 2 * PlayerPrefs::SAVE_BUFFER_BYTES / 200},
        {"small after large", 3, 4},
        {"empty", 0, 0},
        {"long values, few entries", 4, 3000},
        {"one short value", 1, 1},
    };
    PlayerPrefs::Open(dir);
    for (const Store& store : stores) {
        PlayerPrefs::DeleteAll();
        for (int i = 0; i < store.entries; ++i) {
            const std::string key = "key" + std::to_string(i);
            // Written twice, long then the real length: the second replaces the first in place.
            PlayerPrefs::SetString(key, std::string(store.valueBytes + 50, 'x'));
            PlayerPrefs::SetString(key, std::string(store.valueBytes, static_cast<char>('a' + i % 26)));
            // The int sits under a different key prefix, so each round of the loop leaves two
            // entries; the key count after reopening relies on this.
            PlayerPrefs::SetInt("n" + std::to_string(i), i * 7 - 3);
        }
        ASSERT_TRUE(PlayerPrefs::Save()) << store.name;
        const std::optional<std::string> file = Files::ReadAllText(PlayerPrefs::FilePath());
        ASSERT_TRUE(file) << store.name;
        EXPECT_EQ(*file, PlayerPrefs::Text()) << store.name;
        // Guards against both texts being equally cut short. Keys and brackets make the file
        // strictly larger than its values, and the frame alone satisfies the check for the empty
        // store, where the right side is 0.
        EXPECT_GT(file->size(), store.entries * store.valueBytes) << store.name;

        Reopen();
        EXPECT_EQ(PlayerPrefs::Keys().size(), static_cast<std::size_t>(2 * store.entries)) << store.name;
        for (int i = 0; i < store.entries; ++i)
            EXPECT_EQ(PlayerPrefs::GetString("key" + std::to_string(i)),
                      std::string(store.valueBytes, static_cast<char>('a' + i % 26)))
                << store.name;
    }
    EXPECT_FALSE(AnyErrorLine());
}
