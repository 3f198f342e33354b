#pragma once
// The settings of the reminder series: when the first reminder comes after a start, how many follow and how
// far apart, what they say and their accent colour. The defaults are the record's own; a desktop start
// uses ForDesktop(), whose spacing suits a game on a computer.
#include <cstdint>
#include <string>

struct LrnColour {
    std::uint8_t r = 255, g = 68, b = 68, a = 255;
    friend bool operator==(const LrnColour&, const LrnColour&) = default;
};

struct LrnNotificationConfiguration {
    int FirstDelay = 10;                   // seconds from the start of the game to the first reminder
    int RepeatCount = 3;                   // reminders in the series
    int RepeatInterval = 60;               // seconds between consecutive reminders
    std::string Title = "Title";           // replaced by the text table's title at start
    std::string Message = "Message text";  // replaced by the text table's message at start
    LrnColour Background;

    // The values the program starts with on a desktop: the first reminder a day after the start, then two
    // more a day apart. (The record's defaults would remind after 10, 70 and 130 seconds.)
    static constexpr int DESKTOP_FIRST_DELAY = 24 * 60 * 60;
    static constexpr int DESKTOP_REPEAT_COUNT = 3;
    static constexpr int DESKTOP_REPEAT_INTERVAL = 24 * 60 * 60;
    static LrnNotificationConfiguration ForDesktop() {
        LrnNotificationConfiguration c;
        c.FirstDelay = DESKTOP_FIRST_DELAY;
        c.RepeatCount = DESKTOP_REPEAT_COUNT;
        c.RepeatInterval = DESKTOP_REPEAT_INTERVAL;
        return c;
    }
};
