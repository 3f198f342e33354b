/*
 * Walks an ordered list of folders and returns the DejaVu files of the first one that holds the
 * regular face.
 */
#include "engine/sdl/FontFinder.h"

#include <cstdlib>
#include <filesystem>

FontFiles FontFinder::Find(std::vector<std::string>* searched) {
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("HOLDLINE_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    for (const char* d :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
          "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts/truetype", "/usr/local/share/fonts",
          "/usr/local/share/fonts/dejavu", "/opt/homebrew/share/fonts", "/Library/Fonts", "/system/fonts"})
        folders.emplace_back(d);
    FontFiles out;
    std::error_code ec;
    for (const std::string& folder : folders) {
        if (searched) searched->push_back(folder);
        auto regular = std::filesystem::path(folder) / "DejaVuSans.ttf";
        // With the error code passed in, a missing or unreadable folder counts as no match instead
        // of throwing.
        if (!std::filesystem::is_regular_file(regular, ec)) continue;
        out.regular = regular.string();
        auto bold = std::filesystem::path(folder) / "DejaVuSans-Bold.ttf";
        // Bold is looked for only beside the regular face just found, so a successful result has
        // both paths filled.
        out.bold = std::filesystem::is_regular_file(bold, ec) ? bold.string() : out.regular;
        return out;
    }
    return out;
}
