/*
 * Pins down the encrypted text format and how it fails. A text is Base64 over an 8-byte IV
 * followed by the DES-CBC body, and the key is derived from the password with that IV as salt, so
 * decrypting needs nothing but the text and the password. Encrypt and EncryptInto throw on missing
 * arguments, whereas TryDecrypt returns false and empties its output. Some tests rebuild the
 * format from the Crypto primitives to compare against.
 */
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "engine/Crypto.h"
#include "storage/ArgumentError.h"
#include "storage/DESEncryption.h"

namespace {

constexpr const char* PASSWORD = "Holdline test password";

class DESEncryptionTest : public StorageTest {};

TEST_F(DESEncryptionTest, DecryptsAVectorMadeByAnotherImplementation) {
    // IV 00..07, key = PBKDF2-HMAC-SHA1 over the password with the IV as salt, body by the openssl tool.
    std::string plain;
    // A fixed text catches a change made to both directions at once, such as another iteration
    // count, which a round trip would not notice. Texts already stored depend on this staying
    // readable.
    ASSERT_TRUE(DESEncryption::TryDecrypt("AAZYSaCHQyz7QlcTcd829BBEGkyBm1yZDX3YQRczhfT=", PASSWORD, plain));
    EXPECT_EQ(plain, "Grüße, {\"CMS\":3}");
}

TEST_F(DESEncryptionTest, TextsSurviveTheRoundTrip) {
    // The lengths sit around the 8-byte block. Seven bytes fit one padded block, 16 bytes with the
    // IV; eight bytes need a further block just for padding, which makes 24.
    for (std::string text :
         {std::string("x"), std::string("1234567"), std::string("12345678"), std::string("Grüße aus Köln ✓"),
          std::string(5000, 'z'), std::string("{\"SH\":\"2\",\"W\":\"0\",}")}) {
        std::string cipher = DESEncryption::Encrypt(text, PASSWORD);
        std::string plain;
        ASSERT_TRUE(DESEncryption::TryDecrypt(cipher, PASSWORD, plain)) << text.substr(0, 20);
        EXPECT_EQ(plain, text);
        // IV plus whole blocks, the last one always padded.
        EXPECT_EQ(Crypto::Base64Decode(cipher).bytes.size(), 8 + (text.size() / 8 + 1) * 8);
    }
}

TEST_F(DESEncryptionTest, TwoEncryptionsOfOneTextDifferAndBothDecrypt) {
    std::string first = DESEncryption::Encrypt("same text", PASSWORD);
    std::string second = DESEncryption::Encrypt("same text", PASSWORD);
    // Each call uses a new IV, which changes the key as well as the body, so equal texts can't be
    // recognised by their cipher texts.
    EXPECT_NE(first, second);
    for (const std::string& cipher : {first, second}) {
        std::string plain;
        EXPECT_TRUE(DESEncryption::TryDecrypt(cipher, PASSWORD, plain));
        EXPECT_EQ(plain, "same text");
    }
}

TEST_F(DESEncryptionTest, TheEmptyTextIsOnePaddingBlockIn24Characters) {
    // 8 bytes of IV and 8 of padding make 16 bytes, which Base64 writes as six groups of four
    // characters. An empty text is therefore a valid input, unlike an empty cipher text.
    std::string cipher = DESEncryption::Encrypt("", PASSWORD);
    EXPECT_EQ(cipher.size(), 24u);
    std::string plain = "not cleared";
    EXPECT_TRUE(DESEncryption::TryDecrypt(cipher, PASSWORD, plain));
    EXPECT_EQ(plain, "");
}

TEST_F(DESEncryptionTest, MissingArgumentsAreArgumentErrorsNamingTheParameter) {
    struct Case {
        std::optional<std::string_view> plainText;
        std::optional<std::string_view> password;
        const char* param;
    };
    // The last case lacks both arguments and fixes the order of the checks: plainText is reported
    // first. An empty password counts as missing.
    for (const Case& c : {Case{std::nullopt, PASSWORD, "plainText"}, Case{"text", std::nullopt, "password"},
                          Case{"text", "", "password"}, Case{std::nullopt, std::nullopt, "plainText"}}) {
        try {
            DESEncryption::Encrypt(c.plainText, c.password);
            // Reached only if Encrypt did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.param;
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), c.param);
        }
    }
}

TEST_F(DESEncryptionTest, AnythingThatDoesNotDecryptGivesFalseAndTheEmptyText) {
    // A fixed IV, so that the wrong key and the changed block fail the padding check every time.
    const std::string good = "AAZYSaCHQyz7QlcTcd829BBEGkyBm1yZDX3YQRczhfT=";
    std::string tampered = good;
    // The 32 bytes make 44 characters, so this one is at index 38 and holds bits of bytes 28 and
    // 29. The last block spans bytes 24 to 31, so the change lands in the block with the padding.
    tampered[good.size() - 6] = 'A';
    const Bytes goodBytes = Crypto::Base64Decode(good).bytes;
    // The logged flag separates two kinds of failure: a missing or empty argument fails silently,
    // while a text that is present but can't be decrypted leaves a log entry.
    struct Case {
        const char* what;
        std::optional<std::string> cipher;
        std::optional<std::string> password;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"missing cipher text", std::nullopt, PASSWORD, false},
        {"empty cipher text", "", PASSWORD, false},
        {"missing password", good, std::nullopt, false},
        {"empty password", good, "", false},
        {"not Base64", "this is not base64!", PASSWORD, true},
        {"truncated Base64", good.substr(0, good.size() - 3), PASSWORD, true},
        {"shorter than the IV", Crypto::Base64Encode(Bytes{1, 2, 3}), PASSWORD, true},
        {"IV without a body", Crypto::Base64Encode(Bytes(8, 7)), PASSWORD, true},
        {"body not whole blocks", Crypto::Base64Encode(Bytes(8 + 12, 7)), PASSWORD, true},
        {"cut at a block", Crypto::Base64Encode(Bytes(goodBytes.begin(), goodBytes.begin() + 16)), PASSWORD,
         true},
        {"tampered last block", tampered, PASSWORD, true},
        {"another password", good, "another password", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty log, so that an entry from the previous one can't satisfy
        // the logged check.
        Debug::Reset();
        Debug::Capture();
        // Starts non-empty to prove that a failed call clears the output.
        std::string plain = "stale";
        bool ok = DESEncryption::TryDecrypt(c.cipher, c.password, plain);
        EXPECT_FALSE(ok);
        EXPECT_EQ(plain, "");
        EXPECT_EQ(!Debug::Lines().empty(), c.logged);
        EXPECT_FALSE(Debug::Contains(PASSWORD));
        EXPECT_FALSE(Debug::Contains("another password"));
    }
}

TEST_F(DESEncryptionTest, DecryptedBytesThatAreNotUtf8BecomeReplacementCharacters) {
    Bytes iv(8, 3);
    Bytes key = Crypto::Pbkdf2HmacSha1(PASSWORD, iv, DESEncryption::Iterations, 8).bytes;
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character that the text ends without.
    // Each becomes one replacement character, while the letters around them stay.
    Bytes body = Crypto::DesCbcEncrypt(key, iv, Bytes{'a', 0xFF, 'b', 0xC3}).bytes;
    Bytes whole = iv;
    whole.insert(whole.end(), body.begin(), body.end());
    std::string plain;
    ASSERT_TRUE(DESEncryption::TryDecrypt(Crypto::Base64Encode(whole), PASSWORD, plain));
    // The literal is split because a "b" directly after \xBD would be read as a further hex digit.
    EXPECT_EQ(plain,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

// A save encrypts into a buffer it keeps (SecurePrefs, every save point). Whatever the buffer held before
// (a longer text, a shorter one, one past its room), the cipher text is exactly what the allocating
// primitives make from its IV: PBKDF2 of the password over the IV, DES-CBC of the text, IV and body in
// Base64.
TEST_F(DESEncryptionTest, EncryptingIntoAKeptBufferGivesWhatTheFreshPrimitivesGive) {
    // The order matters: the buffer has to shrink, grow far beyond its earlier size and shrink
    // again, so leftovers of a longer text would show.
    const std::vector<std::string> texts = {
        std::string(300, 'L'),
        "",
        "x",
        "12345678",
        "Grüße aus Köln ✓",
        std::string(5000, 'z'),
        "short again",
        "{\"CST\":\"5249085600000000000\",\"CET\":\"5249085600000000000\",\"CNC\":0,\"CD\":0}",
    };
    // Declared outside the loop, so each round starts with the cipher text of the one before.
    std::string kept = "stale text that is not a cipher text at all";
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        DESEncryption::EncryptInto(text, PASSWORD, kept);
        const Bytes whole = Crypto::Base64Decode(kept).bytes;
        // Even the empty text gives an IV and one block, and the IV is cut out of these bytes
        // next.
        ASSERT_GE(whole.size(), 16u);
        // The IV is new on every call, so the expected text can only be computed from the one just
        // produced.
        const Bytes iv(whole.begin(), whole.begin() + 8);
        const Bytes key = Crypto::Pbkdf2HmacSha1(PASSWORD, iv, DESEncryption::Iterations, 8).bytes;
        Bytes expected = iv;
        const Bytes body = Crypto::DesCbcEncrypt(key, iv, Crypto::ToBytes(text)).bytes;
        expected.insert(expected.end(), body.begin(), body.end());
        EXPECT_EQ(kept, Crypto::Base64Encode(expected));
        std::string plain;
        ASSERT_TRUE(DESEncryption::TryDecrypt(kept, PASSWORD, plain));
        EXPECT_EQ(plain, text);
    }
    EXPECT_THROW(DESEncryption::EncryptInto("text", "", kept), ArgumentError);
}

}  // namespace
