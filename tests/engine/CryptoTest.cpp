/*
 * Checks key derivation, DES-CBC, MD5, Base64 and random bytes against published vectors and
 * against OpenSSL called directly. Crypto offers two kinds of call: one returns a CryptoResult
 * with its own bytes, the other fills or extends the caller's buffers and reports through an error
 * string. The first kind is held to the known vectors, and the second is then compared with the
 * first on the same inputs. Both report failure by value, so the tests look at the outcome before
 * they compare bytes.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Crypto.h"

namespace {

// Takes two digits at a time. An odd last digit is dropped, which the loop condition ensures, and
// a pair such as "zz" makes std::stoi throw, so use it for well-formed literals.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// DES takes a key of 8 bytes and, in CBC mode, an IV of one 8-byte block.
const Bytes DES_KEY = FromHex("0123456789abcdef");
const Bytes DES_IV = FromHex("1234567890abcdef");
// Exactly three blocks long, so the padding needs a fourth block of its own and the cipher text
// has 32 bytes.
const std::string DES_PLAIN = "Now is the time for all ";
// openssl enc -des-cbc -provider legacy -provider default -K 0123456789abcdef -iv 1234567890abcdef
// (the first 24 bytes are the same with -nopad; the last block is the padding block of eight 0x08).
const std::string DES_CIPHER_HEX = "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277";

}  // namespace

TEST(CryptoPbkdf2, MatchesRfc6070Vectors) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        std::string expectedHex;
    };
    // SHA-1 yields 20 bytes at a time, so the 25-byte case takes one full digest and five bytes of
    // a second. The last case gives its string lengths explicitly, because a string made from the
    // bare literal would end at the zero byte.
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        CryptoResult r = Crypto::Pbkdf2HmacSha1(c.password, Crypto::ToBytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Crypto::ToHex(r.bytes), c.expectedHex) << c.password << " / " << c.iterations;
    }
}

TEST(CryptoPbkdf2, RejectsZeroIterationsAndLength) {
    // Zero rounds or zero bytes must be refused, not answered with an empty key marked as a
    // success.
    EXPECT_FALSE(Crypto::Pbkdf2HmacSha1("p", Crypto::ToBytes("salt"), 0, 8).ok);
    EXPECT_FALSE(Crypto::Pbkdf2HmacSha1("p", Crypto::ToBytes("salt"), 1, 0).ok);
}

TEST(CryptoPbkdf2, AcceptsEmptyPassword) {
    // HMAC accepts a key of no bytes, so an empty password has to derive a key like any other.
    CryptoResult r = Crypto::Pbkdf2HmacSha1("", Crypto::ToBytes("saltsalt"), 1000, 8);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes.size(), 8u);
}

TEST(CryptoDes, EncryptsClassicVectorWithPaddingBlock) {
    CryptoResult r = Crypto::DesCbcEncrypt(DES_KEY, DES_IV, Crypto::ToBytes(DES_PLAIN));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Crypto::ToHex(r.bytes), DES_CIPHER_HEX);
}

TEST(CryptoDes, DecryptsClassicVector) {
    CryptoResult r = Crypto::DesCbcDecrypt(DES_KEY, DES_IV, FromHex(DES_CIPHER_HEX));
    ASSERT_TRUE(r.ok) << r.error;
    // The eight padding bytes are gone: just the 24 bytes of text come back.
    EXPECT_EQ(Crypto::ToText(r.bytes), DES_PLAIN);
}

TEST(CryptoDes, RoundTripsEveryLengthAroundTheBlockSize) {
    // From 0 to 17 the lengths cover the empty text and both sides of one and of two blocks.
    for (std::size_t n = 0; n <= 17; ++n) {
        Bytes plain(n, static_cast<std::uint8_t>(0xA0 + n));
        CryptoResult enc = Crypto::DesCbcEncrypt(DES_KEY, DES_IV, plain);
        ASSERT_TRUE(enc.ok) << enc.error;
        // Padding adds 1 to 8 bytes and is never left out: 7 bytes become 8, 8 become 16, and 0
        // become 8.
        EXPECT_EQ(enc.bytes.size(), (n / 8 + 1) * 8) << n;
        CryptoResult dec = Crypto::DesCbcDecrypt(DES_KEY, DES_IV, enc.bytes);
        ASSERT_TRUE(dec.ok) << dec.error;
        EXPECT_EQ(dec.bytes, plain) << n;
    }
}

TEST(CryptoDes, ReportsErrorsInsteadOfFailingHard) {
    const Bytes cipher = FromHex(DES_CIPHER_HEX);
    // 29 of the 32 bytes, which is not a whole number of blocks.
    Bytes truncated(cipher.begin(), cipher.end() - 3);
    Bytes badLastBlock = cipher;
    badLastBlock.back() ^= 0x5A;  // the CBC chain makes the final plain block (the padding) garbage
    struct Case {
        const char* name;
        Bytes key;
        Bytes iv;
        Bytes input;
    };
    // A garbled last block can pass as padding by chance, since a final byte of 0x01 is enough.
    // "bad padding" and "wrong key" fail dependably because the inputs are fixed; after changing a
    // key, IV or text, check that they still do.
    const std::vector<Case> cases = {
        {"short key", FromHex("01234567"), DES_IV, cipher},
        {"long key", FromHex("0123456789abcdef00"), DES_IV, cipher},
        {"short iv", DES_KEY, FromHex("1234"), cipher},
        {"empty body", DES_KEY, DES_IV, {}},
        {"partial block", DES_KEY, DES_IV, truncated},
        {"bad padding", DES_KEY, DES_IV, badLastBlock},
        {"wrong key", FromHex("fedcba9876543210"), DES_IV, cipher},
    };
    for (const Case& c : cases) {
        CryptoResult r = Crypto::DesCbcDecrypt(c.key, c.iv, c.input);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        // A failed call hands back no bytes, so partly decrypted data cannot be taken for a
        // result.
        EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
    // Encryption checks its sizes too: first a key of two bytes, then an empty IV.
    EXPECT_FALSE(Crypto::DesCbcEncrypt(FromHex("0123"), DES_IV, cipher).ok);
    EXPECT_FALSE(Crypto::DesCbcEncrypt(DES_KEY, {}, cipher).ok);
}

TEST(CryptoMd5, MatchesKnownDigests) {
    // The empty text is valid input and has a digest of its own.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& [text, hex] : cases) {
        CryptoResult r = Crypto::Md5(text);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Crypto::ToHex(r.bytes), hex) << text;
    }
}

TEST(CryptoBase64, EncodesAndDecodesRfc4648Vectors) {
    // Lengths 0 to 6 meet each remainder of three at least twice: one byte left over ends in "==",
    // two end in "=", and none needs no padding.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes(plain)), encoded);
        CryptoResult r = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(r.ok) << encoded << ": " << r.error;
        EXPECT_EQ(Crypto::ToText(r.bytes), plain);
    }
}

TEST(CryptoBase64, UsesTheStandardAlphabetForHighBytes) {
    // Chosen by their six-bit groups: FB FF BF splits into 62, 63, 62, 63, which are "+/+/", and
    // 00 10 83 into 0, 1, 2, 3, which are "ABCD".
    const Bytes bytes = {0xFB, 0xFF, 0xBF, 0x00, 0x10, 0x83};
    EXPECT_EQ(Crypto::Base64Encode(bytes), "+/+/ABCD");
    EXPECT_EQ(Crypto::Base64Decode("+/+/ABCD").bytes, bytes);
}

TEST(CryptoBase64, SkipsWhitespace) {
    // Whitespace may stand before, between and after the groups, and must not count towards their
    // length of four.
    CryptoResult r = Crypto::Base64Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Crypto::ToText(r.bytes), "foobar");
}

TEST(CryptoBase64, RejectsMalformedText) {
    // These break different rules: a length that is not a multiple of four, characters outside the
    // alphabet (with "-" and "_" from the URL variant), and "=" at the front, in the middle or
    // before more text. "Z===" fails because one character carries six bits, less than a byte.
    const std::vector<std::string> cases = {
        "Zg", "Zg=", "Zm9vY", "Zm9v!mFy", "Zm-v", "Zm_v", "=Zm9", "Zg==Zg==", "Z===", "Zm=v", "é===",
    };
    for (const std::string& text : cases) {
        CryptoResult r = Crypto::Base64Decode(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

TEST(CryptoRandom, GivesTheAskedNumberOfBytesAndVaries) {
    CryptoResult a = Crypto::RandomBytes(16);
    CryptoResult b = Crypto::RandomBytes(16);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.bytes.size(), 16u);
    // Two equal draws of 128 random bits are too unlikely to make this test fail by chance.
    EXPECT_NE(a.bytes, b.bytes);
    // Asking for no bytes is a success here, unlike a derived key of length zero.
    EXPECT_TRUE(Crypto::RandomBytes(0).ok);
}

// The save path's forms write into the caller's buffers and keep their OpenSSL objects from call to call;
// over a run of different keys, IVs, texts and passwords (and on a second thread, which keeps its own
// objects) they give exactly what the allocating forms give.
TEST(CryptoBufferForms, GiveWhatTheAllocatingFormsGive) {
    // The ASSERT macros return from the function they stand in, so this lambda has to return void,
    // and a failure ends just the current run of it.
    auto compare = [] {
        const std::vector<std::string> texts = {
            "", "a", "1234567", "12345678", std::string(300, 'q'), "Grüße ✓", std::string(17, '\0')};
        // Around the HMAC's block of 64 bytes: a longer key is hashed first.
        const std::vector<std::string> passwords = {"",
                                                    "p",
                                                    "a 20-character text.",
                                                    std::string(64, 'k'),
                                                    std::string(65, 'm'),
                                                    std::string(100, 'w')};
        // Both buffers live across the whole loop, so each append meets a buffer that earlier
        // rounds have already grown.
        Bytes out = {0xAA, 0xBB};  // appended to: what it holds stays in front
        std::string base64 = "x";
        // Seven texts and six passwords share no common factor, so the 42 rounds pair each text
        // with each password exactly once.
        for (std::size_t i = 0; i < texts.size() * passwords.size(); ++i) {
            const std::string& text = texts[i % texts.size()];
            const std::string& password = passwords[i % passwords.size()];
            Crypto::DesBlock iv;
            std::string error;
            ASSERT_TRUE(Crypto::RandomBlock(iv, error)) << error;
            const Bytes ivBytes(iv.begin(), iv.end());

            // The count changes after each pass over the six passwords: rounds 0 to 5 use 1000,
            // rounds 6 to 11 use 1, and so on.
            const int iterations = std::vector<int>{1000, 1, 2, 4096}[i / passwords.size() % 4];
            Crypto::DesKey key;
            ASSERT_TRUE(Crypto::Pbkdf2HmacSha1(password, iv, iterations, key, error)) << error;
            // Eight bytes, to match the size of a DES key.
            const CryptoResult freshKey = Crypto::Pbkdf2HmacSha1(password, ivBytes, iterations, 8);
            ASSERT_TRUE(freshKey.ok) << freshKey.error;
            EXPECT_EQ(Bytes(key.begin(), key.end()), freshKey.bytes) << i;

            // Cuts back to the two marker bytes; without this the previous round's cipher text
            // would stay in front of the new one and the comparison from offset 2 would fail.
            out.resize(2);
            ASSERT_TRUE(Crypto::DesCbcEncryptAppend(key, iv, text, out, error)) << error;
            // The same key and IV as the appending form: the IV is random in each round, so the
            // outputs can be compared only if both calls share it.
            const CryptoResult body = Crypto::DesCbcEncrypt(freshKey.bytes, ivBytes, Crypto::ToBytes(text));
            ASSERT_TRUE(body.ok) << body.error;
            EXPECT_EQ(Bytes(out.begin() + 2, out.end()), body.bytes) << i;
            EXPECT_EQ(out[0], 0xAA);

            Crypto::Md5Digest digest;
            ASSERT_TRUE(Crypto::Md5(text, digest, error)) << error;
            EXPECT_EQ(Bytes(digest.begin(), digest.end()), Crypto::Md5(text).bytes) << i;

            base64.resize(1);
            Crypto::Base64EncodeAppend(body.bytes, base64);
            EXPECT_EQ(base64, "x" + Crypto::Base64Encode(body.bytes)) << i;
        }
    };
    compare();
    // Starts after the first run has ended, so this shows that a new thread can set up its own
    // objects, not how two threads behave at once.
    std::thread other(compare);
    other.join();
    Crypto::DesKey key;
    std::string error;
    // The buffer form refuses zero rounds as well, and says why through the error string.
    EXPECT_FALSE(Crypto::Pbkdf2HmacSha1("p", Crypto::DesBlock{}, 0, key, error));
    EXPECT_FALSE(error.empty());
}

// The derivation is computed by our own SHA-1 and HMAC: it must give OpenSSL's bytes for keys and salts on
// both sides of a block (64 bytes; longer keys are hashed first), one and many rounds, and output lengths
// that end inside a digest or take several.
TEST(CryptoPbkdf2, GivesOpenSslsBytesAcrossBlockEdgesRoundsAndLengths) {
    auto openssl = [](const Bytes& password, const Bytes& salt, int iterations, std::size_t length) {
        Bytes out(length);
        // An empty vector's data() may be null, so empty inputs point at this byte instead, with a
        // length of 0.
        std::uint8_t none = 0;
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(
                      reinterpret_cast<const char*>(password.empty() ? &none : password.data()),
                      static_cast<int>(password.size()), salt.empty() ? &none : salt.data(),
                      static_cast<int>(salt.size()), iterations, static_cast<int>(length), out.data()),
                  1);
        return out;
    };
    // Stepping by 37, an odd number, gives no repeated byte within 256, so a misplaced or skipped
    // byte changes the result. The different seeds keep password and salt apart.
    auto filled = [](std::size_t n, std::uint8_t seed) {
        Bytes b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 37);
        return b;
    };
    int compared = 0;
    // PBKDF2 adds a four-byte block number to the salt, and SHA-1 needs nine bytes for its own
    // padding. A salt of 51 therefore just fills a block (51 + 4 + 9 = 64), and 52 spills into
    // another. Among the output lengths, 20 is one whole digest, 21 starts a second, and 45 needs
    // three.
    for (std::size_t passwordSize : {0, 1, 20, 63, 64, 65, 200})
        for (std::size_t saltSize : {0, 8, 51, 52, 55, 56, 64, 119, 120})
            for (int iterations : {1, 2, 1000})
                for (std::size_t length : {1, 8, 20, 21, 45}) {
                    const Bytes password = filled(passwordSize, 3), salt = filled(saltSize, 11);
                    CryptoResult ours = Crypto::Pbkdf2HmacSha1(password, salt, iterations, length);
                    ASSERT_TRUE(ours.ok);
                    EXPECT_EQ(Crypto::ToHex(ours.bytes),
                              Crypto::ToHex(openssl(password, salt, iterations, length)))
                        << passwordSize << "/" << saltSize << "/" << iterations << "/" << length;
                    ++compared;
                }
    // All 945 combinations must have run; adding a value to one of the lists means changing its
    // factor here.
    EXPECT_EQ(compared, 7 * 9 * 3 * 5);
}
