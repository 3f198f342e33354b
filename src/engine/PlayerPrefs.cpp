#include "engine/PlayerPrefs.h"

#include <charconv>
#include <map>
#include <variant>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace fs = std::filesystem;

// The file is {"version":1,"entries":[[type,key,value],...]} with type "s", "i" or "f". Entries are arrays,
// not object members, because the reader drops members whose value is the empty text.
namespace {

using Entry = std::variant<std::string, int, float>;

struct Store {
    fs::path folder;
    std::map<std::string, Entry, std::less<>> entries;
};

Store& Prefs() {
    static Store store;
    return store;
}

template <typename T>
const T* Lookup(std::string_view key) {
    const auto& entries = Prefs().entries;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Entry value) {
    auto& entries = Prefs().entries;
    auto it = entries.find(key);
    if (it == entries.end())
        entries.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

std::string FloatText(float value) {
    char buffer[32];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest text that reads back exactly
    return std::string(buffer, result.ptr);
}

// Accepts what FloatText writes, "inf" and "nan" included.
bool ParseFloat(const std::string& text, float& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ReadEntry(const JsonValue& item, std::map<std::string, Entry, std::less<>>& entries) {
    if (!item.IsArray() || item.Size() != 3) return false;
    const JsonValue& type = item.Items()[0];
    const JsonValue& key = item.Items()[1];
    const JsonValue& value = item.Items()[2];
    if (!type.IsScalar() || !key.IsScalar() || !value.IsScalar()) return false;
    if (type.Text() == "s") {
        entries[key.Text()] = value.Text();
    } else if (type.Text() == "i") {
        std::optional<int> number = value.AsInt();
        if (!number) return false;
        entries[key.Text()] = *number;
    } else if (type.Text() == "f") {
        float number = 0;
        if (!ParseFloat(value.Text(), number)) return false;
        entries[key.Text()] = number;
    } else {
        return false;
    }
    return true;
}

void Load(const fs::path& path) {
    std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) {
        if (Files::Exists(path))
            Debug::LogError("PlayerPrefs: cannot read " + path.string() + ", starting with empty settings");
        else
            Debug::Log("PlayerPrefs: no settings file at " + path.string() +
                       ", starting with empty settings");
        return;
    }
    JsonParseResult parsed = Json::Parse(*text);
    const JsonValue& list = parsed.value["entries"];
    if (!parsed.ok || !list.IsArray()) {
        Debug::LogError("PlayerPrefs: corrupt settings file " + path.string() + " (" +
                        (parsed.ok ? std::string("no entries") : parsed.error) +
                        "), starting with empty settings");
        return;
    }
    auto& entries = Prefs().entries;
    int skipped = 0;
    for (const JsonValue& item : list.Items())
        if (!ReadEntry(item, entries)) ++skipped;
    if (skipped > 0)
        Debug::LogError("PlayerPrefs: skipped " + std::to_string(skipped) + " unreadable entries in " +
                        path.string());
}

std::string Serialise() {
    std::string out = "{\"version\":1,\"entries\":[";
    bool first = true;
    for (const auto& [key, value] : Prefs().entries) {
        out += first ? "\n" : ",\n";
        first = false;
        if (const std::string* s = std::get_if<std::string>(&value)) {
            out += "[\"s\",\"" + JsonEscape(key) + "\",\"" + JsonEscape(*s) + "\"]";
        } else if (const int* i = std::get_if<int>(&value)) {
            out += "[\"i\",\"" + JsonEscape(key) + "\"," + std::to_string(*i) + "]";
        } else {
            out += "[\"f\",\"" + JsonEscape(key) + "\",\"" + FloatText(std::get<float>(value)) + "\"]";
        }
    }
    out += "\n]}\n";
    return out;
}

}  // namespace

void PlayerPrefs::Open(const fs::path& folder) {
    Reset();
    Prefs().folder = folder;
    Load(FilePath());
}

bool PlayerPrefs::Save() {
    if (Prefs().folder.empty()) return true;
    return Files::WriteAllText(FilePath(), Serialise());
}

void PlayerPrefs::Reset() {
    Prefs().folder.clear();
    Prefs().entries.clear();
}

fs::path PlayerPrefs::FilePath() {
    const fs::path& folder = Prefs().folder;
    return folder.empty() ? fs::path() : folder / FILE_NAME;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Lookup<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Lookup<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Lookup<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Prefs().entries.find(key) != Prefs().entries.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& entries = Prefs().entries;
    auto it = entries.find(key);
    if (it != entries.end()) entries.erase(it);
}

void PlayerPrefs::DeleteAll() { Prefs().entries.clear(); }

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Prefs().entries) keys.push_back(entry.first);
    return keys;
}
