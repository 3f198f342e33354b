#pragma once
// The game's data folder and whole-file text reads and writes. A write replaces its file atomically (a
// temporary file in the same folder, flushed to disk, renamed over the old one), so a crash mid-write
// leaves either the old content or the new, never a mix.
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

    // None when the file is missing or cannot be read (the latter is logged).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // Creates missing parent folders. False, with an error line in the log, when anything fails; the old
    // file is then untouched and no temporary file is left behind.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    static bool Exists(const std::filesystem::path& path);
    // True when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);
    // Removes a file or an empty folder; true when nothing is left at path afterwards.
    static bool Delete(const std::filesystem::path& path);
};
