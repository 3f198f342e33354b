#include "texts/Resources.h"

#include <array>
#include <filesystem>

#include "engine/Files.h"

namespace {

std::string& CurrentFolder() {
    static std::string folder = HOLDLINE_CONTENT_DIR;
    return folder;
}

}  // namespace

void Resources::SetFolder(std::string folder) { CurrentFolder() = std::move(folder); }

void Resources::ResetFolder() { CurrentFolder() = HOLDLINE_CONTENT_DIR; }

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
