// Entry point of holdline-save. The default data folder is the game's: SDL's per-user preference folder.
#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SaveTool.h"
#include "engine/MainGuard.h"

namespace {

std::string GamePreferenceFolder() {
    char* path = SDL_GetPrefPath("Holdline", "holdline");
    if (path == nullptr) throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return MainGuard::Run(
        "holdline-save",
        [&] {
            return RunSaveTool(args, {std::cin, std::cout, std::cerr}, GamePreferenceFolder);
        },
        std::cerr);
}
