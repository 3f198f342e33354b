#include "progression/MissionController.h"

#include <algorithm>
#include <optional>

#include "analytics/TalvikAnalytics.h"
#include "engine/Debug.h"
#include "engine/Json.h"
#include "engine/StoredInt.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "storage/ArgumentError.h"
#include "storage/IOUtils.h"
#include "storage/SecurePrefs.h"

namespace {
const Mission PLACEHOLDER(TItems::COINS, false, 0);

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

MissionController::MissionController() : currentMissions{PLACEHOLDER, PLACEHOLDER, PLACEHOLDER} {
    if (!Load()) Reset();
}

void MissionController::Update() {
    for (int j = 0; j < MISSIONS_PER_SET; ++j)
        if (currentMissions[static_cast<std::size_t>(j)].Update() && missionCompleted) missionCompleted(j);
    bool allComplete = std::all_of(currentMissions.begin(), currentMissions.end(),
                                   [](const Mission& m) { return m.IsComplete; });
    if (!allComplete) return;
    // The new set counts from this moment, in the middle of a run as well: the period and run counters
    // start again at 0. It is first evaluated at the next call.
    TrackingEngine::te().StartNewPeriod();
    currentMissionSet = std::min(currentMissionSet + 1, MAX_STORED_COUNT);
    generateMissionSet(currentMissionSet);
    if (missionSetCompleted) missionSetCompleted();
}

void MissionController::MissionSkipped() {
    skippedMissions = std::min(skippedMissions + 1, MAX_STORED_COUNT);
    TalvikAnalytics::LogEvent("MissionSkipped", "Skipped", skippedMissions);
}

int MissionController::GetSkipPrice(int skipped) {
    int index = std::clamp(skipped, 0, static_cast<int>(SKIP_PRICES.size()) - 1);
    return SKIP_PRICES[static_cast<std::size_t>(index)];
}

bool MissionController::SkipMission(int pos) {
    CurrencyController& wallet = CurrencyController::cc();
    if (!wallet.DebitCoins(GetSkipPrice(skippedMissions))) return false;
    MissionSkipped();
    GetCurrentMission(pos).Complete();
    if (missionSkipped) missionSkipped(pos);
    Update();
    Save();
    // The coins are paid for good: stored together with the skip, not only at the end of the next run.
    wallet.Save();
    SecurePrefs::Save();
    return true;
}

bool MissionController::Load() {
    std::optional<std::string> text = IOUtils::LoadMissions();
    // No file, or one that did not decrypt (empty text): nothing stored.
    if (!text || IsBlank(*text)) return false;
    JsonParseResult parsed = Json::Parse(*text);
    if (!parsed || !parsed.value.IsObject()) {
        Debug::LogError("mission record is not readable, missions start again at set 0");
        IOUtils::KeepDamagedAside(IOUtils::MISSIONS);
        return false;
    }
    return FromJson(parsed.value);
}

void MissionController::Save() const { IOUtils::SaveMissions(ToJson()); }

std::string MissionController::ToJson() const {
    std::string json = std::string("{\"") + CURRENT_MISSION_SET + "\":\"" +
                       std::to_string(currentMissionSet) + "\",\"" + ARE_MISSIONS_ENABLED + "\":\"" +
                       (areMissionsEnabled ? "true" : "false") + "\",\"" + SKIPPED_MISSIONS + "\":\"" +
                       std::to_string(skippedMissions) + "\",\"" + MISSIONS + "\":[";
    for (std::size_t j = 0; j < currentMissions.size(); ++j) {
        if (j > 0) json += ',';
        json += currentMissions[j].ToJson();
    }
    json += "]}";
    return json;
}

bool MissionController::FromJson(const JsonValue& node) {
    if (!node.IsObject()) return false;
    // Only a stored "false" switches missions off; a record without the member keeps them on.
    if (node.Get(ARE_MISSIONS_ENABLED).AsBool() == false) {
        Debug::Log("missions not enable, so reset them, also reset the tracking engine!");
        TrackingEngine::te().Reset();
        return false;
    }
    areMissionsEnabled = true;
    currentMissionSet = StoredInt::Clamp(node.Get(CURRENT_MISSION_SET).AsInt().value_or(0), 0,
                                         MAX_STORED_COUNT, "mission set");
    skippedMissions =
        StoredInt::Clamp(node.Get(SKIPPED_MISSIONS).AsInt().value_or(0), 0, MAX_STORED_COUNT, "skip count");
    const std::vector<JsonValue>& stored = node.Get(MISSIONS).Items();
    for (std::size_t j = 0; j < currentMissions.size(); ++j) {
        // A mission the record lacks, or one of a kind this version does not know, comes from the
        // catalogue again.
        std::optional<Mission> mission;
        if (j < stored.size() && stored[j].IsObject()) {
            try {
                mission.emplace(stored[j]);
            } catch (const ArgumentError& e) {
                Debug::LogError(std::string("stored mission dropped: ") + e.what());
            }
        }
        currentMissions[j] =
            mission
                ? *mission
                : missionFactory.CreateMission(static_cast<int>(j) + MISSIONS_PER_SET * currentMissionSet);
    }
    return true;
}

void MissionController::generateMissionSet(int i) {
    for (int j = 0; j < MISSIONS_PER_SET; ++j)
        currentMissions[static_cast<std::size_t>(j)] = missionFactory.CreateMission(j + MISSIONS_PER_SET * i);
}

void MissionController::Reset() {
    currentMissionSet = 0;
    skippedMissions = 0;
    areMissionsEnabled = true;
    generateMissionSet(0);
}
