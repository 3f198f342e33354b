#pragma once
// One message of the progress drop-down: its kind and, for the mission messages, its text.
#include <string>
#include <utility>

enum class ProgressItemType {
    DC_LETTER_COLLECTED = 0,
    DC_COMPLETED = 1,
    MISSION_COMPLETED = 2,
    MISSION_SET_COMPLETED = 3,
    CHALLENGE_WON = 4
};

enum class ProgressState { InProgress = 0, Waiting = 1 };

const char* ProgressItemTypeName(ProgressItemType type);

class ProgressItem {
  public:
    ProgressItem(ProgressItemType type, std::string data, std::string data2)
        : Type(type), Data(std::move(data)), Data2(std::move(data2)) {}

    ProgressItemType Type;
    std::string Data;
    std::string Data2;  // a second text; nothing fills it and the display ignores it
};
