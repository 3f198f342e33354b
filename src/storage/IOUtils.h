#pragma once
// The encrypted record files in the folder "data" of the game's data folder: each file's whole content is
// one cipher text of the record (Encrypter). Writes replace the file atomically.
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

    // None when the file does not exist; "" when its content does not decrypt.
    static std::optional<std::string> LoadEncryptedString(std::string_view fn);
    // False (logged) when the file could not be written; the old content then stays.
    static bool EncryptAndSaveString(std::string_view fn, std::string_view str);

    static std::optional<std::string> LoadCompletedChallenges();
    static std::optional<std::string> LoadTracker();
    static std::optional<std::string> LoadMissions();
    static void SaveCompletedChallenges(std::string_view json);
    static void SaveTracker(std::string_view json);
    static void SaveMissions(std::string_view json);
};
