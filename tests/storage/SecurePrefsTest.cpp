/*
 * Checks the encrypted layer over the plain preferences, where the key is stored as a digest and
 * the value as cipher text. Tests write through SecurePrefs and look at the raw entries through
 * PlayerPrefs, or plant raw entries and read them through SecurePrefs. A number is looked for in
 * the encrypted entry first, then in a plain entry under the readable name, and last in the
 * caller's default. The settings password is shared state and decides whether an entry can be read
 * at all. RemotePrefs is covered at the end as the counterpart that neither hashes nor encrypts.
 */
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "storage/DESEncryption.h"
#include "storage/RemotePrefs.h"
#include "storage/SecurePrefs.h"

namespace {

class SecurePrefsTest : public StorageTest {};

TEST_F(SecurePrefsTest, KeysAreStoredAsUppercaseMd5Digests) {
    EXPECT_EQ(SecurePrefs::GenerateMD5("UPGRADES"), "DE8C491E8692412F3F989BC6611FDD0E");
    // The standard MD5 digest of empty input, which pins both the algorithm and the uppercase hex
    // form.
    EXPECT_EQ(SecurePrefs::GenerateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    SecurePrefs::SetString("UPGRADES", "{\"SH\":\"2\",}");
    SecurePrefs::SetInt("current_level", 9);
    // Keys does not follow the order of writing: UPGRADES was written first and comes last.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{SecurePrefs::GenerateMD5("current_level"),
                                                             "DE8C491E8692412F3F989BC6611FDD0E"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("UPGRADES"));
}

TEST_F(SecurePrefsTest, ANeverWrittenKeyGivesTheDefaults) {
    EXPECT_EQ(SecurePrefs::GetString("nothing"), "");
    EXPECT_EQ(SecurePrefs::GetString("nothing", "fallback"), "fallback");
    EXPECT_EQ(SecurePrefs::GetInt("nothing", 42), 42);
    EXPECT_EQ(SecurePrefs::GetFloat("nothing", 0.5f), 0.5f);
    EXPECT_TRUE(SecurePrefs::GetBool("nothing", true));
    EXPECT_FALSE(SecurePrefs::GetBool("nothing", false));
    // Asked after the reads above, this also shows that reading with a default does not create the
    // entry.
    EXPECT_FALSE(SecurePrefs::HasKey("nothing"));
}

TEST_F(SecurePrefsTest, ValuesReadBackAndSurviveASavedStore) {
    SecurePrefs::SetString("text", "Grüße");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    SecurePrefs::SetInt("int", -2147483647 - 1);
    SecurePrefs::SetFloat("float", 0.8f);
    // A fixed number of decimals would turn this value into 0, so the text form has to keep the
    // exponent.
    SecurePrefs::SetFloat("tiny", 1.0e-30f);
    SecurePrefs::SetBool("bool", true);
    SecurePrefs::Save();
    ReopenStore();
    EXPECT_EQ(SecurePrefs::GetString("text"), "Grüße");
    EXPECT_EQ(SecurePrefs::GetInt("int", 0), -2147483647 - 1);
    EXPECT_EQ(SecurePrefs::GetFloat("float", 0), 0.8f);
    EXPECT_EQ(SecurePrefs::GetFloat("tiny", 0), 1.0e-30f);
    EXPECT_TRUE(SecurePrefs::GetBool("bool", false));
    // Numbers are stored as text, in the short form that still reads back to the same float: 0.8
    // and not 0.800000012.
    EXPECT_EQ(SecurePrefs::GetString("float"), "0.8");
    EXPECT_EQ(SecurePrefs::GetString("int", "x"), "-2147483648");
}

TEST_F(SecurePrefsTest, ValuesOfAnUnencryptedEarlierVersionAreStillRead) {
    PlayerPrefs::SetString("nickname_text", "plain");
    PlayerPrefs::SetInt("old_level", 12);
    PlayerPrefs::SetFloat("old_progress", 0.25f);
    // A plain entry may also hold a number as text; GetInt parses it to 7 below.
    PlayerPrefs::SetString("old_count", "7");
    EXPECT_EQ(SecurePrefs::GetString("nickname_text"), "plain");
    EXPECT_EQ(SecurePrefs::GetInt("old_level", 0), 12);
    EXPECT_EQ(SecurePrefs::GetFloat("old_progress", 0), 0.25f);
    EXPECT_EQ(SecurePrefs::GetInt("old_count", 0), 7);
    // HasKey looks at the hashed key only, so the defaulting read does not see the plain entry.
    EXPECT_EQ(SecurePrefs::GetString("nickname_text", "default"), "default");

    // The write goes to the hashed key alone. From then on the encrypted 13 is found first and
    // hides the plain 12.
    SecurePrefs::SetInt("old_level", 13);
    EXPECT_EQ(SecurePrefs::GetInt("old_level", 0), 13);
    EXPECT_EQ(PlayerPrefs::GetInt("old_level", 0), 12) << "the plain entry stays";
}

TEST_F(SecurePrefsTest, TheSameValueTwiceIsStoredDifferently) {
    SecurePrefs::SetString("k", "value");
    std::string first = PlayerPrefs::GetString(SecurePrefs::GenerateMD5("k"));
    SecurePrefs::SetString("k", "value");
    std::string second = PlayerPrefs::GetString(SecurePrefs::GenerateMD5("k"));
    // Equal values give different cipher texts, so stored entries can be compared only after
    // decrypting them.
    EXPECT_NE(first, second);
    for (const std::string& cipher : {first, second}) {
        std::string plain;
        EXPECT_TRUE(DESEncryption::TryDecrypt(cipher, StoragePasswords::Settings(), plain));
        EXPECT_EQ(plain, "value");
    }
}

TEST_F(SecurePrefsTest, TheEmptyTextIsStoredButReadsLikeAMissingNumber) {
    PlayerPrefs::SetInt("level", 4);  // an old plain number under the same name
    SecurePrefs::SetString("level", "");
    SecurePrefs::SetString("other", "");
    // Even the empty text fills one block of padding: 8 bytes of IV and 8 of cipher text make 16
    // bytes, which are 24 characters in Base64.
    EXPECT_EQ(PlayerPrefs::GetString(SecurePrefs::GenerateMD5("other")).size(), 24u);
    EXPECT_TRUE(SecurePrefs::HasKey("other"));
    EXPECT_EQ(SecurePrefs::GetInt("other", 5), 5);
    EXPECT_EQ(SecurePrefs::GetFloat("other", 1.5f), 1.5f);
    EXPECT_TRUE(SecurePrefs::GetBool("other", true));
    // The empty text is no number, so the read goes on to the plain entry and returns its 4; the
    // default 5 would come only after that.
    EXPECT_EQ(SecurePrefs::GetInt("level", 5), 4);
}

TEST_F(SecurePrefsTest, GetBoolIsTrueOnlyForLowercaseTrue) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The default is true, so each false has to come from the stored text and not from the
    // fallback.
    for (Case c : {Case{"true", true},
                   {"True", false},
                   {"TRUE", false},
                   {"1", false},
                   {"false", false},
                   {"yes", false}}) {
        SecurePrefs::SetString("flag", c.text);
        EXPECT_EQ(SecurePrefs::GetBool("flag", true), c.expected) << c.text;
    }
}

TEST_F(SecurePrefsTest, AnEntryThatDoesNotDecryptReadsAsMissing) {
    struct Case {
        const char* what;
        std::string stored;
    };
    // CipherNotFor is used for the last row because text encrypted with another password could by
    // chance pass the padding check.
    for (const Case& c :
         {Case{"garbage", "not a cipher text"},
          Case{"truncated", DESEncryption::Encrypt("77", StoragePasswords::Settings()).substr(0, 12)},
          Case{"other password", CipherNotFor("77", "some other password", StoragePasswords::Settings())}}) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString(SecurePrefs::GenerateMD5("score"), c.stored);
        // A plain int under the same name shows how far each getter falls back: GetInt finds the
        // 3, while GetFloat does not convert an int entry and ends at its default.
        PlayerPrefs::SetInt("score", 3);
        EXPECT_EQ(SecurePrefs::GetString("score"), "");
        EXPECT_EQ(SecurePrefs::GetInt("score", 9), 3);
        EXPECT_EQ(SecurePrefs::GetFloat("score", 9), 9.0f) << "the plain entry is an int";
        EXPECT_TRUE(SecurePrefs::GetBool("score", true));
    }
}

TEST_F(SecurePrefsTest, ATextThatIsNotANumberFallsBackInsteadOfFailing) {
    SecurePrefs::SetString("level", "seven");
    EXPECT_EQ(SecurePrefs::GetInt("level", 6), 6);
    EXPECT_EQ(SecurePrefs::GetFloat("level", 0.5f), 0.5f);
    // Surrounding spaces and a leading plus sign are accepted, so this reads as 8.
    SecurePrefs::SetString("level", " +8 ");
    EXPECT_EQ(SecurePrefs::GetInt("level", 6), 8);
    // The value exceeds the largest int, 2147483647; it counts as unreadable and gives the default
    // instead of being wrapped or clamped.
    SecurePrefs::SetString("level", "99999999999");
    EXPECT_EQ(SecurePrefs::GetInt("level", 6), 6);
}

TEST_F(SecurePrefsTest, ValuesNeedTheSettingsPasswordTheyWereWrittenWith) {
    SecurePrefs::SetString("k", "v");
    // Only the settings password changes. The entry itself is untouched, so resetting the password
    // makes it readable again.
    StoragePasswords::Apply({std::string("another settings password"), std::nullopt});
    EXPECT_EQ(SecurePrefs::GetString("k"), "");
    StoragePasswords::Reset();
    EXPECT_EQ(SecurePrefs::GetString("k"), "v");
}

TEST_F(SecurePrefsTest, RemotePrefsPassesStraightThrough) {
    RemotePrefs::SetString("NN", "Robin_42");
    RemotePrefs::SetInt("count", 3);
    RemotePrefs::SetFloat("ratio", 0.5f);
    RemotePrefs::SetBool("shown", true);
    RemotePrefs::SetBool("hidden", false);
    // Found under its readable name and as plain text, which a hashed or encrypted entry would not
    // be.
    EXPECT_EQ(PlayerPrefs::GetString("NN"), "Robin_42");
    EXPECT_EQ(RemotePrefs::GetInt("count", 0), 3);
    EXPECT_EQ(RemotePrefs::GetFloat("ratio", 0), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("shown"), "true");
    EXPECT_TRUE(RemotePrefs::GetBool("shown", false));
    // The default is the opposite of the stored value, so the result can only come from the entry.
    EXPECT_FALSE(RemotePrefs::GetBool("hidden", true));
    EXPECT_TRUE(RemotePrefs::HasKey("NN"));
    EXPECT_FALSE(RemotePrefs::HasKey("missing"));
    EXPECT_EQ(RemotePrefs::GetString("missing", "d"), "d");
}

TEST_F(SecurePrefsTest, RemotePrefsGetBoolOfAMissingKeyIsItsDefault) {
    // Both defaults are tried, since a getter with a fixed answer for missing keys would pass one
    // of them.
    EXPECT_TRUE(RemotePrefs::GetBool("missing", true));
    EXPECT_FALSE(RemotePrefs::GetBool("missing", false));
}

}  // namespace
