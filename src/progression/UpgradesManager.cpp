#include "progression/UpgradesManager.h"

#include <algorithm>

#include "engine/Json.h"
#include "storage/SecurePrefs.h"

SingleInstance<UpgradesManager> UpgradesManager::um{"upgrades manager"};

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
    um.Set(this);
    Load();
}

void UpgradesManager::OnDestroy() { um.Clear(this); }

void UpgradesManager::SetLevel(PowerUpKind kind, int level) {
    levels[Index(kind)] = ValidLevel(level);
    Save();
}

bool UpgradesManager::AreThereAnyUpgradesMade() const {
    return std::any_of(levels.begin(), levels.end(), [](int level) { return level > 0; });
}

void UpgradesManager::Load() {
    std::string text = SecurePrefs::GetString(UPGRADES);
    if (!text.empty()) FromJson(text);
}

void UpgradesManager::Save() const { SecurePrefs::SetString(UPGRADES, ToJson()); }

std::string UpgradesManager::ToJson() const {
    // The table's order is the record's: SH, W, H, SN, SC.
    std::string out = "{";
    for (const PowerUp& p : PowerUps::All()) AppendMember(out, p.recordKey, Level(p.kind));
    out += "}";
    return out;
}

void UpgradesManager::FromJson(std::string_view json) {
    JsonParseResult parsed = Json::Parse(json);
    // A record that does not parse counts as no record: every level 0, overwritten at the next save.
    const JsonValue& record = parsed.ok ? parsed.value : JsonValue();
    for (const PowerUp& p : PowerUps::All()) levels[Index(p.kind)] = LevelOf(record, p.recordKey);
}
