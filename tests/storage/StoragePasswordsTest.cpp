/*
 * Pins the two built-in passwords by their literal values, then checks what can replace them:
 * configuration text parsed directly, a file loaded by path, and a file named by an environment
 * variable. The passwords in force are shared state, so the tests go through Reset to get back to
 * the built-in ones or to have the environment looked at again. A failure is reported as false or
 * an empty optional, with the reason in a string the caller passes in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StorageFixture.h"
#include "storage/StoragePasswords.h"

namespace {

class StoragePasswordsTest : public StorageTest {};

// Saves already in the players' hands were made with these values: the rule must never change.
TEST_F(StoragePasswordsTest, TheBuiltInPasswordsStayTheSame) {
    EXPECT_EQ(StoragePasswords::DefaultSettings().size(), 20u);
    EXPECT_EQ(StoragePasswords::DefaultFiles().size(), 20u);
    EXPECT_EQ(StoragePasswords::DefaultSettings(), "2Ol+He$A^{:Wt3Pm,If%");
    EXPECT_EQ(StoragePasswords::DefaultFiles(), "V!Js>g2[&OxCl7`+T}Hq");
    EXPECT_NE(StoragePasswords::DefaultSettings(), StoragePasswords::DefaultFiles());
    EXPECT_EQ(StoragePasswords::Settings(), StoragePasswords::DefaultSettings());
    EXPECT_EQ(StoragePasswords::Files(), StoragePasswords::DefaultFiles());
}

TEST_F(StoragePasswordsTest, ConfigurationFilesAreParsed) {
    struct Case {
        const char* text;
        std::optional<std::string> settings;
        std::optional<std::string> files;
        bool ok;
    };
    // A line splits at its first '=' and the rest is kept as it stands: "settings=s=1 \r\n" gives
    // "s=1 ", with the trailing space but without the carriage return. A lone bare line sets both
    // passwords, but a bare line next to another entry is rejected, and so is an empty value.
    const std::vector<Case> cases = {
        {"single secret\n", "single secret", "single secret", true},
        {"single secret", "single secret", "single secret", true},
        {"# comment\r\nsettings=s=1 \r\nfiles=f#2\r\n", "s=1 ", "f#2", true},
        {"files=only files\n", std::nullopt, "only files", true},
        {"\n\nsettings=a\n\n", "a", std::nullopt, true},
        {"", std::nullopt, std::nullopt, false},
        {"# nothing\n\n", std::nullopt, std::nullopt, false},
        {"settings=\n", std::nullopt, std::nullopt, false},
        {"one\ntwo\n", std::nullopt, std::nullopt, false},
        {"bare\nfiles=x\n", std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        std::optional<PasswordConfig> config = PasswordConfig::Parse(c.text, error);
        ASSERT_EQ(config.has_value(), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(config->settings, c.settings);
        EXPECT_EQ(config->files, c.files);
    }
}

TEST_F(StoragePasswordsTest, ALoadedFileOverridesOnlyWhatItHoldsUntilReset) {
    std::filesystem::path path = folder / "storage.cfg";
    std::ofstream(path) << "files=configured files password\n";
    std::string error;
    ASSERT_TRUE(StoragePasswords::LoadFile(path.string(), error)) << error;
    EXPECT_EQ(StoragePasswords::Files(), "configured files password");
    EXPECT_EQ(StoragePasswords::Settings(), StoragePasswords::DefaultSettings());
    StoragePasswords::Reset();
    EXPECT_EQ(StoragePasswords::Files(), StoragePasswords::DefaultFiles());
}

TEST_F(StoragePasswordsTest, AnUnreadableFileChangesNothingAndDoesNotShowItsContent) {
    std::string error;
    EXPECT_FALSE(StoragePasswords::LoadFile((folder / "missing.cfg").string(), error));
    EXPECT_NE(error.find("missing.cfg"), std::string::npos);

    std::ofstream(folder / "bad.cfg") << "settings=\nfiles=visible secret\n";
    // The second line would be valid alone; the empty "settings=" above it makes the whole file
    // fail, so Files() must stay at the default too.
    EXPECT_FALSE(StoragePasswords::LoadFile((folder / "bad.cfg").string(), error));
    EXPECT_EQ(error.find("visible secret"), std::string::npos);
    EXPECT_EQ(StoragePasswords::Files(), StoragePasswords::DefaultFiles());
}

TEST_F(StoragePasswordsTest, TheEnvironmentNamesAConfigurationFile) {
    std::filesystem::path path = folder / "env.cfg";
    std::ofstream(path) << "settings=from the environment\n";
    setenv("HOLDLINE_STORAGE_CONFIG", path.c_str(), 1);
    // Reset comes after setenv so that the passwords are worked out again with the variable
    // present.
    StoragePasswords::Reset();
    EXPECT_EQ(StoragePasswords::Settings(), "from the environment");
    // The variable belongs to the whole process: left set, it would point later tests at a file
    // TearDown has deleted.
    unsetenv("HOLDLINE_STORAGE_CONFIG");
    StoragePasswords::Reset();
    EXPECT_EQ(StoragePasswords::Settings(), StoragePasswords::DefaultSettings());
}

}  // namespace
