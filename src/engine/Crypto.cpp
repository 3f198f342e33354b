#include "engine/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace {

std::string TakeOpenSslError(std::string_view what) {
    std::string text(what);
    unsigned long code = ERR_get_error();
    if (code != 0) {
        std::array<char, 256> buffer{};
        ERR_error_string_n(code, buffer.data(), buffer.size());
        text += ": ";
        text += buffer.data();
    }
    ERR_clear_error();
    return text;
}

// DES is only in OpenSSL's legacy provider. Loading that into the global context would change what every
// other OpenSSL user in the process sees, so the primitives here use a context of their own.
class LibraryContext {
  public:
    LibraryContext() {
        ctx = OSSL_LIB_CTX_new();
        if (ctx == nullptr) {
            loadError = TakeOpenSslError("cannot create an OpenSSL library context");
            return;
        }
        defaultProvider = OSSL_PROVIDER_load(ctx, "default");
        if (defaultProvider == nullptr)
            loadError = TakeOpenSslError("cannot load the OpenSSL default provider");
        legacyProvider = OSSL_PROVIDER_load(ctx, "legacy");
        if (legacyProvider == nullptr)
            legacyError = TakeOpenSslError("cannot load the OpenSSL legacy provider");
        if (legacyProvider != nullptr) desCbc = EVP_CIPHER_fetch(ctx, "DES-CBC", nullptr);
        if (legacyProvider != nullptr && desCbc == nullptr)
            legacyError = TakeOpenSslError("DES-CBC unavailable");
    }
    ~LibraryContext() {
        EVP_CIPHER_free(desCbc);
        if (legacyProvider != nullptr) OSSL_PROVIDER_unload(legacyProvider);
        if (defaultProvider != nullptr) OSSL_PROVIDER_unload(defaultProvider);
        OSSL_LIB_CTX_free(ctx);
    }
    LibraryContext(const LibraryContext&) = delete;
    LibraryContext& operator=(const LibraryContext&) = delete;

    OSSL_LIB_CTX* ctx = nullptr;
    OSSL_PROVIDER* defaultProvider = nullptr;
    OSSL_PROVIDER* legacyProvider = nullptr;
    EVP_CIPHER* desCbc = nullptr;
    std::string loadError;
    std::string legacyError;
};

LibraryContext& Library() {
    static LibraryContext library;
    return library;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct KdfFree {
    void operator()(EVP_KDF* k) const { EVP_KDF_free(k); }
};
struct KdfCtxFree {
    void operator()(EVP_KDF_CTX* k) const { EVP_KDF_CTX_free(k); }
};
struct MdFree {
    void operator()(EVP_MD* m) const { EVP_MD_free(m); }
};

CryptoResult DesCbc(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
    const char* name = encrypt ? "DesCbcEncrypt" : "DesCbcDecrypt";
    if (key.size() != Crypto::DES_KEY_SIZE)
        return CryptoResult::Failure(std::string(name) + ": key must be 8 bytes");
    if (iv.size() != Crypto::DES_BLOCK_SIZE)
        return CryptoResult::Failure(std::string(name) + ": iv must be 8 bytes");
    if (!encrypt && (input.empty() || input.size() % Crypto::DES_BLOCK_SIZE != 0))
        return CryptoResult::Failure("DesCbcDecrypt: cipher text is not a whole number of blocks");
    LibraryContext& lib = Library();
    if (lib.desCbc == nullptr) {
        const std::string& why = lib.legacyError.empty() ? lib.loadError : lib.legacyError;
        return CryptoResult::Failure(std::string(name) + ": " + why);
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> cctx(EVP_CIPHER_CTX_new());
    if (!cctx) return CryptoResult::Failure(TakeOpenSslError(name));
    if (EVP_CipherInit_ex2(cctx.get(), lib.desCbc, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return CryptoResult::Failure(TakeOpenSslError(name));

    Bytes out(input.size() + Crypto::DES_BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(cctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return CryptoResult::Failure(TakeOpenSslError(name));
    int last = 0;
    if (EVP_CipherFinal_ex(cctx.get(), out.data() + written, &last) != 1) {
        if (encrypt) return CryptoResult::Failure(TakeOpenSslError(name));
        ERR_clear_error();
        return CryptoResult::Failure("DesCbcDecrypt: bad padding");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return CryptoResult::Success(std::move(out));
}

constexpr std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

void Crypto::Prepare() {
    LibraryContext& lib = Library();
    if (lib.ctx == nullptr) return;
    std::uint8_t unused = 0;
    if (RAND_bytes_ex(lib.ctx, &unused, 1, 0) != 1) ERR_clear_error();  // RandomBytes reports it when used
    // A fetch fills the context's method cache, so the derivations' own fetches are quick.
    EVP_KDF_free(EVP_KDF_fetch(lib.ctx, "PBKDF2", nullptr));
    EVP_MD_free(EVP_MD_fetch(lib.ctx, "SHA1", nullptr));
    ERR_clear_error();
}

CryptoResult Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    if (count == 0) return CryptoResult::Success(std::move(out));
    LibraryContext& lib = Library();
    if (lib.ctx == nullptr) return CryptoResult::Failure("RandomBytes: " + lib.loadError);
    if (RAND_bytes_ex(lib.ctx, out.data(), count, 0) != 1)
        return CryptoResult::Failure(TakeOpenSslError("RandomBytes"));
    return CryptoResult::Success(std::move(out));
}

CryptoResult Crypto::DesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    return DesCbc(true, key, iv, plain);
}

CryptoResult Crypto::DesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    return DesCbc(false, key, iv, cipher);
}

CryptoResult Crypto::Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations,
                                    std::size_t length) {
    if (iterations < 1) return CryptoResult::Failure("Pbkdf2HmacSha1: iterations must be at least 1");
    if (length < 1) return CryptoResult::Failure("Pbkdf2HmacSha1: length must be at least 1");
    LibraryContext& lib = Library();
    if (lib.ctx == nullptr || lib.defaultProvider == nullptr)
        return CryptoResult::Failure("Pbkdf2HmacSha1: " + lib.loadError);
    std::unique_ptr<EVP_KDF, KdfFree> kdf(EVP_KDF_fetch(lib.ctx, "PBKDF2", nullptr));
    if (!kdf) return CryptoResult::Failure(TakeOpenSslError("Pbkdf2HmacSha1"));
    std::unique_ptr<EVP_KDF_CTX, KdfCtxFree> kctx(EVP_KDF_CTX_new(kdf.get()));
    if (!kctx) return CryptoResult::Failure(TakeOpenSslError("Pbkdf2HmacSha1"));

    // OpenSSL wants non-null buffers even for empty inputs.
    std::uint8_t none = 0;
    unsigned int iter = static_cast<unsigned int>(iterations);
    int noLowerBoundChecks = 1;  // RFC 2898 allows the short salts and low counts stored data was made with
    char digest[] = "SHA1";
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(
            OSSL_KDF_PARAM_PASSWORD, password.empty() ? &none : const_cast<std::uint8_t*>(password.data()),
            password.size()),
        OSSL_PARAM_construct_octet_string(
            OSSL_KDF_PARAM_SALT, salt.empty() ? &none : const_cast<std::uint8_t*>(salt.data()), salt.size()),
        OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iter),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &noLowerBoundChecks),
        OSSL_PARAM_construct_end(),
    };
    Bytes out(length);
    if (EVP_KDF_derive(kctx.get(), out.data(), out.size(), params) != 1)
        return CryptoResult::Failure(TakeOpenSslError("Pbkdf2HmacSha1"));
    return CryptoResult::Success(std::move(out));
}

CryptoResult Crypto::Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                                    std::size_t length) {
    return Pbkdf2HmacSha1(ToBytes(password), salt, iterations, length);
}

CryptoResult Crypto::Md5(const Bytes& data) {
    LibraryContext& lib = Library();
    if (lib.ctx == nullptr || lib.defaultProvider == nullptr)
        return CryptoResult::Failure("Md5: " + lib.loadError);
    std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(lib.ctx, "MD5", nullptr));
    if (!md) return CryptoResult::Failure(TakeOpenSslError("Md5"));
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md.get(), nullptr) != 1)
        return CryptoResult::Failure(TakeOpenSslError("Md5"));
    out.resize(size);
    return CryptoResult::Success(std::move(out));
}

CryptoResult Crypto::Md5(std::string_view text) { return Md5(ToBytes(text)); }

std::string Crypto::ToHex(const Bytes& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 0x0F]);
    }
    return out;
}

std::string Crypto::Base64Encode(const Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(BASE64_ALPHABET[(n >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(n >> 12) & 63]);
        out.push_back(BASE64_ALPHABET[(n >> 6) & 63]);
        out.push_back(BASE64_ALPHABET[n & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        out.push_back(BASE64_ALPHABET[(n >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(n >> 12) & 63]);
        out.push_back(rest == 2 ? BASE64_ALPHABET[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

CryptoResult Crypto::Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsAsciiSpace(c)) compact.push_back(c);
    if (compact.size() % 4 != 0) return CryptoResult::Failure("Base64Decode: length is not a multiple of 4");

    Bytes out;
    out.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        bool lastQuad = i + 4 == compact.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = compact[i + j];
            int digit = Base64Digit(c);
            if (c == '=' && lastQuad && j >= 2) {
                ++padding;
                digit = 0;
            } else if (digit < 0 || padding > 0) {
                return CryptoResult::Failure(std::string("Base64Decode: invalid character '") + c + "'");
            }
            n = (n << 6) | static_cast<std::uint32_t>(digit);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return CryptoResult::Success(std::move(out));
}

Bytes Crypto::ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Crypto::ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
