#pragma once
// The moments the player's progress goes to disk at once, besides the game's own flows: a crash, the
// window losing the focus, the app going to the background or being ended by the system, and quit.
#include <string_view>

class SavePoints {
  public:
    // Puts the wallet into the settings store and flushes the store; logs "save point (why): coins C gems G"
    // once the store is on disk. False (logged by the store) when the flush failed.
    static bool Flush(std::string_view why);
    // At every lifecycle event of the platform, writes the tracking counters and the mission set (when the
    // run has moved) and flushes; once per process until Reset.
    static void Install();
    static void Reset();
};
