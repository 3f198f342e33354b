#pragma once
// The key-value settings store: string, int and float entries kept in memory and written to one file by
// Save(). Each entry keeps its type, and reading it as another type gives the default. Until Open() names a
// folder the store lives in memory only and Save() writes nothing. A damaged file gives up every entry that
// still reads, and the first save moves it aside before writing the new one, so it is never overwritten.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class PlayerPrefs {
  public:
    static constexpr std::string_view FILE_NAME = "settings.json";
    // A store the game writes holds a few kilobytes; a larger file is damage and is not read.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;
    // The room Save keeps for the text it writes (more when a store needs it).
    static constexpr std::size_t SAVE_BUFFER_BYTES = 16u << 10;

    // What the last Open found.
    struct LoadReport {
        bool damaged = false;  // the file did not read in full (cut, altered, unreadable, too large)
        std::string problem;   // why, when damaged
        int recovered = 0;     // entries read
        int dropped = 0;       // unreadable entries or lines
        std::filesystem::path keptAside;  // where the damaged file went, once a save moved it
    };

    // Forgets what is in memory and loads FILE_NAME from folder. A missing file starts empty. A damaged one
    // gives every entry that still reads, with an error line in the log; the file stays until the next
    // save moves it aside (Files::KeepDamagedAside).
    static void Open(const std::filesystem::path& folder);
    static const LoadReport& LastLoad();
    // Forgets what is in memory and reads the entries of a store's text as Open reads its file, with no
    // folder (Save writes nothing). The same reader as Open's, callable on any text.
    static void OpenText(std::string_view text);
    // Writes every entry to the file atomically; false (logged) when that fails, and when a damaged file
    // could not be moved aside: it is then left as it is.
    static bool Save();
    // The text Save writes for what is in memory now.
    static std::string Text();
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
