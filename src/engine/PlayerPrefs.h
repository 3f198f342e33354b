#pragma once
// The key-value settings store: string, int and float entries kept in memory and written to one file by
// Save(). Each entry keeps its type, and reading it as another type gives the default. Until Open() names a
// folder the store lives in memory only and Save() writes nothing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class PlayerPrefs {
  public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    // Forgets what is in memory and loads FILE_NAME from folder. A missing file starts empty; an unreadable
    // or corrupt one starts empty too, with an error line in the log.
    static void Open(const std::filesystem::path& folder);
    // Writes every entry to the file atomically; false (logged) when that fails.
    static bool Save();
    // Forgets everything in memory and the folder; the file is left alone.
    static void Reset();
    static std::filesystem::path FilePath();  // empty while not opened

    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::vector<std::string> Keys();  // sorted
};
