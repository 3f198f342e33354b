/*
 * Runs the daily word challenge on two dates, a letter index and a streak count. Construction
 * parses the stored record, then reconciles it with today's date, and both steps add their faults
 * to one log line. During a run GenerateChar decides whether a tile gets a letter, GetNextChar
 * names it and CharCollected advances the index. NewGame clears the spacing state, which belongs
 * to a single run, while the index and streak live on. Changes stay in memory until SaveAll writes
 * them.
 */
#include "daily/CharsConroller.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "storage/SecurePrefs.h"
#include "texts/Texts.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool IsUsableWord(const std::string& word) {
    if (word.size() < CharsConroller::MIN_WORD_LENGTH || word.size() > CharsConroller::MAX_WORD_LENGTH)
        return false;
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The text is cut before it is escaped, so no escape sequence is split and a long damaged value
// cannot flood the log: 50 characters show as the first 40 and three dots.
std::string Quoted(std::string_view text) {
    return "\"" + JsonEscape(text.substr(0, 40)) + (text.size() > 40 ? "...\"" : "\"");
}

// Far enough back that no day rule takes it for today or yesterday, so a fresh record starts with
// no letters and no streak.
DateTime LongAgo() { return DateTime::Now().AddDays(-100); }

}  // namespace

CharsConroller::Reward CharsConroller::RewardFor(int day) {
    switch (day) {
        case 1:
            return {100, 0};
        case 2:
            return {300, 0};
        case 3:
            return {600, 0};
        case 4:
            return {1000, 0};
        case 5:
            return {0, 15};
        default:
            return {};
    }
}

CharsConroller::CharsConroller() {
    // No day of the year is -1, so the first NextWord() call misses the cache.
    lastDay = -1;
    std::vector<std::string> faults;
    LoadRecord(faults);
    // Must follow LoadRecord: the rules compare the loaded dates with today and may correct the
    // loaded counts.
    ApplyDayRules(faults);
    if (faults.empty()) return;
    std::string line = "The daily challenge record is damaged: ";
    for (size_t i = 0; i < faults.size(); ++i) line += (i ? "; " : "") + faults[i];
    Debug::LogError(line + "; the challenge goes on from the nearest sound state");
}

void CharsConroller::LoadRecord(std::vector<std::string>& faults) {
    const std::string text = SecurePrefs::GetString(DAILY_CHALLENGE);
    if (!Trimmed(text).empty()) {
        faults = FromJson(text);
        return;
    }
    // A key that does not exist is a normal first start and adds no fault; only a blank text, or a
    // key that is present but reads as empty, counts as damage.
    Reset();
    if (!text.empty())
        faults.push_back("it is blank");
    else if (SecurePrefs::HasKey(DAILY_CHALLENGE))
        faults.push_back("it does not decrypt");
}

std::vector<std::string> CharsConroller::FromJson(std::string_view text) {
    Reset();
    std::vector<std::string> faults;
    JsonParseResult parsed = Json::Parse(text);
    if (!parsed || !parsed.value.IsObject()) {
        faults.push_back("it is not a JSON object (" +
                         (parsed ? std::string("another value") : parsed.error) + ")");
        return faults;
    }
    const JsonValue& record = parsed.value;
    const DateTime today = DateTime::Today();
    auto date = [&](const char* key, DateTime& out) {
        std::optional<DateTime> value = DateTime::FromBinaryText(record[key].Text());
        if (!value) {
            faults.push_back(std::string(key) + " " + Quoted(record[key].Text()) + " is not a date");
            return;
        }
        const DateTime day = value->Date();
        // The time of day is already dropped, so a record dated tomorrow passes (1 is not above
        // 1), while one dated two days ahead is refused and leaves out unchanged.
        if (DateTime::WholeDaysBetween(today, day) > MAX_DAYS_AHEAD) {
            faults.push_back(std::string(key) + " " + day.ToIsoText().substr(0, 10) + " lies in the future");
            return;
        }
        out = day;
    };
    auto number = [&](const char* key, int& out) -> bool {
        std::optional<int> value = record[key].AsInt();
        if (!value) {
            faults.push_back(std::string(key) + " " + Quoted(record[key].Text()) + " is not a number");
            return false;
        }
        out = *value;
        return true;
    };
    date(CHALLENGE_STARTED_TIME, challengeStartedTime);
    date(CHALLENGE_ENDED_TIME, challengeEndedTime);
    if (number(CHALLENGE_NEXT_CHAR, nextChar) && nextChar < 0) {
        faults.push_back(std::string(CHALLENGE_NEXT_CHAR) + " " + std::to_string(nextChar) + " is negative");
        nextChar = 0;
    }
    // A streak out of range is pulled to the nearer bound instead of being dropped: 9 becomes 5
    // and -2 becomes 0.
    if (number(CHALLENGE_DAY, challengeDay) && (challengeDay < 0 || challengeDay > MAX_CHALLENGE_DAY)) {
        faults.push_back(std::string(CHALLENGE_DAY) + " " + std::to_string(challengeDay) +
                         " is outside 0 to " + std::to_string(MAX_CHALLENGE_DAY));
        challengeDay = std::clamp(challengeDay, 0, MAX_CHALLENGE_DAY);
    }
    return faults;
}

void CharsConroller::ApplyDayRules(std::vector<std::string>& faults) {
    const DateTime today = DateTime::Today();
    if (DateTime::WholeDaysBetween(challengeStartedTime, today) == 0) {
        // A word begun today: its count lies within today's word, and reaches the end only when the word
        // was also completed today.
        const int length = static_cast<int>(NextWord().size());
        const bool completed = IsDailyChallengeCompletedForToday();
        if (nextChar > length) {
            faults.push_back(std::string(CHALLENGE_NEXT_CHAR) + " " + std::to_string(nextChar) +
                             " is above the length " + std::to_string(length) + " of today's word");
            // An index beyond the end still means a finished word if today's challenge is
            // completed; otherwise the letters restart. With a 5-letter word, 7 becomes 5 or 0.
            nextChar = completed ? length : 0;
        } else if (nextChar == length && length > 0 && !completed) {
            faults.push_back(std::string(CHALLENGE_NEXT_CHAR) + " " + std::to_string(nextChar) +
                             " counts the whole of a word it did not complete");
            nextChar = 0;
        }
        return;
    }
    // Counted from the last completion: 0 days keeps the finished word, 1 clears the letters but
    // keeps the streak, and 2 or more ends the streak too. A streak of 3 completed on Monday
    // survives Tuesday and is gone on Wednesday.
    const int days = DateTime::WholeDaysBetween(challengeEndedTime, today);
    if (days > 0) nextChar = 0;
    if (days > 1) challengeDay = 0;
}

// The word is looked up once per day of the year and changes on the first call after midnight. The
// reference is to lastChars, so that later call also changes what a caller still holds.
const std::string& CharsConroller::NextWord() {
    const int day = DateTime::Today().DayOfYear();
    if (day == lastDay) return lastChars;
    // Set before the search, so a failed one is cached as an empty word and its errors are not
    // logged again on every call that day.
    lastDay = day;
    lastChars.clear();
    try {
        const size_t count = Texts::Words().size();
        // Tries no more days than the list has words, so the search ends even when no entry is
        // usable.
        for (size_t k = 0; k < count; ++k) {
            std::string word = Trimmed(Texts::GetWordForDayOfYear(day + static_cast<int>(k)));
            if (IsUsableWord(word)) {
                lastChars = std::move(word);
                return lastChars;
            }
            Debug::LogError("The daily word list entry " + Quoted(word) +
                            " is not 3 to 6 letters; the next entry is used");
        }
    } catch (const std::exception& error) {
        Debug::LogError(std::string("The daily word list cannot be read: ") + error.what());
    }
    Debug::LogError("The daily word list has no word of 3 to 6 letters; there is no daily challenge today");
    return lastChars;
}

// A start date ahead of today also counts as today, since the difference is then negative;
// FromJson lets a date through up to one day ahead.
bool CharsConroller::StartedToday() const {
    return DateTime::WholeDaysBetween(challengeStartedTime, DateTime::Today()) <= 0;
}

char CharsConroller::GetNextChar() {
    if (!StartedToday()) nextChar = 0;
    const std::string& word = NextWord();
    if (word.empty()) return '\0';
    // A finished word has nextChar equal to its length, so the index is held at the last letter:
    // for a 5-letter word, 5 reads index 4.
    return word[static_cast<size_t>(std::clamp(nextChar, 0, static_cast<int>(word.size()) - 1))];
}

bool CharsConroller::GenerateChar(float distance) {
    if (IsDailyChallengeCompletedForToday()) return false;
    // A word begun on an earlier day starts over, so only today's count can have run out of letters.
    if ((StartedToday() ? nextChar : 0) >= static_cast<int>(NextWord().size())) return false;
    // The gap grows with each letter: 35, then 55, then 75, so the first three letters come at 35,
    // 90 and 165 at the earliest. A true answer also records the placement, so the same distance
    // asked again gets false.
    if (distance - lastCharPos >= DistanceForNextPos(charsCreated)) {
        lastCharPos = distance;
        charsCreated += 1;
        return true;
    }
    return false;
}

float CharsConroller::DistanceForNextPos(int) const {
    return static_cast<float>(charsCreated) * DISTANCE_BETWEEN_CHARS + FIRST_CHAR_AFTER;
}

void CharsConroller::NewGame() {
    lastCharPos = 0;
    charsCreated = 0;
}

// Advances the challenge in memory only; the caller saves. With no usable word the length is 0, so
// the call answers false and touches neither date nor streak.
bool CharsConroller::CharCollected() {
    const int length = static_cast<int>(NextWord().size());
    if (!StartedToday()) nextChar = 0;
    // A letter still on the track after the word was completed (two objects of the last letter) counts
    // nothing: the word is done and its reward paid.
    if (nextChar >= length) return false;
    const DateTime today = DateTime::Today();
    // Only the first letter stamps the start date. StartedToday() reads it, so letters left over
    // from an earlier day are dropped before the next one counts.
    if (nextChar == 0) challengeStartedTime = today;
    nextChar += 1;
    // For a 3-letter word the third call moves nextChar from 2 to 3, stamps the end date and
    // raises the streak by one; a streak of 5 stays at 5.
    if (nextChar == length) {
        challengeEndedTime = today;
        challengeDay = std::min(MAX_CHALLENGE_DAY, challengeDay + 1);
    }
    return true;
}

bool CharsConroller::IsDailyChallengeCompletedForToday() const {
    return DateTime::WholeDaysBetween(challengeEndedTime, DateTime::Today()) == 0;
}

// A letter's save comes inside a run: the record is written into a text kept from one save to the next.
void CharsConroller::SaveAll() const {
    Debug::Log("SAVE DC");
    thread_local std::string record;
    // Clearing drops the old text, which AppendJson would otherwise extend.
    record.clear();
    AppendJson(record);
    SecurePrefs::SetString(DAILY_CHALLENGE, record);
}

void CharsConroller::Reset() {
    challengeStartedTime = LongAgo();
    challengeEndedTime = LongAgo();
    challengeDay = 0;
    nextChar = 0;
}

std::string CharsConroller::ToJson() const {
    std::string json;
    AppendJson(json);
    return json;
}

void CharsConroller::AppendJson(std::string& out) const {
    // Any 64-bit decimal fits: it takes at most 20 characters with its sign, so the conversion
    // cannot run out of room.
    char number[24];
    // The view points into the one shared buffer, so each result must be appended before the next
    // call overwrites it.
    auto decimal = [&](auto value) {
        return std::string_view(number, std::to_chars(number, number + sizeof number, value).ptr);
    };
    out += "{\"";
    out += CHALLENGE_STARTED_TIME;
    out += "\":\"";
    out += decimal(challengeStartedTime.ToBinary());
    out += "\",\"";
    out += CHALLENGE_ENDED_TIME;
    out += "\":\"";
    out += decimal(challengeEndedTime.ToBinary());
    out += "\",\"";
    out += CHALLENGE_NEXT_CHAR;
    out += "\":";
    out += decimal(nextChar);
    out += ",\"";
    out += CHALLENGE_DAY;
    out += "\":";
    out += decimal(challengeDay);
    out += '}';
}
