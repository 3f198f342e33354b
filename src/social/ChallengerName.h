#pragma once
// A player's name as it comes from a received challenge: checked when the record arrives, and made safe for
// a label (no control or direction characters, cut to a length every dialog line can hold).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ChallengerName {
  public:
    // Characters (code points) a label shows; a longer name ends in an ellipsis.
    static constexpr std::size_t MAX_DISPLAY_LENGTH = 20;

    // Why a received name is refused: bytes that are not UTF-8, or a control character (C0, DEL, C1).
    // None for a good name, the empty one included.
    static std::optional<std::string> Problem(std::string_view name);
    // The name for a label: invalid bytes become U+FFFD, control and text-direction characters are
    // dropped, white space at both ends removed, and the rest cut to MAX_DISPLAY_LENGTH characters.
    static std::string ForDisplay(std::string_view name);
};
