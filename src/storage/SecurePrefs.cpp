#include "storage/SecurePrefs.h"

#include <array>
#include <stdexcept>

#include "engine/Crypto.h"
#include "engine/PlayerPrefs.h"
#include "storage/DESEncryption.h"
#include "storage/NumberText.h"
#include "storage/StoragePasswords.h"

namespace {

// The uppercase hex digits of the key's MD5 digest, written into a fixed buffer.
std::string_view HashedKey(std::string_view key, std::array<char, 32>& out) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    Crypto::Md5Digest digest;
    std::string error;
    if (!Crypto::Md5(key, digest, error)) throw std::runtime_error(error);
    for (std::size_t i = 0; i < digest.size(); ++i) {
        out[2 * i] = DIGITS[digest[i] >> 4];
        out[2 * i + 1] = DIGITS[digest[i] & 0x0F];
    }
    return {out.data(), out.size()};
}

}  // namespace

// A save inside a frame (a daily letter's record) encrypts into a buffer kept from one call to the next and
// replaces the stored text in place, so it takes no new memory once the buffer has its size.
void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    thread_local std::string cipher;
    std::array<char, 32> hashed;
    DESEncryption::EncryptInto(value, StoragePasswords::Settings(), cipher);
    PlayerPrefs::SetString(HashedKey(key, hashed), cipher);
}

std::string SecurePrefs::GetString(std::string_view key) {
    std::array<char, 32> buffer;
    const std::string_view hashed = HashedKey(key, buffer);
    if (!PlayerPrefs::HasKey(hashed)) return PlayerPrefs::GetString(key, "");
    std::string plain;
    DESEncryption::TryDecrypt(PlayerPrefs::GetString(hashed, ""), StoragePasswords::Settings(), plain);
    return plain;
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return HasKey(key) ? GetString(key) : std::string(defaultValue);
}

void SecurePrefs::SetInt(std::string_view key, int value) { SetString(key, NumberText::FromInt(value)); }

void SecurePrefs::SetFloat(std::string_view key, float value) {
    SetString(key, NumberText::FromFloat(value));
}

void SecurePrefs::SetBool(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

// A text that is not a number (a string stored under a number's key) counts as missing instead of failing.
int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    std::string text = GetString(key);
    if (!text.empty())
        if (std::optional<int> value = NumberText::ToInt(text)) return *value;
    return PlayerPrefs::GetInt(key, defaultValue);
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    std::string text = GetString(key);
    if (!text.empty())
        if (std::optional<float> value = NumberText::ToFloat(text)) return *value;
    return PlayerPrefs::GetFloat(key, defaultValue);
}

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    std::string text = GetString(key);
    return text.empty() ? defaultValue : text == "true";
}

bool SecurePrefs::HasKey(std::string_view key) {
    std::array<char, 32> buffer;
    return PlayerPrefs::HasKey(HashedKey(key, buffer));
}

std::string SecurePrefs::GenerateMD5(std::string_view text) {
    std::array<char, 32> buffer;
    return std::string(HashedKey(text, buffer));
}

bool SecurePrefs::Save() { return PlayerPrefs::Save(); }
