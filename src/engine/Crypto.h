#pragma once
// Cryptographic primitives for the encrypted storage: DES-CBC, PBKDF2-HMAC-SHA1, MD5, random bytes, hex and
// Base64. They go through a private OpenSSL library context so the global one is left alone, except the key
// derivation (engine/Pbkdf2Sha1) and, on Linux, random bytes (the kernel's getrandom).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The outcome of a fallible primitive: the bytes, or an error text when ok is false.
struct CryptoResult {
    bool ok = false;
    Bytes bytes;
    std::string error;

    explicit operator bool() const { return ok; }
    static CryptoResult Success(Bytes b) { return {true, std::move(b), {}}; }
    static CryptoResult Failure(std::string e) { return {false, {}, std::move(e)}; }
};

class Crypto {
  public:
    static constexpr std::size_t DES_KEY_SIZE = 8;
    static constexpr std::size_t DES_BLOCK_SIZE = 8;

    // Sets up the private OpenSSL context now (its providers and the DES cipher), which otherwise the first
    // primitive that needs it does. A start calls it on a worker
    // thread while it builds everything else; calling it again, or from several threads, is harmless.
    static void Prepare();

    static CryptoResult RandomBytes(std::size_t count);

    // DES in CBC mode with PKCS#7 padding; key and iv must be 8 bytes each. Decryption fails on a body that
    // is not a whole number of blocks or whose padding is wrong (usually a wrong key).
    static CryptoResult DesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
    static CryptoResult DesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

    // PBKDF2 with HMAC-SHA1 (RFC 2898); iterations and length must be at least 1.
    static CryptoResult Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations,
                                       std::size_t length);
    static CryptoResult Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                                       std::size_t length);

    static CryptoResult Md5(const Bytes& data);
    static CryptoResult Md5(std::string_view text);

    static std::string ToHex(const Bytes& bytes);  // lowercase, two digits per byte

    // Standard alphabet with "=" padding and no line breaks. Decoding skips ASCII whitespace and rejects
    // anything else outside the alphabet, a length that is not a multiple of 4 and misplaced padding.
    static std::string Base64Encode(const Bytes& bytes);
    static CryptoResult Base64Decode(std::string_view text);

    static Bytes ToBytes(std::string_view text);
    static std::string ToText(const Bytes& bytes);

    // The same primitives for the save path, which runs inside a frame: they write into the caller's buffers,
    // and DES keeps its OpenSSL context from one call to the next (one per thread), so a save takes no new
    // memory once its buffers have their size. Each gives false with the reason in error (left alone
    // otherwise) where its allocating form above fails; MD5 never fails, the key derivation only for
    // iterations below 1.
    using DesKey = std::array<std::uint8_t, DES_KEY_SIZE>;
    using DesBlock = std::array<std::uint8_t, DES_BLOCK_SIZE>;
    using Md5Digest = std::array<std::uint8_t, 16>;
    static bool RandomBlock(DesBlock& out, std::string& error);
    static bool Pbkdf2HmacSha1(std::string_view password, const DesBlock& salt, int iterations, DesKey& out,
                               std::string& error);
    // Appends the encryption to out, after what it holds.
    static bool DesCbcEncryptAppend(const DesKey& key, const DesBlock& iv, std::string_view plain, Bytes& out,
                                    std::string& error);
    static bool Md5(std::string_view text, Md5Digest& out, std::string& error);
    static void Base64EncodeAppend(const Bytes& bytes, std::string& out);
};
