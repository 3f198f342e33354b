/*
 * Keeps the list of beaten ids in memory and mirrors it in storage. The constructor loads it
 * through IOUtils and ReadText, and AddMasteredChallenge writes the whole list back through ToText
 * at each addition. A list that cannot be read is logged and replaced by an empty one, with no
 * error returned to the caller.
 */
#include "social/ChallengeManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "storage/IOUtils.h"

ChallengeManager::ChallengeManager() { LoadMasteredChallenges(); }

void ChallengeManager::LoadMasteredChallenges() {
    // Cleared first, so that each early return below leaves an empty list and not the ids of an
    // earlier load.
    mastered.clear();
    const std::optional<std::string> text = IOUtils::LoadCompletedChallenges();
    // No text at all means nothing to load and is not logged; an empty text, handled next, is the
    // sign of a damaged file.
    if (!text) return;
    if (text->empty()) {
        // The storage layer has moved the damaged file aside already.
        Debug::LogError("The beaten challenges (file1) do not read; the list starts empty");
        return;
    }
    std::string error;
    std::optional<std::vector<std::string>> ids = ReadText(*text, &error);
    if (!ids) {
        Debug::LogError("The beaten challenges (file1) are not a list (" + error +
                        "); the list starts empty");
        IOUtils::KeepDamagedAside(IOUtils::COMPLETED_CH);
        return;
    }
    mastered = std::move(*ids);
}

std::optional<std::vector<std::string>> ChallengeManager::ReadText(std::string_view text,
                                                                   std::string* error) {
    const JsonParseResult parsed = Json::Parse(text);
    if (!parsed || !parsed.value.IsArray()) {
        if (error) *error = parsed ? std::string("another value") : parsed.error;
        return std::nullopt;
    }
    std::vector<std::string> ids;
    // Nested arrays and objects are skipped without failing the list, so one odd item does not
    // cost the other ids.
    for (const JsonValue& item : parsed.value.Items())
        if (item.IsScalar()) ids.push_back(item.Text());
    return ids;
}

std::string ChallengeManager::ToText() const {
    std::string text = "[";
    // Ids go in as they are, without quotes: 12 and 7 give [12,7].
    for (std::size_t i = 0; i < mastered.size(); ++i) {
        if (i > 0) text += ',';
        text += mastered[i];
    }
    return text + "]";
}

void ChallengeManager::SaveMasterChallenges() const { IOUtils::SaveCompletedChallenges(ToText()); }

void ChallengeManager::AddMasteredChallenge(const std::string& id) {
    mastered.push_back(id);
    SaveMasterChallenges();
}

bool ChallengeManager::IsChallengeAlreadyMastered(const std::string& id) const {
    return std::find(mastered.begin(), mastered.end(), id) != mastered.end();
}

void ChallengeManager::PrintSavedChallenges() const {
    Debug::Log("MASTERED CHALLENGES BEGIN");
    for (const std::string& id : mastered) Debug::Log(id);
    Debug::Log("MASTERED CHALLENGES END");
}
