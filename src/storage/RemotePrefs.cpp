/*
 * Hands each typed call straight to PlayerPrefs under the caller's own key, neither hashed nor
 * encrypted as in SecurePrefs.
 */
#include "storage/RemotePrefs.h"

#include "engine/PlayerPrefs.h"

void RemotePrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}

std::string RemotePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

void RemotePrefs::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

int RemotePrefs::GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

void RemotePrefs::SetFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }

float RemotePrefs::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void RemotePrefs::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetString(key, value ? "true" : "false");
}

bool RemotePrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default goes in as text too, so a missing key comes back through the same comparison.
    // Any stored text other than exactly "true", such as "True" or "1", gives false even when
    // defaultValue is true.
    return PlayerPrefs::GetString(key, defaultValue ? "true" : "false") == "true";
}

bool RemotePrefs::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

void RemotePrefs::Save() { PlayerPrefs::Save(); }
