#pragma once
// The encrypted record files in the folder "data" of the game's data folder: each file's whole content is
// one cipher text of the record (Encrypter). Writes replace the file atomically.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class IOUtils {
  public:
    static constexpr const char* DIR = "data";
    static constexpr const char* FS = "/";
    static constexpr const char* COMPLETED_CH = "file1";  // mastered friend challenges
    static constexpr const char* TRACKER = "file2";       // tracking counters
    static constexpr const char* MISSIONS = "file3";      // mission sets and progress

    // The folder, created when missing.
    static std::string GetBasePath();
    // Logs "base path: " and the folder on every call.
    static std::string GetFilePath(std::string_view file);

    // A record the game writes holds a few kilobytes; a larger file is damage and is not read.
    static constexpr std::uintmax_t MAX_RECORD_BYTES = 4u << 20;

    // None when the file does not exist; "" when it is damaged: unreadable, too large or not decrypting.
    // A damaged file is moved aside (Files::KeepDamagedAside) so that the next save cannot overwrite it.
    static std::optional<std::string> LoadEncryptedString(std::string_view fn);
    // For a record that decrypted but does not read as the record it should be: moves it aside.
    static void KeepDamagedAside(std::string_view fn);
    // Removes temporary files of killed writes from the data folder and its record folder.
    static void RemoveStaleTemporaries();
    // False (logged) when the file could not be written; the old content then stays.
    static bool EncryptAndSaveString(std::string_view fn, std::string_view str);

    static std::optional<std::string> LoadCompletedChallenges();
    static std::optional<std::string> LoadTracker();
    static std::optional<std::string> LoadMissions();
    static void SaveCompletedChallenges(std::string_view json);
    static void SaveTracker(std::string_view json);
    static void SaveMissions(std::string_view json);
};
