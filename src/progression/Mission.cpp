/*
 * Measures one goal against the tracking engine's counters and turns it into a text for the player
 * and a stored record. Update copies the counter into Progress, held at Ammount, and marks the
 * mission complete when it gets there; Complete forces that same state. The methods that return a
 * text wrap the appending ones, in which AppendMissionText picks a builder by Type. ToJson and
 * FromJson share the same keys, and neither carries one-run progress from one session to the next.
 */
#include "progression/Mission.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/StoredInt.h"
#include "progression/NotSupportedTypeException.h"
#include "progression/TextFormat.h"
#include "progression/TrackingEngine.h"
#include "texts/Texts.h"

Mission::Mission(TItems type, bool isInOneRun, int ammount)
    : Type(type), IsInOneRun(isInOneRun), Ammount(ammount) {}

// The initial values only fill members that have no default; FromJson replaces them. Its
// ArgumentError for an unknown kind leaves the constructor, and MissionController catches it and
// takes a mission from the catalogue.
Mission::Mission(const JsonValue& node) : Type(TItems::COINS), IsInOneRun(false), Ammount(0) {
    FromJson(node);
}

bool Mission::Update() {
    // Keeps a finished mission finished when the counters start again at 0, and lets true be
    // returned only once for it.
    if (IsComplete) return false;
    const TrackItem& counters = TrackingEngine::te().GetTrackedItem(Type);
    int value = IsInOneRun ? counters.LastGame : counters.LastPeriod;
    // With a target of 30, a counter of 12 gives 12 and a counter of 34 gives 30, so the equality
    // test below is enough to detect completion. A target of 0 completes at the first call with a
    // counter of 0.
    Progress = std::min(value, Ammount);
    if (Progress != Ammount) return false;
    IsComplete = true;
    return true;
}

// Since IsComplete is set here, the next Update returns false for this mission, so
// MissionController reports a skip through missionSkipped and not through missionCompleted.
void Mission::Complete() {
    IsComplete = true;
    Progress = Ammount;
}

void Mission::GameOver() {
    // A mission counted over the period keeps its progress across runs.
    if (IsInOneRun && !IsComplete) Progress = 0;
}

std::string Mission::GetI18NText() const {
    std::string text;
    AppendI18NText(text);
    return text;
}

void Mission::AppendI18NText(std::string& out) const {
    AppendMissionText(out);
    if (IsComplete) return;
    out += ". ";
    AppendMissionProgressText(out);
}

std::string Mission::GetMissionProgressText() const {
    std::string text;
    AppendMissionProgressText(text);
    return text;
}

void Mission::AppendMissionProgressText(std::string& out) const {
    // With 12 of 30 done, the text receives 18.
    NumberArg left(Ammount - Progress);
    FormatTextAppend(out, Texts::Left(), {left});
}

std::string Mission::GetMissionText() const {
    std::string text;
    AppendMissionText(text);
    return text;
}

void Mission::AppendMissionText(std::string& out) const {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a newly added kind.
    switch (Type) {
        case TItems::COINS:
        case TItems::GEMS:
        case TItems::DAILY_LETTER:
            return GenerateMissionText(out, Texts::Collect(), Texts::CollectInOneRun());
        case TItems::SPEND_COINS:
        case TItems::SPEND_GEMS:
            // Passing the same text twice gives the mission the same wording whether or not it is
            // limited to one run.
            return GenerateMissionText(out, Texts::Spend(), Texts::Spend());
        case TItems::DAILY_CHALLENGE:
            return GenerateMissionText(out, Texts::Complete(), Texts::CompleteInOneRun());
        case TItems::DAILY_CHALLENGE_IN_A_ROW:
            return GetDailyChallengeInARowText(out);
        case TItems::COLLECT_SHIELD:
        case TItems::COLLECT_WINGS:
        case TItems::COLLECT_SNAIL:
        case TItems::COLLECT_SCORE_DOUBLER:
        case TItems::COLLECT_POWER_UP:
            return GenerateMissionText(out, Texts::PickUp(), Texts::PickUpInOneRun());
        case TItems::SCORE:
            return GenerateScoreText(out);
        case TItems::HIGHSCORE:
            return GenerateHighscoreText(out);
        case TItems::NEW_SP_GAME:
        case TItems::NEW_CH_GAME:
            return GenerateMissionText(out, Texts::Play(), Texts::Play());
        case TItems::CONTINUE_GAME:
            return GenerateContinueGameText(out);
        case TItems::CH_GAME_WON:
            return GenerateMissionText(out, Texts::WinAGame(), Texts::WinAGame());
        case TItems::CH_GAME_WON_IN_A_ROW:
            return GenerateMissionText(out, Texts::WinGamesInARow(), Texts::WinGamesInARow());
        case TItems::CH_GAME_SEND:
            return GenerateMissionText(out, Texts::Send(), Texts::Send());
        case TItems::DONT_DIE_IN_CH_GAME:
            return GenerateDontDieText(out, Texts::DontDie());
        case TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW:
            return GenerateDontDieText(out, Texts::DontDieInARow());
        case TItems::UPGRADE_SHIELD_TO_LVL:
        case TItems::UPGRADE_WINGS_TO_LVL:
        case TItems::UPGRADE_SCORE_DOUBLER_TO_LVL:
        case TItems::UPGRADE_SNAIL_TO_LVL:
        case TItems::UPGRADE_ALL_POWER_UPS_TO_LVL:
            return GenerateMissionText(out, Texts::Upgrade(), Texts::Upgrade());
        // These kinds have no text and leave the switch for the exception below, so a mission of
        // such a kind can be counted but not shown.
        case TItems::COLLECT_HASTE:
        case TItems::DIE:
        case TItems::CRASH_IN_LINE:
        case TItems::CRASH_IN_DYN_TILE:
        case TItems::RESURRECT:
            break;
    }
    throw NotSupportedTypeException(std::string(EnumUtils::Name(Type)));
}

std::string_view Mission::Noun() const { return TrackingEngine::I18nNounForTItem(Type, Ammount); }

void Mission::GenerateMissionText(std::string& out, const std::string& action,
                                  const std::string& actionInOneRun) const {
    NumberArg amount(Ammount);
    // The amount is the first argument and the noun the second; the texts passed in have to use
    // them in that order.
    FormatTextAppend(out, IsInOneRun ? actionInOneRun : action, {amount, Noun()});
}

void Mission::GenerateScoreText(std::string& out) const {
    NumberArg amount(Ammount);
    FormatTextAppend(out, IsInOneRun ? Texts::MakeScorePointsInOneRun() : Texts::MakeScorePoints(), {amount});
}

// The target is not part of this text, so the amount shows only in the "left" text that may
// follow.
void Mission::GenerateHighscoreText(std::string& out) const { out += Texts::BeatTheHighscore(); }

void Mission::GenerateContinueGameText(std::string& out) const {
    NumberArg amount(Ammount);
    // Outside a single run, a target of 1 gets the text without a number and a target of 3 gets
    // the plural text with 3. The one-run text takes the number in either case.
    if (IsInOneRun)
        FormatTextAppend(out, Texts::ContinueGameInOneRun(), {amount});
    else if (Ammount < 2)
        out += Texts::ContinueGame();
    else
        FormatTextAppend(out, Texts::ContinueGames(), {amount});
}

void Mission::GetDailyChallengeInARowText(std::string& out) const {
    NumberArg amount(Ammount);
    // The noun comes first here and the amount second, the reverse of GenerateMissionText, so the
    // texts of the two builders cannot be swapped.
    FormatTextAppend(out, Texts::CompleteDaysInARow(), {Noun(), amount});
}

void Mission::GenerateDontDieText(std::string& out, const std::string& text) const {
    NumberArg amount(Ammount);
    FormatTextAppend(out, text, {amount, Noun()});
}

namespace {
const char* BoolText(bool value) { return value ? "true" : "false"; }
}  // namespace

// Every value is written as a quoted string, numbers and booleans included. Nothing needs
// escaping, since the values are enumeration names, digits and true or false.
std::string Mission::ToJson() const {
    std::string json = "{\"";
    json += TYPE;
    json += "\":\"";
    json += EnumUtils::Name(Type);
    // Each piece starts with the quote that closes the value before it and leaves its own value
    // open, so the pieces must stay in sequence; the last one closes both the value and the
    // object.
    json += std::string("\",\"") + IS_IN_ONE_RUN + "\":\"" + BoolText(IsInOneRun);
    json += std::string("\",\"") + AMMOUNT + "\":\"" + std::to_string(Ammount);
    json += std::string("\",\"") + IS_COMPLETE + "\":\"" + BoolText(IsComplete);
    json += std::string("\",\"") + PROGRESS + "\":\"" + std::to_string(IsInOneRun ? 0 : Progress) + "\"}";
    return json;
}

void Mission::FromJson(const JsonValue& node) {
    // Read first, so that an unknown name throws before any member has changed.
    Type = EnumUtils::FromString<TItems>(node.Get(TYPE).Text());
    IsInOneRun = node.Get(IS_IN_ONE_RUN).AsBool().value_or(false);
    // A target is at least 1 (a beaten best score of 0 asks for 1); progress lies between 0 and the target,
    // so the "left" count never overflows.
    Ammount = StoredInt::Clamp(node.Get(AMMOUNT).AsInt().value_or(0), 0, INT_MAX, "mission target");
    IsComplete = node.Get(IS_COMPLETE).AsBool().value_or(false);
    // One-run progress is never stored, so a complete one-run mission comes back with its full amount.
    const int stored =
        StoredInt::Clamp(node.Get(PROGRESS).AsInt().value_or(0), 0, Ammount, "mission progress");
    // The stored count was limited by the Ammount read above, so a target of 30 with a stored 45
    // gives 30. A complete period mission keeps its stored count, because Update no longer touches
    // it.
    if (IsComplete)
        Progress = IsInOneRun ? Ammount : stored;
    else
        Progress = IsInOneRun ? 0 : stored;
}
