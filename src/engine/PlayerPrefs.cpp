#include "engine/PlayerPrefs.h"

#include <charconv>
#include <map>
#include <variant>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/SingleInstance.h"

namespace fs = std::filesystem;

// The file is {"version":1,"entries":[[type,key,value],...]} with type "s", "i" or "f". Entries are arrays,
// not object members, because the reader drops members whose value is the empty text.
namespace {

using Entry = std::variant<std::string, int, float>;

struct Store {
    fs::path folder;
    fs::path file;  // folder / FILE_NAME, or empty
    std::map<std::string, Entry, std::less<>> entries;
    PlayerPrefs::LoadReport load;
    bool damagedOnDisk = false;  // the damaged file is still where the next save would write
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

// Accepts the float texts the writer writes, "inf" and "nan" included.
bool ParseFloat(const std::string& text, float& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The writer stores each key once, so a key seen again is damage (an altered character turned one key into
// another): the first one read stays.
bool ReadEntry(const JsonValue& item, std::map<std::string, Entry, std::less<>>& entries) {
    if (!item.IsArray() || item.Size() != 3) return false;
    const JsonValue& type = item.Items()[0];
    const JsonValue& key = item.Items()[1];
    const JsonValue& value = item.Items()[2];
    if (!type.IsScalar() || !key.IsScalar() || !value.IsScalar()) return false;
    if (entries.find(key.Text()) != entries.end()) return false;
    if (type.Text() == "s") {
        entries.emplace(key.Text(), value.Text());
    } else if (type.Text() == "i") {
        std::optional<int> number = value.AsInt();
        if (!number) return false;
        entries.emplace(key.Text(), *number);
    } else if (type.Text() == "f") {
        float number = 0;
        if (!ParseFloat(value.Text(), number)) return false;
        entries.emplace(key.Text(), number);
    } else {
        return false;
    }
    return true;
}

// A line that is not one whole entry (its line break was altered, so it holds two, or it has a stray
// character) is searched for entries: each "[\"" starts a try that ends at one of the next few "]". Short
// lines and few tries only, so that a store full of garbage is still read quickly.
constexpr std::size_t SEARCHED_LINE_BYTES = 1024;
constexpr int STARTS_PER_LINE = 8;
constexpr int ENDS_PER_START = 4;

int SearchLine(std::string_view line, std::map<std::string, Entry, std::less<>>& entries) {
    int found = 0;
    if (line.size() > SEARCHED_LINE_BYTES) return 0;
    std::size_t start = line.find("[\"");
    for (int starts = 0; start != std::string_view::npos && starts < STARTS_PER_LINE; ++starts) {
        std::size_t next = start + 1;
        std::size_t end = line.find(']', start);
        for (int ends = 0; end != std::string_view::npos && ends < ENDS_PER_START; ++ends) {
            JsonParseResult parsed = Json::Parse(line.substr(start, end - start + 1));
            if (parsed.ok && ReadEntry(parsed.value, entries)) {
                ++found;
                next = end + 1;
                break;
            }
            end = line.find(']', end + 1);
        }
        start = line.find("[\"", next);
    }
    return found;
}

// The writer puts one entry on each line, so a file cut short or altered in one place still gives every
// other line's entry.
void SalvageLines(const std::string& text, PlayerPrefs::LoadReport& report) {
    auto& entries = Prefs().entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == ',' || line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line == "]}" || line == "{\"version\":1,\"entries\":[") continue;
        JsonParseResult parsed = Json::Parse(line);
        if (parsed.ok && ReadEntry(parsed.value, entries)) {
            ++report.recovered;
        } else if (int found = SearchLine(line, entries); found > 0) {
            report.recovered += found;
        } else {
            ++report.dropped;
        }
    }
}

// Reads a store's text into memory; false when it is damaged (report.problem says why, and it holds every
// entry that still reads).
bool ReadText(const std::string& text, PlayerPrefs::LoadReport& report) {
    JsonParseResult parsed = Json::Parse(text);
    const JsonValue& list = parsed.value["entries"];
    if (parsed.ok && list.IsArray()) {
        for (const JsonValue& item : list.Items()) {
            if (ReadEntry(item, Prefs().entries))
                ++report.recovered;
            else
                ++report.dropped;
        }
        if (report.dropped == 0) return true;
        report.problem = std::to_string(report.dropped) + " unreadable entries";
    } else {
        report.problem = parsed.ok ? std::string("no entries") : parsed.error;
        Prefs().entries.clear();
        report.recovered = report.dropped = 0;
        SalvageLines(text, report);
    }
    return false;
}

void Load(const fs::path& path) {
    PlayerPrefs::LoadReport& report = Prefs().load;
    Files::ReadFailure failure = Files::ReadFailure::None;
    std::optional<std::string> text = Files::ReadAllText(path, PlayerPrefs::MAX_FILE_BYTES, &failure);
    if (failure == Files::ReadFailure::Missing) {
        Debug::Log("PlayerPrefs: no settings file at " + path.string() + ", starting with empty settings");
        return;
    }
    if (text) {
        if (ReadText(*text, report)) return;
    } else {
        report.problem = failure == Files::ReadFailure::TooLarge
                             ? "larger than " + std::to_string(PlayerPrefs::MAX_FILE_BYTES) + " bytes"
                             : std::string("cannot be read");
    }
    report.damaged = true;
    Prefs().damagedOnDisk = true;
    Debug::LogError("PlayerPrefs: damaged settings file " + path.string() + " (" + report.problem +
                    "): recovered " + std::to_string(report.recovered) + " entries, dropped " +
                    std::to_string(report.dropped) + "; the next save keeps the damaged file aside");
}

// Appends the store's text: one entry a line, in key order.
void AppendText(std::string& out) {
    out += "{\"version\":1,\"entries\":[";
    bool first = true;
    char number[32];
    for (const auto& [key, value] : Prefs().entries) {
        out += first ? "\n" : ",\n";
        first = false;
        if (const std::string* s = std::get_if<std::string>(&value)) {
            out += "[\"s\",\"";
            JsonEscapeAppend(out, key);
            out += "\",\"";
            JsonEscapeAppend(out, *s);
            out += "\"]";
        } else if (const int* i = std::get_if<int>(&value)) {
            out += "[\"i\",\"";
            JsonEscapeAppend(out, key);
            out += "\",";
            out.append(number, std::to_chars(number, number + sizeof number, *i).ptr);
            out += ']';
        } else {
            out += "[\"f\",\"";
            JsonEscapeAppend(out, key);
            out += "\",\"";
            // The shortest text that reads back exactly.
            out.append(number, std::to_chars(number, number + sizeof number, std::get<float>(value)).ptr);
            out += "\"]";
        }
    }
    out += "\n]}\n";
}

}  // namespace

void PlayerPrefs::Open(const fs::path& folder) {
    Reset();
    Prefs().folder = folder;
    Prefs().file = folder.empty() ? fs::path() : folder / FILE_NAME;
    Load(FilePath());
}

void PlayerPrefs::OpenText(std::string_view text) {
    Reset();
    Prefs().load.damaged = !ReadText(std::string(text), Prefs().load);
}

const PlayerPrefs::LoadReport& PlayerPrefs::LastLoad() { return Prefs().load; }

bool PlayerPrefs::Save() {
    Store& store = Prefs();
    if (store.folder.empty()) return true;
    if (store.damagedOnDisk) {
        if (Files::Exists(FilePath())) {
            std::optional<fs::path> aside = Files::KeepDamagedAside(FilePath());
            if (!aside) {
                Debug::LogError("PlayerPrefs: not saving over the damaged " + FilePath().string() +
                                ", which could not be kept aside");
                return false;
            }
            store.load.keptAside = *aside;
            Debug::Log("PlayerPrefs: the damaged settings file is kept as " + aside->string());
        }
        store.damagedOnDisk = false;
    }
    // The text goes into a buffer kept from one save to the next: a save point inside a run (a crash)
    // then takes no new memory for it. A store of a few kilobytes fits the first reserve.
    thread_local std::string text;
    if (text.capacity() < SAVE_BUFFER_BYTES) text.reserve(SAVE_BUFFER_BYTES);
    text.clear();
    AppendText(text);
    return Files::WriteAllText(store.file, text);
}

std::string PlayerPrefs::Text() {
    std::string text;
    AppendText(text);
    return text;
}

void PlayerPrefs::Reset() {
    Prefs().folder.clear();
    Prefs().file.clear();
    Prefs().entries.clear();
    Prefs().load = LoadReport{};
    Prefs().damagedOnDisk = false;
}

fs::path PlayerPrefs::FilePath() { return Prefs().file; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Lookup<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

// A text replacing a text keeps the old one's room, so saving a value of about the same size again (the
// save points inside a run) takes no new memory.
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto& entries = Prefs().entries;
    auto it = entries.find(key);
    if (it != entries.end())
        if (std::string* text = std::get_if<std::string>(&it->second)) {
            text->assign(value);
            return;
        }
    Put(key, std::string(value));
}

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

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&PlayerPrefs::Reset);
}  // namespace
