#include "texts/Resources.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/Files.h"
#include "engine/SingleInstance.h"

namespace {

// Without any content folder found, names resolve against content/ in the working folder, and the app
// says that the content is missing.
constexpr const char* LAST_RESORT = "content";

std::string& CurrentFolder() {
    static std::string folder = Resources::FindFolder().value_or(LAST_RESORT);
    return folder;
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The folder of the running program, or none where the system does not say.
std::optional<std::filesystem::path> ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return std::nullopt;
    return program.parent_path();
}

}  // namespace

void Resources::SetFolder(std::string folder) { CurrentFolder() = std::move(folder); }

void Resources::ResetFolder() { CurrentFolder() = FindFolder().value_or(LAST_RESORT); }

std::optional<std::string> Resources::FindFolder() {
    if (const char* named = std::getenv(FOLDER_VARIABLE); named != nullptr && *named != '\0')
        return std::string(named);
    if (std::optional<std::filesystem::path> program = ProgramFolder()) {
        for (const std::filesystem::path& candidate :
             {*program / "content", *program / ".." / "share" / "holdline" / "content"}) {
            if (IsFolder(candidate)) return candidate.lexically_normal().string();
        }
    }
#ifdef HOLDLINE_SOURCE_CONTENT_DIR
    if (IsFolder(HOLDLINE_SOURCE_CONTENT_DIR)) return std::string(HOLDLINE_SOURCE_CONTENT_DIR);
#endif
    return std::nullopt;
}

const std::string& Resources::Folder() { return CurrentFolder(); }

std::optional<std::string> Resources::PathOf(std::string_view name) {
    static constexpr std::array<std::string_view, 3> ENDINGS = {".json", ".txt", ""};
    for (std::string_view ending : ENDINGS) {
        std::filesystem::path path = std::filesystem::path(CurrentFolder()) / (std::string(name) += ending);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    std::optional<std::string> path = PathOf(name);
    if (!path) return std::nullopt;
    // Bounded like every other read: a content file far beyond what ships is damage, not text.
    return Files::ReadAllText(*path);
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Resources::ResetFolder);
}  // namespace
