/*
 * Provides random bytes, DES-CBC, PBKDF2, MD5, hex and Base64 in two styles: functions returning a
 * CryptoResult with fresh buffers, and functions that write into the caller's buffer and return
 * false with a reason in error. DES and the CryptoResult form of MD5 go through one OpenSSL
 * context, built at first use by Library and shared by the process. Key derivation, text
 * conversion and the buffer form of MD5 do without it, and random bytes need it only as a
 * fallback. The appending encryption also keeps a cipher context per thread.
 */
#include "engine/Crypto.h"

// The save path's MD5 uses the block functions, which OpenSSL 3 marks deprecated in favour of EVP: through
// EVP each digest takes a context from the heap; the block functions hash into a state on the stack.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/md5.h>
#include <openssl/params.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <memory>

#if defined(__linux__)
#include <sys/random.h>
#endif

#include "engine/Pbkdf2Sha1.h"

namespace {

std::string TakeOpenSslError(std::string_view what) {
    std::string text(what);
    // Takes the oldest queued error, usually the cause, and the clear below drops the rest so that
    // they are not blamed on a later, unrelated failure.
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
    // Failures are recorded, not thrown: each user checks the pointer it needs and reports the
    // stored text.
    LibraryContext() {
        ctx = OSSL_LIB_CTX_new();
        if (ctx == nullptr) {
            loadError = TakeOpenSslError("cannot create an OpenSSL library context");
            return;
        }
        defaultProvider = OSSL_PROVIDER_load(ctx, "default");
        if (defaultProvider == nullptr)
            loadError = TakeOpenSslError("cannot load the OpenSSL default provider");
        // Tried even when the default provider failed, and with its own error text, so that a
        // missing legacy provider disables DES alone.
        legacyProvider = OSSL_PROVIDER_load(ctx, "legacy");
        if (legacyProvider == nullptr)
            legacyError = TakeOpenSslError("cannot load the OpenSSL legacy provider");
        // Fetched once and kept, which saves a lookup by name at each encryption.
        if (legacyProvider != nullptr) desCbc = EVP_CIPHER_fetch(ctx, "DES-CBC", nullptr);
        if (legacyProvider != nullptr && desCbc == nullptr)
            legacyError = TakeOpenSslError("DES-CBC unavailable");
    }
    // Undoes the constructor from the end: the cipher comes from a provider, and the providers
    // live in the context. The free functions accept null, the unload calls are guarded.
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

// A local static is built once even if several threads arrive together; the others wait until it
// is complete.
LibraryContext& Library() {
    static LibraryContext library;
    return library;
}

// Lets a unique_ptr release the context on every return path.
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

// Both directions of the CryptoResult form, with OpenSSL's default padding and a new cipher
// context for each call.
CryptoResult DesCbc(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
    const char* name = encrypt ? "DesCbcEncrypt" : "DesCbcDecrypt";
    // OpenSSL takes key and iv as bare pointers without a length, so wrong sizes must be stopped
    // here.
    if (key.size() != Crypto::DES_KEY_SIZE)
        return CryptoResult::Failure(std::string(name) + ": key must be 8 bytes");
    if (iv.size() != Crypto::DES_BLOCK_SIZE)
        return CryptoResult::Failure(std::string(name) + ": iv must be 8 bytes");
    // Padding makes even an empty text one full block, so valid cipher text is never empty. Plain
    // text may have any length.
    if (!encrypt && (input.empty() || input.size() % Crypto::DES_BLOCK_SIZE != 0))
        return CryptoResult::Failure("DesCbcDecrypt: cipher text is not a whole number of blocks");
    LibraryContext& lib = Library();
    if (lib.desCbc == nullptr) {
        // legacyError is empty when the context itself could not be made, because the constructor
        // returned before trying the legacy provider; loadError then has the reason.
        const std::string& why = lib.legacyError.empty() ? lib.loadError : lib.legacyError;
        return CryptoResult::Failure(std::string(name) + ": " + why);
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> cctx(EVP_CIPHER_CTX_new());
    if (!cctx) return CryptoResult::Failure(TakeOpenSslError(name));
    if (EVP_CipherInit_ex2(cctx.get(), lib.desCbc, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return CryptoResult::Failure(TakeOpenSslError(name));

    // Padding adds 1 to 8 bytes: 5 bytes become 8, and 8 become 16. One extra block is therefore
    // enough.
    Bytes out(input.size() + Crypto::DES_BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(cctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return CryptoResult::Failure(TakeOpenSslError(name));
    int last = 0;
    // Writes the last block behind what the update produced. When decrypting, this is where the
    // padding is checked.
    if (EVP_CipherFinal_ex(cctx.get(), out.data() + written, &last) != 1) {
        if (encrypt) return CryptoResult::Failure(TakeOpenSslError(name));
        // A wrong key or damaged text usually shows up here, but can by chance leave valid
        // padding, so success does not prove that the key was right.
        ERR_clear_error();
        return CryptoResult::Failure("DesCbcDecrypt: bad padding");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return CryptoResult::Success(std::move(out));
}

constexpr std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the 6-bit value of a character: 'a' is 26, '0' is 52. '=' also yields -1, so the decoder
// has to treat padding itself.
int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Spelled out so that the result does not depend on the locale, as isspace does.
bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Fills out from the kernel's generator, which also seeds OpenSSL's: random bytes need not wait for the
// library context (providers loaded on a thread at start). False when it cannot; OpenSSL's generator is then
// the fallback.
bool KernelRandom(std::uint8_t* out, std::size_t count) {
#if defined(__linux__)
    std::size_t filled = 0;
    while (filled < count) {
        // The call may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // carries on from filled; other errors end it.
        const ssize_t got = getrandom(out + filled, count - filled, 0);
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (got < 0 && errno != EINTR)
            break;
    }
    return filled == count;
#else
    (void)out;
    (void)count;
    return false;
#endif
}

// Random bytes from the kernel, else from OpenSSL's generator; false with the reason in error.
bool FillRandom(std::uint8_t* out, std::size_t count, std::string& error) {
    if (KernelRandom(out, count)) return true;
    // Starts again from the first byte, so whatever the kernel delivered before failing is
    // overwritten.
    LibraryContext& lib = Library();
    if (lib.ctx == nullptr) {
        error = "RandomBytes: " + lib.loadError;
        return false;
    }
    if (RAND_bytes_ex(lib.ctx, out, count, 0) != 1) {
        error = TakeOpenSslError("RandomBytes");
        return false;
    }
    return true;
}

}  // namespace

// Builds the shared context ahead of time so that the first cipher or digest does not have to
// wait. Errors are not reported here; they surface in the calls that need the missing piece.
void Crypto::Prepare() { Library(); }

CryptoResult Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    // Nothing to fill, so an empty result succeeds without asking a generator.
    if (count == 0) return CryptoResult::Success(std::move(out));
    std::string error;
    if (!FillRandom(out.data(), count, error)) return CryptoResult::Failure(std::move(error));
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
    // Computed here rather than by OpenSSL's KDF, whose general HMAC costs about three times as much per
    // round; the same bytes (RFC 2898), and no need to wait for the library context.
    Bytes out(length);
    // The wanted length is passed as the size of out.
    Pbkdf2Sha1::Derive(password, salt, iterations, out);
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
    // Fetched from the private context, which is why the default provider must have loaded.
    std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(lib.ctx, "MD5", nullptr));
    if (!md) return CryptoResult::Failure(TakeOpenSslError("Md5"));
    // Room for the largest digest OpenSSL has; the size it reports, 16 for MD5, then trims the
    // buffer.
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
        // High half first, so the byte 10 becomes "0a" and leading zeros are kept.
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 0x0F]);
    }
    return out;
}

std::string Crypto::Base64Encode(const Bytes& bytes) {
    std::string out;
    Base64EncodeAppend(bytes, out);
    return out;
}

// White space is dropped before the length is checked, so wrapped text decodes; empty text
// succeeds with no bytes.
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
            // '=' is accepted only as the third or fourth character of the last group. Once one is
            // seen, anything but another '=' fails in the branch below, so "ab=c" is rejected.
            if (c == '=' && lastQuad && j >= 2) {
                ++padding;
                digit = 0;
            } else if (digit < 0 || padding > 0) {
                return CryptoResult::Failure(std::string("Base64Decode: invalid character '") + c + "'");
            }
            n = (n << 6) | static_cast<std::uint32_t>(digit);
        }
        // The casts keep the low 8 bits, and each '=' drops one byte. "TQ==" holds 19 and 16, so n
        // >> 16 is 77 and the result is the single byte 'M'.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return CryptoResult::Success(std::move(out));
}

// Copies the bytes as they are, with no change of encoding; ToText is the reverse.
Bytes Crypto::ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Crypto::ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The buffer-writing forms.

namespace {

// The OpenSSL objects the buffer-writing forms keep between calls, one set per thread, since an OpenSSL
// context must not be used by two threads at once. Each is made at its first use.
struct KeptObjects {
    // Owned here and freed when the thread ends.
    EVP_CIPHER_CTX* cipher = nullptr;
    bool cipherSet = false;  // DES-CBC is set: a later init only changes the key and the iv

    KeptObjects() = default;
    // A copy would free the same cipher context twice.
    KeptObjects(const KeptObjects&) = delete;
    KeptObjects& operator=(const KeptObjects&) = delete;
    ~KeptObjects() { EVP_CIPHER_CTX_free(cipher); }
};

KeptObjects& Kept() {
    thread_local KeptObjects kept;
    return kept;
}

// Returns false so that a caller can record the error and leave in one statement.
bool Fail(std::string& error, std::string_view what) {
    error = TakeOpenSslError(what);
    return false;
}

}  // namespace

bool Crypto::RandomBlock(DesBlock& out, std::string& error) {
    return FillRandom(out.data(), out.size(), error);
}

bool Crypto::Pbkdf2HmacSha1(std::string_view password, const DesBlock& salt, int iterations, DesKey& out,
                            std::string& error) {
    if (iterations < 1) {
        error = "Pbkdf2HmacSha1: iterations must be at least 1";
        return false;
    }
    // The password is viewed in place, without a copy, and the key length follows from the size of
    // out.
    Pbkdf2Sha1::Derive({reinterpret_cast<const std::uint8_t*>(password.data()), password.size()}, salt,
                       iterations, out);
    return true;
}

// Appends the padded cipher text to out; on failure after growing it, out gets its old length
// back, so earlier content survives either way.
bool Crypto::DesCbcEncryptAppend(const DesKey& key, const DesBlock& iv, std::string_view plain, Bytes& out,
                                 std::string& error) {
    LibraryContext& lib = Library();
    if (lib.desCbc == nullptr) {
        error = "DesCbcEncrypt: " + (lib.legacyError.empty() ? lib.loadError : lib.legacyError);
        return false;
    }
    KeptObjects& kept = Kept();
    if (kept.cipher == nullptr) {
        kept.cipher = EVP_CIPHER_CTX_new();
        if (kept.cipher == nullptr) return Fail(error, "DesCbcEncrypt");
    }
    // A null cipher keeps the algorithm already set in the context and changes only key and iv.
    // After a failure cipherSet is false, so the next call passes DES-CBC again.
    if (EVP_CipherInit_ex2(kept.cipher, kept.cipherSet ? nullptr : lib.desCbc, key.data(), iv.data(), 1,
                           nullptr) != 1) {
        kept.cipherSet = false;
        return Fail(error, "DesCbcEncrypt");
    }
    kept.cipherSet = true;
    const std::size_t start = out.size();
    // Grown to the largest possible size and trimmed below: with 3 bytes present and 5 to encrypt,
    // it goes to 16 and then back to 3 + 8 = 11.
    out.resize(start + plain.size() + DES_BLOCK_SIZE);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(kept.cipher, out.data() + start, &written,
                         reinterpret_cast<const std::uint8_t*>(plain.data()),
                         static_cast<int>(plain.size())) != 1 ||
        EVP_CipherFinal_ex(kept.cipher, out.data() + start + written, &last) != 1) {
        out.resize(start);
        kept.cipherSet = false;  // the next call starts the context over
        return Fail(error, "DesCbcEncrypt");
    }
    out.resize(start + static_cast<std::size_t>(written + last));
    return true;
}

// Works on the stack without the shared context and always returns true; the error parameter is
// unnamed because it is never set.
bool Crypto::Md5(std::string_view text, Md5Digest& out, std::string&) {
    // MD5_Final writes its full digest through a bare pointer, so the array must have exactly that
    // size.
    static_assert(std::tuple_size_v<Md5Digest> == MD5_DIGEST_LENGTH);
    MD5_CTX ctx;  // the block functions: the EVP form takes a digest context from the heap at each call
    MD5_Init(&ctx);
    MD5_Update(&ctx, text.data(), text.size());
    MD5_Final(out.data(), &ctx);
    return true;
}

void Crypto::Base64EncodeAppend(const Bytes& bytes, std::string& out) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, read off as four 6-bit digits from the top: "Man" becomes
        // "TWFu".
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(BASE64_ALPHABET[(n >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(n >> 12) & 63]);
        out.push_back(BASE64_ALPHABET[(n >> 6) & 63]);
        out.push_back(BASE64_ALPHABET[n & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. One byte left gives two digits and "==", two give
        // three digits and "=", so "M" becomes "TQ==".
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        out.push_back(BASE64_ALPHABET[(n >> 18) & 63]);
        out.push_back(BASE64_ALPHABET[(n >> 12) & 63]);
        out.push_back(rest == 2 ? BASE64_ALPHABET[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
}
