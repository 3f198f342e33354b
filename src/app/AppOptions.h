#pragma once
// The holdline command line. Every option takes its value as the next argument or after '=':
// "--frames 60" and "--frames=60" are the same.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

struct AppOptions {
    bool headless = false;
    int frames = 0;     // 0: run until quit
    float fixedDt = 0;  // seconds per frame; 0: the measured frame time
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // "": SDL's per-user preference folder
    std::string
        contentDir;  // "": HOLDLINE_CONTENT_DIR, else content/ beside the program (Resources::FindFolder)
    int width = 540, height = 960;
    std::string lang;  // "en", "de" or "": the device's language
    std::string screenshot;
    std::string inputFile;
    std::string reportPath;
    // A challenge link to start with (--link URL, or the link as a bare argument, as a desktop passes it
    // when a holdline:// address is opened). Outside input: it is read, and refused, by the game.
    std::optional<std::string> link;
    // The same for a reminder's link (holdline://reminder?id=N): the parser puts such a link here instead.
    std::optional<std::string> reminderLink;
    // --dialog NAME: a dialog (UIController field name) opened at the start, for looking at it.
    std::string dialog;
    // --now: the local date and time the game starts at; none: the system clock.
    std::optional<DateTime> now;
    bool noAds = false;      // --no-ads: the whole ad layer off
    bool demo = false;       // the engine's demo scene instead of the game
    bool autopilot = false;  // the game plays itself (Autopilot), seeded by --seed
    bool help = false;
};

struct OptionsResult {
    AppOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// `args` without the program name.
OptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
