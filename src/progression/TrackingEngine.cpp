/*
 * Game events arrive as small methods that mostly end in UpdateTI, which adds to the three
 * counters of a kind in memory. The two game-over methods then clear the run counters and save, so
 * whatever needs a run's numbers must read them before that. At creation the counters are zeroed
 * and then overlaid with the stored record. The last part is separate from the counting: a table
 * that finds the noun for a kind and a count.
 */
#include "progression/TrackingEngine.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "engine/StoredInt.h"
#include "storage/IOUtils.h"
#include "texts/Texts.h"

SingleInstance<TrackingEngine> TrackingEngine::tracking{"tracking engine"};

TrackingEngine& TrackingEngine::te() {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return tracking.GetOrCreate([] { return std::unique_ptr<TrackingEngine>(new TrackingEngine()); });
}

void TrackingEngine::ResetInstance() { tracking.Reset(); }

TrackingEngine::TrackingEngine() {
    tracking.Set(this);
    periodStartedTime = DateTime::UtcNow();
    // Must come before Load, which leaves a kind that is absent from the record as it finds it.
    CreateTrackedItems();
    Load();
}

TrackingEngine::~TrackingEngine() { tracking.Clear(this); }

void TrackingEngine::CoinsCollected(int ammount) { UpdateTI(TItems::COINS, ammount); }
void TrackingEngine::GemCollected(int ammount) { UpdateTI(TItems::GEMS, ammount); }
void TrackingEngine::CoinsSpend(int ammount) { UpdateTI(TItems::SPEND_COINS, ammount); }
void TrackingEngine::GemsSpend(int ammount) { UpdateTI(TItems::SPEND_GEMS, ammount); }
void TrackingEngine::DaillyLetterCollected() { UpdateTI(TItems::DAILY_LETTER, 1); }

// One pickup moves two kinds, the one the power-up table names and the general one, so a shield
// counts for COLLECT_SHIELD and COLLECT_POWER_UP missions alike.
void TrackingEngine::PowerUpCollected(PowerUpKind kind) {
    UpdateTI(PowerUps::Of(kind).collected, 1);
    UpdateTI(TItems::COLLECT_POWER_UP, 1);
}

void TrackingEngine::CrashInLine() {
    UpdateTI(TItems::DIE, 1);
    UpdateTI(TItems::CRASH_IN_LINE, 1);
}

void TrackingEngine::CrashInDynTile() {
    UpdateTI(TItems::DIE, 1);
    UpdateTI(TItems::CRASH_IN_DYN_TILE, 1);
}

void TrackingEngine::Resurrect() { UpdateTI(TItems::RESURRECT, 1); }
void TrackingEngine::ContinueGame() { UpdateTI(TItems::CONTINUE_GAME, 1); }

void TrackingEngine::ScoreProgress(int ammount) {
    UpdateTI(TItems::SCORE, ammount);
    TrackItem& hs = GetTrackedItem(TItems::HIGHSCORE);
    // Only the run counter follows the score as it grows. The other two hold best results and are
    // raised by UpdateHighScore; adding here would turn them into sums.
    hs.LastGame = StoredInt::SaturatingAdd(hs.LastGame, ammount);
}

// With an all-time best of 500 and a period best of 0, a result of 300 leaves the first at 500 and
// sets the second to 300.
void TrackingEngine::UpdateHighScore(int ammount) {
    TrackItem& hs = GetTrackedItem(TItems::HIGHSCORE);
    hs.Total = std::max(hs.Total, ammount);
    hs.LastPeriod = std::max(hs.LastPeriod, ammount);
}

void TrackingEngine::NewSPGame() { UpdateTI(TItems::NEW_SP_GAME, 1); }
void TrackingEngine::NewCHGame() { UpdateTI(TItems::NEW_CH_GAME, 1); }
void TrackingEngine::SendChallenge() { UpdateTI(TItems::CH_GAME_SEND, 1); }

void TrackingEngine::DailyChallengeCompleted(int num) {
    TrackItem& inARow = GetTrackedItem(TItems::DAILY_CHALLENGE_IN_A_ROW);
    if (num != 0) {
        // The all-time counter adds up completed days over all streaks, and a broken streak does
        // not take them back.
        inARow.Total = StoredInt::SaturatingAdd(inARow.Total, 1);
        inARow.LastGame = 1;
        // Day 1 of a streak starts the period's row again; later days extend it.
        inARow.LastPeriod = num == 1 ? 1 : StoredInt::SaturatingAdd(inARow.LastPeriod, 1);
        UpdateTI(TItems::DAILY_CHALLENGE, 1);
    } else {
        // Only the period's row is lost here. If a period starts in the middle of a streak, day 3
        // finds 0 and makes it 1, not 3.
        inARow.LastPeriod = 0;
    }
}

void TrackingEngine::SPGameOver() {
    // The run counters are cleared before saving, so the record written here holds 0 for them.
    ResetOnGameOver();
    Save();
}

void TrackingEngine::ChallengeGameOver(bool isWon) {
    // A win counts for four kinds. A loss leaves CH_GAME_WON and DONT_DIE_IN_CH_GAME as they were
    // and clears only the two rows.
    if (isWon) {
        UpdateTI(TItems::CH_GAME_WON, 1);
        UpdateTI(TItems::CH_GAME_WON_IN_A_ROW, 1);
        UpdateTI(TItems::DONT_DIE_IN_CH_GAME, 1);
        UpdateTI(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, 1);
    } else {
        // A loss breaks both rows for good, the all-time counters included.
        ResetTrackingInfo(TItems::CH_GAME_WON_IN_A_ROW);
        ResetTrackingInfo(TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW);
    }
    ResetOnGameOver();
    Save();
}

// Changes memory only: what is counted here reaches the record with the next Save.
void TrackingEngine::UpdateTI(TItems tin, int ammount) {
    TrackItem& item = GetTrackedItem(tin);
    item.Total = StoredInt::SaturatingAdd(item.Total, ammount);
    item.LastGame = StoredInt::SaturatingAdd(item.LastGame, ammount);
    item.LastPeriod = StoredInt::SaturatingAdd(item.LastPeriod, ammount);
}

void TrackingEngine::ResetTrackingInfo(TItems tin) { GetTrackedItem(tin) = TrackItem{}; }

void TrackingEngine::ResetOnGameOver() {
    for (TrackItem& item : trackedItems) item.LastGame = 0;
}

// The all-time counters stay. Nothing is saved here, so the new period is stored only once Save
// runs.
void TrackingEngine::StartNewPeriod() {
    periodStartedTime = DateTime::UtcNow();
    ResetOnGameOver();
    for (TrackItem& item : trackedItems) item.LastPeriod = 0;
}

void TrackingEngine::Reset() {
    periodStartedTime = DateTime::UtcNow();
    trackedItems.fill(TrackItem{});
}

void TrackingEngine::UpdateDontDie(TItems ti) {
    // Reads the deaths of the current run, so it has to run before ResetOnGameOver, after which
    // the count is 0 and every run would pass as one without a death.
    if (GetTrackedItem(TItems::DIE).LastGame != 0)
        ResetTrackingInfo(ti);
    else
        UpdateTI(ti, 1);
}

void TrackingEngine::UpdateGameWonTI(TItems tis, TItems tisInARow, bool won) {
    if (won) {
        UpdateTI(tis, 1);
        UpdateTI(tisInARow, 1);
    } else {
        // A loss ends the row but keeps the number of single wins in tis.
        ResetTrackingInfo(tisInARow);
    }
}

// The half is rounded down: of 5 players, 2 win, places 0 and 1. A single player gives 0 and never
// wins.
bool TrackingEngine::HasWon(int pos, int players) { return static_cast<int>(players * 0.5) >= pos + 1; }

void TrackingEngine::Load() {
    std::optional<std::string> text = IOUtils::LoadTracker();
    // No file, or one that did not decrypt (empty text): the counters stay 0 and the next save replaces it.
    if (text && !text->empty() && !FromJson(*text)) {
        Debug::LogError("tracking record is not readable, counting starts from 0");
        // Done while loading, before a later Save writes a new record.
        IOUtils::KeepDamagedAside(IOUtils::TRACKER);
    }
    // A run does not carry over a restart, so run counters saved in the middle of one are dropped.
    ResetOnGameOver();
}

void TrackingEngine::Save() const { IOUtils::SaveTracker(ToJson()); }

std::string TrackingEngine::ToJson() const {
    std::string json;
    // Room for 64 + 32 * 64 = 2112 characters, taken at once so the string need not grow piece by
    // piece.
    json.reserve(64 + TITEMS_COUNT * 64);
    json += "{\"";
    json += PERIOD_STARTED_TIME;
    json += "\":\"" + periodStartedTime.ToBinaryText() + "\",";
    for (std::size_t i = 0; i < TITEMS_COUNT; ++i) {
        // The start time already ends with a comma, so the first kind adds none.
        if (i > 0) json += ',';
        json += '"';
        json += EnumNames<TItems>::names[i];
        json += "\":";
        json += trackedItems[i].ToJson();
    }
    json += '}';
    return json;
}

bool TrackingEngine::FromJson(std::string_view json) {
    JsonParseResult parsed = Json::Parse(json);
    if (!parsed || !parsed.value.IsObject()) return false;
    const JsonValue& root = parsed.value;
    // A start time that does not read keeps the one set at creation.
    if (std::optional<DateTime> started = DateTime::FromBinaryText(root.Get(PERIOD_STARTED_TIME).Text()))
        periodStartedTime = started->Date();
    // Kinds are looked up by name, so their order in the text does not matter and unknown members
    // are ignored.
    for (std::size_t i = 0; i < TITEMS_COUNT; ++i) {
        const JsonValue& node = root.Get(EnumNames<TItems>::names[i]);
        // An absent or empty entry leaves the kind's counters untouched, but an entry with some
        // members sets all three: {"T":"5"} gives 5, 0 and 0.
        if (node.IsObject() && node.Size() > 0) trackedItems[i].FromJson(node);
    }
    return true;
}

void TrackingEngine::CreateTrackedItems() {
    periodStartedTime = DateTime::UtcNow();
    trackedItems.fill(TrackItem{});
}

namespace {
using Property = Texts::Property;

// Holds the text getters and not the texts, so each lookup asks the text table afresh.
struct Noun {
    TItems kind;
    Property singular;
    Property plural;  // nullptr: the singular whatever the count
};

// The order of the rows is free, as the search goes by kind and takes the first match. A kind
// without a row shows its enum name to the player.
const Noun NOUNS[] = {
    {TItems::COINS, &Texts::Coin, &Texts::Coins},
    {TItems::SPEND_COINS, &Texts::Coin, &Texts::Coins},
    {TItems::GEMS, &Texts::Gem, &Texts::Gems},
    {TItems::SPEND_GEMS, &Texts::Gem, &Texts::Gems},
    {TItems::DAILY_CHALLENGE, &Texts::DailyChallenge, &Texts::DailyChallenges},
    {TItems::DAILY_CHALLENGE_IN_A_ROW, &Texts::DailyChallenge, &Texts::DailyChallenges},
    {TItems::DAILY_LETTER, &Texts::DailyLetter, &Texts::DailyLetters},
    {TItems::COLLECT_SHIELD, &Texts::ShieldPU, &Texts::ShieldPUs},
    {TItems::COLLECT_WINGS, &Texts::WingsPU, &Texts::WingsPUs},
    {TItems::COLLECT_HASTE, &Texts::HastePU, &Texts::HastePUs},
    {TItems::COLLECT_SNAIL, &Texts::SnailPU, &Texts::SnailPUs},
    {TItems::COLLECT_SCORE_DOUBLER, &Texts::ScoreDPU, &Texts::ScoreDPUs},
    {TItems::COLLECT_POWER_UP, &Texts::PowerUp, &Texts::PowerUps},
    {TItems::SCORE, &Texts::ScoreLC, nullptr},
    {TItems::HIGHSCORE, &Texts::HighscoreLC, nullptr},
    {TItems::NEW_SP_GAME, &Texts::NewSPGame, &Texts::NewSPGames},
    {TItems::NEW_CH_GAME, &Texts::NewCHGame, &Texts::NewCHGames},
    {TItems::CH_GAME_WON, &Texts::CHGameWon, &Texts::CHGamesWon},
    {TItems::CH_GAME_WON_IN_A_ROW, &Texts::CHGamesWonInARow, nullptr},
    {TItems::CH_GAME_SEND, &Texts::ChallengeSent, &Texts::ChallengesSent},
    {TItems::DONT_DIE_IN_CH_GAME, &Texts::DontDieInChGame, &Texts::DontDieInChGames},
    {TItems::DONT_DIE_IN_CH_GAME_IN_A_ROW, &Texts::DontDieInChGamesInARow, nullptr},
    {TItems::UPGRADE_SHIELD_TO_LVL, &Texts::UpgradeShieldToLvl, nullptr},
    {TItems::UPGRADE_WINGS_TO_LVL, &Texts::UpgradeWingsToLvl, nullptr},
    {TItems::UPGRADE_SCORE_DOUBLER_TO_LVL, &Texts::UpgradeScoreDoublerToLvl, nullptr},
    {TItems::UPGRADE_SNAIL_TO_LVL, &Texts::UpgradeSnailToLvl, nullptr},
    {TItems::UPGRADE_ALL_POWER_UPS_TO_LVL, &Texts::UpgradeAllPowerUpsToLvl, nullptr},
};
}  // namespace

std::string TrackingEngine::GetI18nStringForTItem(TItems item, int count) {
    return std::string(I18nNounForTItem(item, count));
}

// Only a count of exactly 1 takes the singular, so 0 takes the plural, as in "0 coins".
std::string_view TrackingEngine::I18nNounForTItem(TItems item, int count) {
    for (const Noun& noun : NOUNS)
        if (noun.kind == item) return (count != 1 && noun.plural) ? noun.plural() : noun.singular();
    // Deaths, crashes, resurrections and continues have no text: their own name stands in.
    return EnumUtils::Name(item);
}
