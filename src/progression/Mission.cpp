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

Mission::Mission(const JsonValue& node) : Type(TItems::COINS), IsInOneRun(false), Ammount(0) {
    FromJson(node);
}

bool Mission::Update() {
    if (IsComplete) return false;
    const TrackItem& counters = TrackingEngine::te().GetTrackedItem(Type);
    int value = IsInOneRun ? counters.LastGame : counters.LastPeriod;
    Progress = std::min(value, Ammount);
    if (Progress != Ammount) return false;
    IsComplete = true;
    return true;
}

void Mission::Complete() {
    IsComplete = true;
    Progress = Ammount;
}

void Mission::GameOver() {
    if (IsInOneRun && !IsComplete) Progress = 0;
}

std::string Mission::GetI18NText() const {
    std::string text = GetMissionText();
    if (!IsComplete) text += ". " + GetMissionProgressText();
    return text;
}

std::string Mission::GetMissionProgressText() const {
    return FormatText(Texts::Left(), {std::to_string(Ammount - Progress)});
}

std::string Mission::GetMissionText() const {
    switch (Type) {
        case TItems::COINS:
        case TItems::GEMS:
        case TItems::DAILY_LETTER:
            return GenerateMissionText(Texts::Collect(), Texts::CollectInOneRun());
        case TItems::SPEND_COINS:
        case TItems::SPEND_GEMS:
            return GenerateMissionText(Texts::Spend(), Texts::Spend());
        case TItems::DAILY_CHALLENGE:
            return GenerateMissionText(Texts::Complete(), Texts::CompleteInOneRun());
        case TItems::DAILY_CHALLENGE_IN_A_ROW:
            return GetDailyChallengeInARowText();
        case TItems::COLLECT_SHIELD:
        case TItems::COLLECT_WINGS:
        case TItems::COLLECT_SNAIL:
        case TItems::COLLECT_SCORE_DOUBLER:
        case TItems::COLLECT_POWER_UP:
            return GenerateMissionText(Texts::PickUp(), Texts::PickUpInOneRun());
        case TItems::SCORE:
            return GenerateScoreText();
        case TItems::HIGHSCORE:
            return GenerateHighscoreText();
        case TItems::NEW_SP_GAME:
        case TItems::NEW_CH_GAME:
            return GenerateMissionText(Texts::Play(), Texts::Play());
        case TItems::CONTINUE_GAME:
            return GenerateContinueGameText();
        case TItems::CH_GAME_WON:
            return GenerateMissionText(Texts::WinAGame(), Texts::WinAGame());
        case TItems::CH_GAME_WON_IN_A_ROW:
            return GenerateMissionText(Texts::WinGamesInARow(), Texts::WinGamesInARow());
        case TItems::CH_GAME_SEND:
            return GenerateMissionText(Texts::Send(), Texts::Send());
        case TItems::DONT_DIE_IN_CH_GAME:
            return GenerateDontDieText(Texts::DontDie());
        case TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW:
            return GenerateDontDieText(Texts::DontDieInARow());
        case TItems::UPGRADE_SHIELD_TO_LVL:
        case TItems::UPGRADE_WINGS_TO_LVL:
        case TItems::UPGRADE_SCORE_DOUBLER_TO_LVL:
        case TItems::UPGRADE_SNAIL_TO_LVL:
        case TItems::UPGRADE_ALL_POWER_UPS_TO_LVL:
            return GenerateMissionText(Texts::Upgrade(), Texts::Upgrade());
        case TItems::COLLECT_HASTE:
        case TItems::DIE:
        case TItems::CRASH_IN_LINE:
        case TItems::CRASH_IN_DYN_TILE:
        case TItems::RESURRECT:
            break;
    }
    throw NotSupportedTypeException(std::string(EnumUtils::Name(Type)));
}

std::string Mission::Noun() const { return TrackingEngine::GetI18nStringForTItem(Type, Ammount); }

std::string Mission::GenerateMissionText(const std::string& action, const std::string& actionInOneRun) const {
    return FormatText(IsInOneRun ? actionInOneRun : action, {std::to_string(Ammount), Noun()});
}

std::string Mission::GenerateScoreText() const {
    return FormatText(IsInOneRun ? Texts::MakeScorePointsInOneRun() : Texts::MakeScorePoints(),
                      {std::to_string(Ammount)});
}

std::string Mission::GenerateHighscoreText() const { return Texts::BeatTheHighscore(); }

std::string Mission::GenerateContinueGameText() const {
    if (IsInOneRun) return FormatText(Texts::ContinueGameInOneRun(), {std::to_string(Ammount)});
    if (Ammount < 2) return Texts::ContinueGame();
    return FormatText(Texts::ContinueGames(), {std::to_string(Ammount)});
}

std::string Mission::GetDailyChallengeInARowText() const {
    return FormatText(Texts::CompleteDaysInARow(), {Noun(), std::to_string(Ammount)});
}

std::string Mission::GenerateDontDieText(const std::string& text) const {
    return FormatText(text, {std::to_string(Ammount), Noun()});
}

namespace {
const char* BoolText(bool value) { return value ? "true" : "false"; }
}  // namespace

std::string Mission::ToJson() const {
    std::string json = "{\"";
    json += TYPE;
    json += "\":\"";
    json += EnumUtils::Name(Type);
    json += std::string("\",\"") + IS_IN_ONE_RUN + "\":\"" + BoolText(IsInOneRun);
    json += std::string("\",\"") + AMMOUNT + "\":\"" + std::to_string(Ammount);
    json += std::string("\",\"") + IS_COMPLETE + "\":\"" + BoolText(IsComplete);
    json += std::string("\",\"") + PROGRESS + "\":\"" + std::to_string(IsInOneRun ? 0 : Progress) + "\"}";
    return json;
}

void Mission::FromJson(const JsonValue& node) {
    Type = EnumUtils::FromString<TItems>(node.Get(TYPE).Text());
    IsInOneRun = node.Get(IS_IN_ONE_RUN).AsBool().value_or(false);
    // A target is at least 1 (a beaten best score of 0 asks for 1); progress lies between 0 and the target,
    // so the "left" count never overflows.
    Ammount = StoredInt::Clamp(node.Get(AMMOUNT).AsInt().value_or(0), 0, INT_MAX, "mission target");
    IsComplete = node.Get(IS_COMPLETE).AsBool().value_or(false);
    // One-run progress is never stored, so a complete one-run mission comes back with its full amount.
    const int stored =
        StoredInt::Clamp(node.Get(PROGRESS).AsInt().value_or(0), 0, Ammount, "mission progress");
    if (IsComplete)
        Progress = IsInOneRun ? Ammount : stored;
    else
        Progress = IsInOneRun ? 0 : stored;
}
