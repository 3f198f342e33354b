/*
 * Turns text into self-contained cipher texts and back. Encryption draws a fresh IV, derives the
 * key with that IV as salt and joins IV and cipher blocks before Base64; decryption takes the same
 * steps in reverse, so the password is all it needs besides the text. Encryption throws on
 * failure, while decryption logs a failed step and returns false.
 */
#include "storage/DESEncryption.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Crypto.h"
#include "engine/Debug.h"
#include "storage/ArgumentError.h"
#include "storage/Utf8.h"

namespace {

// The key of a cipher text: PBKDF2 of the password over its IV.
CryptoResult DeriveKey(std::string_view password, const Bytes& iv) {
    // The iv must hold at least one block, since copy_n reads that many bytes without a check;
    // TryDecrypt tests the length first.
    Crypto::DesBlock salt;
    std::copy_n(iv.begin(), salt.size(), salt.begin());
    Crypto::DesKey key;
    std::string error;
    if (!Crypto::Pbkdf2HmacSha1(password, salt, DESEncryption::Iterations, key, error))
        return CryptoResult::Failure(std::move(error));
    return CryptoResult::Success(Bytes(key.begin(), key.end()));
}

}  // namespace

std::string DESEncryption::Encrypt(std::optional<std::string_view> plainText,
                                   std::optional<std::string_view> password) {
    if (!plainText) throw ArgumentError("Value cannot be null.", "plainText");
    if (!password) throw ArgumentError("Value cannot be null or empty.", "password");
    std::string out;
    EncryptInto(*plainText, *password, out);
    return out;
}

void DESEncryption::EncryptInto(std::string_view plainText, std::string_view password, std::string& out) {
    if (password.empty()) throw ArgumentError("Value cannot be null or empty.", "password");
    // The IV and the cipher text one after the other, as Base64 takes them; kept from save to save.
    thread_local Bytes whole;
    Crypto::DesBlock iv;
    Crypto::DesKey key;
    std::string error;
    // The order matters: the IV must be drawn before the key, because it is also the salt.
    if (!Crypto::RandomBlock(iv, error) || !Crypto::Pbkdf2HmacSha1(password, iv, Iterations, key, error))
        throw std::runtime_error("Encrypt: " + error);
    // assign drops what the previous call on this thread left, and the cipher blocks are then
    // appended behind the IV. A 5-byte text pads to 8 bytes, so whole holds 16 bytes and the
    // Base64 text 24 characters.
    whole.assign(iv.begin(), iv.end());
    if (!Crypto::DesCbcEncryptAppend(key, iv, plainText, whole, error))
        throw std::runtime_error("Encrypt: " + error);
    // Cleared only now, so a throw above leaves the caller's old content in place.
    out.clear();
    Crypto::Base64EncodeAppend(whole, out);
}

bool DESEncryption::TryDecrypt(std::optional<std::string_view> cipherText,
                               std::optional<std::string_view> password, std::string& plainText) {
    // Cleared before cipherText is read, so cipherText must not be a view into plainText.
    plainText.clear();
    if (!cipherText || cipherText->empty() || !password || password->empty()) return false;

    CryptoResult data = Crypto::Base64Decode(*cipherText);
    if (!data) {
        Debug::LogError("TryDecrypt: " + data.error);
        return false;
    }
    if (data.bytes.size() < Crypto::DES_BLOCK_SIZE) {
        Debug::LogError("TryDecrypt: the cipher text is shorter than its initialisation vector");
        return false;
    }
    Bytes iv(data.bytes.begin(), data.bytes.begin() + Crypto::DES_BLOCK_SIZE);
    Bytes body(data.bytes.begin() + Crypto::DES_BLOCK_SIZE, data.bytes.end());
    CryptoResult key = DeriveKey(*password, iv);
    if (!key) {
        Debug::LogError("TryDecrypt: " + key.error);
        return false;
    }
    CryptoResult plain = Crypto::DesCbcDecrypt(key.bytes, iv, body);
    if (!plain) {
        Debug::LogError("TryDecrypt: " + plain.error);
        return false;
    }
    plainText = Utf8::Sanitize(Crypto::ToText(plain.bytes));
    return true;
}
