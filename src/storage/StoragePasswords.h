#pragma once
// The two storage passwords: one for the secured settings entries, one for the record files. By default
// each is a 20-character text whose characters follow from their position by a fixed rule; a build can set
// others (HOLDLINE_SETTINGS_PASSWORD, HOLDLINE_FILES_PASSWORD) and so can a configuration file, named by the
// environment variable HOLDLINE_STORAGE_CONFIG or loaded explicitly. Stored data reads back only with the
// passwords it was written with. No code here logs or prints a password.
#include <optional>
#include <string>
#include <string_view>

// What a configuration file supplies. Lines "settings=TEXT" and "files=TEXT" set one password each; a file
// whose only non-empty line has no "=" holds one password for both. Blank lines and lines starting with
// "#" are skipped; a line break ("\n" or "\r\n") ends a value, nothing else is trimmed.
struct PasswordConfig {
    std::optional<std::string> settings;
    std::optional<std::string> files;

    // None, with the reason in error, when the file cannot be read, sets an empty password or no password.
    static std::optional<PasswordConfig> Parse(std::string_view text, std::string& error);
    static std::optional<PasswordConfig> ReadFile(const std::string& path, std::string& error);
};

class StoragePasswords {
  public:
    static constexpr int LENGTH = 20;

    static const std::string& Settings();
    static const std::string& Files();

    // The built-in values of the fixed rule, whatever is configured.
    static std::string DefaultSettings();
    static std::string DefaultFiles();

    static void Apply(const PasswordConfig& config);  // overrides only what the config holds
    static bool LoadFile(const std::string& path, std::string& error);

    // Back to the build's values (then the HOLDLINE_STORAGE_CONFIG file, if any, at the next use).
    static void Reset();
};
