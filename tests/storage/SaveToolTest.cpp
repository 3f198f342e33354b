// Runs the built holdline-save against a temporary data folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "StorageFixture.h"
#include "storage/DESEncryption.h"
#include "storage/Encrypter.h"
#include "storage/IOUtils.h"
#include "storage/SecurePrefs.h"

namespace {

// The exit code and standard output of one run. The status stays -1 when the tool could not be
// started or did not exit normally, which matches none of the codes 0, 1 and 2 that the tests
// expect.
struct ToolResult {
    int status = -1;
    std::string out;
};

// The tool is a separate process, so it and the test meet only through files in the fixture's
// folder. A test has to save before it runs the tool, and has to reopen the store to see what the
// tool wrote.
class SaveToolTest : public StorageTest {
  protected:
    // Runs the tool with the data folder and the given arguments; stdin from a file, stderr to a file.
    ToolResult Run(const std::string& args, const std::string& input = "") {
        std::filesystem::path inputFile = folder / "stdin.txt";
        // Input is redirected even when it is empty, so a command that reads it meets the end of
        // the file instead of waiting on a terminal.
        std::ofstream(inputFile, std::ios::binary) << input;
        // The paths are quoted, but args is left bare for the shell to split, so callers quote
        // their own paths. The fixture's data folder comes first, which lets a test put a second
        // --data-dir in args.
        std::string command = std::string("'") + HOLDLINE_SAVE_TOOL + "' --data-dir '" + folder.string() +
                              "' " + args + " < '" + inputFile.string() + "' 2> '" +
                              (folder / "stderr.txt").string() + "'";
        ToolResult result;
        // The pipe carries standard output only. The file for error output is rewritten by each
        // run, so Stderr tells of the latest run alone.
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return result;
        std::array<char, 4096> buffer{};
        // Reads to the end before closing, as the tool could otherwise be cut off while it still
        // writes. Appending by length keeps zero bytes in the output.
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            result.out.append(buffer.data(), n);
        // pclose returns a wait status and not the exit code, so the code has to be extracted; a
        // run ended by a signal gives -1.
        int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    std::string Stderr() {
        std::ifstream in(folder / "stderr.txt");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(SaveToolTest, AValueSetByTheToolIsReadByTheGame) {
    ToolResult set = Run("prefs set highscore 4711");
    ASSERT_EQ(set.status, 0) << Stderr();
    // The store in memory predates the tool's write, so it is read again from the file.
    ReopenStore();
    EXPECT_EQ(SecurePrefs::GetInt("highscore", 0), 4711);
    // The value must sit under the hashed key; a plain entry would show that the tool had bypassed
    // the encryption.
    EXPECT_FALSE(PlayerPrefs::HasKey("highscore"));
}

TEST_F(SaveToolTest, AValueSetByTheGameIsReadByTheTool) {
    SecurePrefs::SetString("UPGRADES", "{\"SH\":\"2\",\"W\":\"0\",}");
    SecurePrefs::Save();
    ToolResult get = Run("prefs get UPGRADES");
    EXPECT_EQ(get.status, 0) << Stderr();
    // The trailing comma inside the braces stays: the tool prints the text as stored and adds only
    // a line break.
    EXPECT_EQ(get.out, "{\"SH\":\"2\",\"W\":\"0\",}\n");

    PlayerPrefs::SetInt("run_count", 3);  // as an unencrypted earlier version stored it
    PlayerPrefs::Save();
    ToolResult legacy = Run("prefs get run_count");
    EXPECT_EQ(legacy.status, 0) << Stderr();
    EXPECT_EQ(legacy.out, "3\n");

    // An absent key gives 1 and not even a line break, while 2 is left for usage errors.
    ToolResult missing = Run("prefs get NEVER_WRITTEN");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
}

TEST_F(SaveToolTest, ListShowsTheStoredKeysWithSecuredOnesAsHashes) {
    SecurePrefs::SetInt("current_level", 7);
    PlayerPrefs::SetString("NN", "Robin_42");
    PlayerPrefs::SetInt("RatingManager.NeverShow", 1);
    // One save is enough for both kinds, because SecurePrefs keeps its entries in PlayerPrefs.
    PlayerPrefs::Save();
    ToolResult list = Run("prefs list");
    ASSERT_EQ(list.status, 0) << Stderr();
    std::string hashed = SecurePrefs::GenerateMD5("current_level");
    // The level was set as an int but is listed as a string, since what is stored is its cipher
    // text.
    EXPECT_NE(list.out.find(hashed + "\tstring\t"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("NN\tstring\tRobin_42\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("RatingManager.NeverShow\tint\t1\n"), std::string::npos) << list.out;
    // The name cannot be recovered from its digest, so it must not appear in the list.
    EXPECT_EQ(list.out.find("current_level"), std::string::npos);
}

TEST_F(SaveToolTest, ADamagedSettingsStoreIsReportedAndLeftAsItIs) {
    SecurePrefs::SetInt("highscore", 4711);
    SecurePrefs::Save();
    std::filesystem::path store = folder / "settings.json";
    std::string text;
    {
        std::ifstream in(store, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string damaged = text.substr(0, text.size() / 2);
    std::ofstream(store, std::ios::binary | std::ios::trunc) << damaged;

    // The write matters most here: a tool that took the damaged store for an empty one would save
    // a file holding only the new key and lose the rest.
    for (const char* args : {"prefs set current_level 9", "prefs list", "prefs get highscore"}) {
        SCOPED_TRACE(args);
        ToolResult result = Run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(Stderr().find("cannot be read"), std::string::npos) << Stderr();
        // Compared byte for byte after each command, so even a harmless looking rewrite of the
        // store fails.
        std::ifstream in(store, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    }
}

TEST_F(SaveToolTest, SalvageKeepsWhatStillReadsAndMovesTheDamagedFileAside) {
    SecurePrefs::SetInt("highscore", 4711);
    SecurePrefs::SetInt("current_level", 9);
    SecurePrefs::Save();
    std::filesystem::path store = folder / "settings.json";
    std::string text;
    {
        std::ifstream in(store, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The last entry loses its end.
    std::string damaged = text.substr(0, text.size() - 12);
    // The cut of 12 characters falls in the last of the two entries, so the first can still be
    // read and the counts below are one kept and one dropped.
    std::ofstream(store, std::ios::binary | std::ios::trunc) << damaged;

    ToolResult salvaged = Run("salvage");
    ASSERT_EQ(salvaged.status, 0) << Stderr();
    EXPECT_NE(salvaged.out.find("kept 1 entries, dropped 1"), std::string::npos) << salvaged.out;
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0)
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(salvaged.out.find(aside[0].string()), std::string::npos) << salvaged.out;
    std::ifstream in(aside[0], std::ios::binary);
    // The file set aside holds the damaged bytes unchanged, including the entry that was dropped.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);

    // With the store whole again, a second salvage finds no work and still counts as a success.
    ToolResult again = Run("salvage");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("nothing to salvage"), std::string::npos) << again.out;
    EXPECT_EQ(Run("prefs list").status, 0) << "the salvaged store reads in full";
}

// A mistyped folder must not look like an empty store, and a record that cannot be read is not a password
// problem.
TEST_F(SaveToolTest, AMissingDataFolderOrAnUnreadableRecordIsSaidPlainly) {
    std::ofstream(folder / "plain", std::ios::binary) << "x";
    struct Case {
        std::string args;
        const char* message;
    };
    // Run has already passed the fixture's folder, so these messages appear only if the later
    // --data-dir wins.
    for (const Case& c :
         {Case{"--data-dir '" + (folder / "missing").string() + "' prefs list", "no data folder"},
          Case{"--data-dir '" + (folder / "plain").string() + "' prefs list", "is not a folder"},
          Case{"--data-dir '" + (folder / "missing").string() + "' file show file3", "no data folder"},
          Case{"--data-dir '" + (folder / "missing").string() + "' salvage", "no data folder"}}) {
        SCOPED_TRACE(c.args);
        ToolResult result = Run(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(Stderr().find(c.message), std::string::npos) << Stderr();
    }
    // A folder under the record's name exists but cannot be read as a file, which is neither a
    // missing record nor a failed decryption.
    std::filesystem::create_directories(folder / "data" / "file3");  // there, but no file to read
    EXPECT_EQ(Run("file show file3").status, 1);
    EXPECT_NE(Stderr().find("cannot read"), std::string::npos) << Stderr();
    EXPECT_EQ(Stderr().find("password"), std::string::npos) << Stderr();
}

TEST_F(SaveToolTest, EncryptAndDecryptUseTheRightPassword) {
    for (const char* kind : {"prefs", "files"}) {
        SCOPED_TRACE(kind);
        ToolResult encrypted = Run(std::string("encrypt ") + kind, "{\"CMS\":3}\n");
        ASSERT_EQ(encrypted.status, 0) << Stderr();
        // Drops the line break that the tool prints after the cipher text.
        std::string cipher = encrypted.out.substr(0, encrypted.out.size() - 1);
        std::string plain;
        const std::string& password =
            std::string(kind) == "prefs" ? StoragePasswords::Settings() : StoragePasswords::Files();
        ASSERT_TRUE(DESEncryption::TryDecrypt(cipher, password, plain));
        // The input ended in a line break that is not in the decrypted text: encrypt removes it,
        // so text piped from echo encrypts the same as the bare record.
        EXPECT_EQ(plain, "{\"CMS\":3}");

        // The output is passed on with its line break, so the two commands can be joined in a
        // pipe.
        ToolResult decrypted = Run(std::string("decrypt ") + kind, encrypted.out);
        EXPECT_EQ(decrypted.status, 0) << Stderr();
        EXPECT_EQ(decrypted.out, "{\"CMS\":3}\n");
    }
    // Each kind has its own password, so text made for the settings must be refused as a record
    // file.
    ToolResult wrongKind =
        Run("decrypt files", CipherNotFor("x", StoragePasswords::Settings(), StoragePasswords::Files()));
    EXPECT_EQ(wrongKind.status, 1);
    EXPECT_NE(Stderr().find("cannot decrypt"), std::string::npos);
}

TEST_F(SaveToolTest, FileShowPrintsARecordAndRefusesADamagedOne) {
    // Besides writing file3, this save creates the data folder that the truncated file2 is written
    // into below.
    IOUtils::SaveMissions("{\"CMS\":4,\"SM\":0}");
    ToolResult shown = Run("file show file3");
    EXPECT_EQ(shown.status, 0) << Stderr();
    EXPECT_EQ(shown.out, "{\"CMS\":4,\"SM\":0}\n");

    std::string whole = Encrypter::EncryptString("{\"T\":[1,2,3,4,5,6,7,8,9]}");
    std::ofstream(folder / "data" / "file2", std::ios::binary) << whole.substr(0, whole.size() / 2);
    ToolResult truncated = Run("file show file2");
    EXPECT_EQ(truncated.status, 1);
    EXPECT_EQ(truncated.out, "");
    EXPECT_EQ(IOUtils::LoadTracker(), "") << "the game reads it as empty";

    // A known record that was never written fails with 1, while a name that is not a record is a
    // usage error and gives 2.
    EXPECT_EQ(Run("file show file1").status, 1);
    EXPECT_EQ(Run("file show settings.json").status, 2);
}

TEST_F(SaveToolTest, APasswordFileReplacesTheConfiguredPassword) {
    // The file ends in a line break, yet the text decrypts below with the password alone, so the
    // tool must strip it.
    std::ofstream(folder / "other.pw") << "an older build's password\n";
    ToolResult encrypted =
        Run("--password-file '" + (folder / "other.pw").string() + "' encrypt files", "record");
    ASSERT_EQ(encrypted.status, 0) << Stderr();
    std::string plain;
    EXPECT_TRUE(DESEncryption::TryDecrypt(encrypted.out, "an older build's password", plain));
    EXPECT_EQ(plain, "record");
    // A wrong key may pass the padding check by chance; it never gives back the text.
    ToolResult withConfigured = Run("decrypt files", encrypted.out);
    EXPECT_FALSE(withConfigured.status == 0 && withConfigured.out == "record\n")
        << "not with the configured password";
    // The password must show up neither beside the cipher text nor in the messages of the latest
    // run.
    EXPECT_EQ(encrypted.out.find("older build"), std::string::npos);
    EXPECT_EQ(Stderr().find("older build"), std::string::npos);
}

TEST_F(SaveToolTest, UsageErrorsExitWithTwo) {
    // The rows cover no command, a missing or unknown kind, missing arguments, an unknown option
    // and an unknown command. The code 2 sets them apart from a well formed request that fails,
    // which gives 1.
    for (const char* args : {"", "encrypt", "encrypt keys", "prefs", "prefs set ONLY_KEY", "file show",
                             "--bogus x list", "frobnicate"}) {
        EXPECT_EQ(Run(args).status, 2) << args;
    }
    // Help that was asked for is a success, unlike the empty command line above.
    EXPECT_EQ(Run("--help").status, 0);
}

}  // namespace
