#pragma once
// The link a reminder opens: holdline://reminder?id=N, N being the reminder's id in its series. A start with
// such a link (given like a challenge link, with --link or as the bare argument) may be a return through a
// reminder; Read is a pure function of the text, since anyone can start the program with any link.
#include <cstddef>
#include <string>
#include <string_view>

struct ReminderLinkResult {
    bool ok = false;
    int id = -1;
    std::string error;  // why the link was refused, one line
};

class ReminderLink {
  public:
    static constexpr std::string_view PREFIX = "holdline://reminder";
    static constexpr std::string_view ID_KEY = "id";
    static constexpr int MAX_ID = 9999;
    static constexpr std::size_t MAX_LENGTH = 256;

    static std::string Compose(int id);
    // Whether a link is meant for the reminders rather than the challenges: the holdline scheme (any letter
    // case) with the path "reminder", whatever follows. Such a link goes to Read, never to the challenges.
    static bool IsReminderLink(std::string_view link);
    // Accepts "reminder" with or without a trailing '/', ignores a fragment and query pairs other than
    // "id". Refuses a link over MAX_LENGTH, another path, a missing or repeated "id", and an id that is not
    // 0 ... MAX_ID in plain decimal digits.
    static ReminderLinkResult Read(std::string_view link);
};
