#pragma once
// The encrypted layer over the settings store: a logical key is stored under its MD5 digest (32 uppercase
// hex digits) and its value as a cipher text (DESEncryption) made with the settings password. Reads fall
// back to a plain entry under the logical key itself, as an unencrypted earlier version wrote it; writes
// never remove that plain entry.
#include <string>
#include <string_view>

class SecurePrefs {
  public:
    static void SetString(std::string_view key, std::string_view value);
    // The decrypted value when the hashed key exists ("" when it does not decrypt); otherwise the plain text
    // under the logical key, or "".
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // Numbers are stored as decimal text (floats in the shortest form that reads back exactly, with a point
    // whatever the locale); bools as "true" or "false".
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);

    // An empty or unreadable text falls back to the store's own plain number under the logical key, then to
    // defaultValue.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    // True exactly when the text is "true"; defaultValue when it is empty.
    static bool GetBool(std::string_view key, bool defaultValue);

    static bool HasKey(std::string_view key);  // whether the hashed key exists
    static std::string GenerateMD5(std::string_view text);
    // Flushes the settings store; false (logged) when that failed.
    static bool Save();
};
