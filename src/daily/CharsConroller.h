#pragma once
// The daily word hunt: today's word, which of its letters the player needs next, when the next letter may
// appear on the track, the streak of days completed in a row (up to 5) and its stored record, the secured
// settings entry "DAILY_CHALLENGE". Owned by the run controller for the whole scene; every date is the
// local date of the engine's clock.
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

class CharsConroller {
  public:
    static constexpr float FIRST_CHAR_AFTER = 35.0f;
    static constexpr float DISTANCE_BETWEEN_CHARS = 20.0f;
    static constexpr const char* DAILY_CHALLENGE = "DAILY_CHALLENGE";
    static constexpr const char* CHALLENGE_STARTED_TIME = "CST";
    static constexpr const char* CHALLENGE_ENDED_TIME = "CET";
    static constexpr const char* CHALLENGE_NEXT_CHAR = "CNC";
    static constexpr const char* CHALLENGE_DAY = "CD";
    static constexpr int MAX_CHALLENGE_DAY = 5;
    // Words the letter rows can show; other entries of the word list are skipped.
    static constexpr size_t MIN_WORD_LENGTH = 3;
    static constexpr size_t MAX_WORD_LENGTH = 6;
    // A stored date later than this many days after today cannot come from this device's clock.
    static constexpr int MAX_DAYS_AHEAD = 1;

    struct Reward {
        int coins = 0;
        int gems = 0;
    };
    // 100, 300, 600, 1000 coins for streak days 1 to 4, 15 gems for day 5; nothing for any other day.
    static Reward RewardFor(int challengeDay);

    // Loads the stored record and applies the day rules: a word begun on an earlier day starts over, and a
    // day without a completed challenge breaks the streak.
    CharsConroller();

    DateTime challengeStartedTime;  // the date the first letter of the current word was collected
    DateTime challengeEndedTime;    // the date the last daily challenge was completed
    int challengeDay = 0;           // 0: no streak; n: completed on n days in a row (at most 5)
    int nextChar = 0;               // index of the next letter to collect; the word's length when complete
    float lastCharPos = 0;          // where the last letter of this run was placed
    int charsCreated = 0;           // letters placed in this run
    int lastDay = -1;               // day of the year whose word is cached
    std::string lastChars;          // the cached word; empty when the word list has no usable entry

    // Today's word, trimmed: the word list's entry for the day of the year, or the first usable entry after
    // it (an entry that is not 3 to 6 letters A-Z or a-z is skipped, with an error line).
    const std::string& NextWord();
    // The letter to place next; a word begun on an earlier day starts over with today's word.
    char GetNextChar();
    // Whether the tile starting at `distance` gets a letter: the k-th letter of a run (k from 0) needs a gap
    // of 35 + 20 k since the previous one, and none comes while today's word has no letter left.
    bool GenerateChar(float distance);
    void NewGame();
    // One letter collected. False (and nothing counted) when today's word has no letter left to collect.
    bool CharCollected();
    bool IsDailyChallengeCompletedForToday() const;
    int GetChallengeDay() const { return challengeDay; }
    int GetCharProgress() const { return nextChar; }
    float DistanceForNextPos(int nextPos) const;
    void SaveAll() const;
    // Both dates 100 days back, no streak, no letter (memory only).
    void Reset();

    // {"CST":"D1","CET":"D2","CNC":3,"CD":2}, the dates in their 64-bit form, the numbers unquoted.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;  // the same, appended to out
    // Reads a stored record: a faulty member (or a record that is no JSON object) keeps its first-start
    // value. Answers the faults found, one text each.
    std::vector<std::string> FromJson(std::string_view text);

  private:
    void LoadRecord(std::vector<std::string>& faults);
    void ApplyDayRules(std::vector<std::string>& faults);
    bool StartedToday() const;
};
