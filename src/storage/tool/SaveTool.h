#pragma once
// holdline-save: inspects and repairs a save folder through the game's own storage code.
//   holdline-save [--data-dir DIR] [--password-file FILE] COMMAND ...
// The data folder defaults to the game's own; defaultDataDir is asked only by commands that need it.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct SaveToolStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit status: 0 done, 1 the command failed (nothing to show, cannot decrypt, cannot write), 2 usage error.
int RunSaveTool(const std::vector<std::string>& args, SaveToolStreams streams,
                const std::function<std::string()>& defaultDataDir);
