#pragma once
// The game's data folder and whole-file text reads and writes. A write replaces its file atomically (a
// temporary file in the same folder, flushed to disk, renamed over the old one), so a crash mid-write
// leaves either the old content or the new, never a mix.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Files {
  public:
    // The folder the game keeps its data in (from --data-dir or the platform's preference folder).
    // Empty until set; paths below are taken as given, not resolved against it.
    static void SetDataPath(std::filesystem::path path);
    static const std::filesystem::path& DataPath();
    static void Reset();

    // The bound of a read unless the caller names one: far above any file the game writes or ships.
    static constexpr std::uintmax_t MAX_READ_BYTES = 16u << 20;
    enum class ReadFailure { None, Missing, Unreadable, TooLarge };
    // None when the file is missing, cannot be read or is larger than maxBytes (the last two logged);
    // why, when given, says which.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::uintmax_t maxBytes = MAX_READ_BYTES,
                                                  ReadFailure* why = nullptr);
    // Creates missing parent folders. False, with an error line in the log, when anything fails; the old
    // file is then untouched and no temporary file is left behind.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    // Moves a damaged file out of the way under a name that says so, with the local time
    // ("settings.json.damaged-20240305-143000"), keeping the newest MAX_DAMAGED_COPIES of that file.
    // The new name, or none (logged) when the file could not be moved.
    static constexpr int MAX_DAMAGED_COPIES = 5;
    static std::optional<std::filesystem::path> KeepDamagedAside(const std::filesystem::path& path);
    // Removes the temporary files that killed writers left in folder; how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    static bool Exists(const std::filesystem::path& path);
    // True when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);
    // Removes a file or an empty folder; true when nothing is left at path afterwards.
    static bool Delete(const std::filesystem::path& path);
};
