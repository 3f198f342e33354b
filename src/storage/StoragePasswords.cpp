/*
 * Works out the two passwords at the first use and keeps them in one function-local state. Every
 * access except Reset() goes through Ready(), which takes the build's macro or the fixed rule for
 * each password and then lets the file named by the environment override them. LoadFile() passes
 * the file through ReadFile() and Parse() before Apply(), so a file that is rejected changes
 * nothing. Reset() empties the state and the next access starts over.
 */
#include "storage/StoragePasswords.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/SingleInstance.h"

#ifndef HOLDLINE_SETTINGS_PASSWORD
#define HOLDLINE_SETTINGS_PASSWORD ""
#endif
#ifndef HOLDLINE_FILES_PASSWORD
#define HOLDLINE_FILES_PASSWORD ""
#endif

namespace {

// Printable ASCII only, so the UTF-16 text and its UTF-8 bytes have the same 20 characters.
std::string FromRule(int step, int offset) {
    std::array<char, StoragePasswords::LENGTH> chars{};
    // The remainder is 0 to 93, so the codes run from 33 ('!') to 126 ('~') and no blank or
    // control character can occur.
    for (int i = 0; i < StoragePasswords::LENGTH; ++i)
        chars[i] = static_cast<char>('!' + (i * step + offset) % 94);
    return std::string(chars.begin(), chars.end());
}

struct Current {
    bool ready = false;
    std::string settings;
    std::string files;
};

Current& State() {
    static Current current;
    return current;
}

Current& Ready() {
    Current& current = State();
    if (current.ready) return current;
    // Set before the file is loaded, because LoadFile() ends in Apply(), which calls Ready()
    // again; with the flag still false that would recurse without end.
    current.ready = true;
    std::string_view builtSettings = HOLDLINE_SETTINGS_PASSWORD;
    std::string_view builtFiles = HOLDLINE_FILES_PASSWORD;
    current.settings =
        builtSettings.empty() ? StoragePasswords::DefaultSettings() : std::string(builtSettings);
    current.files = builtFiles.empty() ? StoragePasswords::DefaultFiles() : std::string(builtFiles);
    if (const char* path = std::getenv("HOLDLINE_STORAGE_CONFIG"); path != nullptr && *path != '\0') {
        std::string error;
        // A file that fails is only logged, and the built passwords set above stay in force.
        if (!StoragePasswords::LoadFile(path, error)) Debug::LogError("storage passwords: " + error);
    }
    return current;
}

}  // namespace

std::optional<PasswordConfig> PasswordConfig::Parse(std::string_view text, std::string& error) {
    PasswordConfig config;
    std::optional<std::string> bare;
    int bareLines = 0;
    std::size_t start = 0;
    // The test admits start == size, so an empty text or one ending in a line break gives a last
    // empty line, which is skipped. The end then equals size and start moves past it, which ends
    // the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::size_t equals = line.find('=');
        // Only the text before the first "=" is compared, so "files=a=b" sets "a=b", while "x=y"
        // counts as a bare password with its "=" included. A repeated name keeps its last value.
        std::string_view name =
            equals == std::string_view::npos ? std::string_view{} : line.substr(0, equals);
        if (name == "settings" || name == "files") {
            std::string value(line.substr(equals + 1));
            if (value.empty()) {
                error = "empty " + std::string(name) + " password";
                return std::nullopt;
            }
            (name == "settings" ? config.settings : config.files) = std::move(value);
        } else {
            bare = std::string(line);
            ++bareLines;
        }
    }
    if (bare && (bareLines > 1 || config.settings || config.files)) {
        error = "a password file holds either one bare line or settings= and files= lines";
        return std::nullopt;
    }
    if (bare) config.settings = config.files = *bare;
    if (!config.settings && !config.files) {
        error = "no password in the file";
        return std::nullopt;
    }
    return config;
}

std::optional<PasswordConfig> PasswordConfig::ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<PasswordConfig> config = Parse(text.str(), error);
    if (!config) error = path + ": " + error;
    return config;
}

const std::string& StoragePasswords::Settings() { return Ready().settings; }

const std::string& StoragePasswords::Files() { return Ready().files; }

std::string StoragePasswords::DefaultSettings() { return FromRule(29, 17); }

std::string StoragePasswords::DefaultFiles() { return FromRule(41, 53); }

void StoragePasswords::Apply(const PasswordConfig& config) {
    // Ready() finishes the set-up first; otherwise a later first read would put the built values
    // over the ones applied here.
    Current& current = Ready();
    if (config.settings) current.settings = *config.settings;
    if (config.files) current.files = *config.files;
}

bool StoragePasswords::LoadFile(const std::string& path, std::string& error) {
    std::optional<PasswordConfig> config = PasswordConfig::ReadFile(path, error);
    if (!config) return false;
    Apply(*config);
    return true;
}

void StoragePasswords::Reset() { State() = Current{}; }

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&StoragePasswords::Reset);
}  // namespace
