#include "progression/UpgradesManager.h"

#include <algorithm>

#include "engine/Json.h"
#include "storage/SecurePrefs.h"

UpgradesManager* UpgradesManager::um = nullptr;

namespace {

// The duration tables have MAX_LEVEL + 1 entries: a stored or set level outside them (an edited or damaged
// record) would read past their end, so it is held to the nearest valid level.
int ValidLevel(int level) { return std::clamp(level, 0, UpgradesManager::MAX_LEVEL); }

int LevelOf(const JsonValue& record, std::string_view key) {
    return ValidLevel(record.Get(key).AsInt().value_or(0));
}

void AppendMember(std::string& out, std::string_view key, int level) {
    out += '"';
    out += key;
    out += "\":\"";
    out += std::to_string(level);
    out += "\",";
}

}  // namespace

void UpgradesManager::Awake() {
    um = this;
    Load();
}

void UpgradesManager::OnDestroy() {
    if (um == this) um = nullptr;
}

void UpgradesManager::SetShieldLevel(int level) {
    shieldLevel = ValidLevel(level);
    Save();
}

void UpgradesManager::SetWingsLevel(int level) {
    wingsLevel = ValidLevel(level);
    Save();
}

void UpgradesManager::SetSnailLevel(int level) {
    snailLevel = ValidLevel(level);
    Save();
}

void UpgradesManager::SetHasteLevel(int level) {
    hasteLevel = ValidLevel(level);
    Save();
}

void UpgradesManager::SetScoreLevel(int level) {
    scoreLevel = ValidLevel(level);
    Save();
}

bool UpgradesManager::AreThereAnyUpgradesMade() const {
    return shieldLevel > 0 || wingsLevel > 0 || snailLevel > 0 || hasteLevel > 0 || scoreLevel > 0;
}

void UpgradesManager::Load() {
    std::string text = SecurePrefs::GetString(UPGRADES);
    if (!text.empty()) FromJson(text);
}

void UpgradesManager::Save() const { SecurePrefs::SetString(UPGRADES, ToJson()); }

std::string UpgradesManager::ToJson() const {
    std::string out = "{";
    AppendMember(out, SHIELD, shieldLevel);
    AppendMember(out, WINGS, wingsLevel);
    AppendMember(out, HASTE, hasteLevel);
    AppendMember(out, SNAIL, snailLevel);
    AppendMember(out, SCORE, scoreLevel);
    out += "}";
    return out;
}

void UpgradesManager::FromJson(std::string_view json) {
    JsonParseResult parsed = Json::Parse(json);
    // A record that does not parse counts as no record: every level 0, overwritten at the next save.
    const JsonValue& record = parsed.ok ? parsed.value : JsonValue();
    shieldLevel = LevelOf(record, SHIELD);
    wingsLevel = LevelOf(record, WINGS);
    snailLevel = LevelOf(record, SNAIL);
    hasteLevel = LevelOf(record, HASTE);
    scoreLevel = LevelOf(record, SCORE);
}
