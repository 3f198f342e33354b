#pragma once
// The one cipher routine of the encrypted storage. A cipher text is Base64 of an 8-byte random IV followed by
// the DES-CBC/PKCS#7 encryption of the UTF-8 plain text; the key is the first 8 bytes of
// PBKDF2-HMAC-SHA1(password, salt = IV, 1000 iterations). The same text encrypts differently every time.
#include <optional>
#include <string>
#include <string_view>

class DESEncryption {
  public:
    static constexpr int Iterations = 1000;

    // Throws ArgumentError naming "plainText" when it is missing and "password" when that is missing or
    // empty; std::runtime_error when the platform's cipher is unavailable.
    static std::string Encrypt(std::optional<std::string_view> plainText,
                               std::optional<std::string_view> password);
    // The same into out (its old content replaced, its room kept): a save that encrypts into a buffer it
    // keeps takes no new memory once the buffer has the size. Throws as Encrypt does.
    static void EncryptInto(std::string_view plainText, std::string_view password, std::string& out);

    // False with plainText = "" for a missing or empty argument and for anything that does not decrypt
    // (not Base64, too short, wrong padding as with another password); the reason goes to the error log,
    // the password never does. Bytes that are not valid UTF-8 come out as U+FFFD.
    static bool TryDecrypt(std::optional<std::string_view> cipherText,
                           std::optional<std::string_view> password, std::string& plainText);
};
