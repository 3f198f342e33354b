#include <gtest/gtest.h>

#include <string>

#include "social/Base64Url.h"
#include "social/ChallengeLink.h"

namespace {

TEST(Base64UrlTest, EncodesTheStandardVectorsWithTheUrlAlphabetAndNoPadding) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF", 2), "-_8"},  // '+' and '/' of the standard alphabet
        {std::string("\0\0\0", 3), "AAAA"},
    };
    // Each row is checked both ways, and the predicted length must agree too: 1, 2 and 3 bytes
    // give 2, 3 and 4 characters. For FB FF the bits split into 111110, 111111 and 1111 padded to
    // 111100, that is 62, 63 and 60, written "-_8".
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Url::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Url::Decode(c.text), c.bytes) << c.text;
        EXPECT_EQ(Base64Url::EncodedLength(c.bytes.size()), c.text.size());
    }
}

// Besides padding, foreign characters and escapes, two subtler kinds are refused. "Z" and "Zm9vY"
// leave a lone character, whose 6 bits cannot fill a byte. "Zh" and "Zm9" have leftover bits that
// are not zero: they would decode to the same bytes as "Zg" and "Zm8", giving one record several
// spellings.
TEST(Base64UrlTest, RefusesEverythingButTheOneSpelling) {
    for (const char* text :
         {"Zg==", "Zm8=", "Z", "Zm9vY", "Zh", "Zm9", "Zm+v", "Zm/v", "Zm 9v", "Zm9v\n", "%41"})
        EXPECT_FALSE(Base64Url::Decode(text).has_value()) << text;
}

TEST(ChallengeLinkTest, ARecordComposedIntoALinkReadsBack) {
    // The quotes, backslashes and angle brackets would all be awkward in a plain query, so they
    // show that the encoding shields the record completely.
    const std::string record = R"({"UN":"Ann \"A\" <b>","UID":"x","T":[]})";
    const std::string link = ChallengeLink::Compose(record);
    EXPECT_EQ(link.rfind("holdline://challenge?game=", 0), 0u);
    // The first '=' is the one after "game". Exactly EncodedLength characters must follow it,
    // which leaves no room for padding.
    EXPECT_EQ(link.find('='), link.size() - Base64Url::EncodedLength(record.size()) - 1) << "no padding";
    const ChallengeLinkResult read = ChallengeLink::Read(link);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.data.customData.at("game"), record);
}

TEST(ChallengeLinkTest, AcceptsWhatDesktopsAndMailProgramsMakeOfALink) {
    // "{}" is the bytes 7B 7D and encodes to "e30", the value that the escaped rows below spell
    // out by hand.
    const std::string value = Base64Url::Encode("{}");
    const struct {
        std::string link;
        std::string game;  // "" when the data has no "game"
    } cases[] = {
        {"HOLDLINE://challenge?game=" + value, "{}"},
        {"holdline://challenge/?game=" + value, "{}"},
        {"holdline://challenge?game=" + value + "#top", "{}"},
        {"holdline://challenge?from=mail&game=" + value, "{}"},
        {"holdline://challenge?game=%6530", "{}"},  // "e30" with its 'e' escaped
        {"holdline://challenge?%67ame=e30", "{}"},  // and the key's 'g'
        {"holdline://challenge?other=1", ""},
        {"holdline://challenge?game=", ""},
        {"holdline://challenge?game", ""},
        {"holdline://challenge?&&game=" + value + "&", "{}"},
    };
    for (const auto& c : cases) {
        const ChallengeLinkResult read = ChallengeLink::Read(c.link);
        ASSERT_TRUE(read.ok) << c.link << ": " << read.error;
        const auto game = read.data.customData.find("game");
        // A link whose game is missing or empty still reads as ok. The caller learns of it only
        // from the absent key, so ok alone does not mean that there is a record.
        if (c.game.empty())
            EXPECT_EQ(game, read.data.customData.end()) << c.link;
        else
            EXPECT_EQ(game->second, c.game) << c.link;
    }
}

TEST(ChallengeLinkTest, RefusesLinksThatAreNotChallengeLinks) {
    const std::string value = Base64Url::Encode("{}");
    // Builds 17 short pairs, k0=v& to k16=v&, so that the number of pairs is what gets refused and
    // not the length.
    const std::string many = [] {
        std::string q = "holdline://challenge?";
        for (int i = 0; i < 17; ++i) q += "k" + std::to_string(i) + "=v&";
        return q;
    }();
    // The field why holds a fragment of the expected error, so a row passes only if the link fails
    // for the intended reason and not at some other check.
    const struct {
        std::string link, why;
    } cases[] = {
        {"https://challenge?game=" + value, "holdline://"},
        {"holdline:challenge?game=" + value, "holdline://"},
        {"", "holdline://"},
        {"holdline://levels?game=" + value, "not a challenge link"},
        {"holdline://challenge/extra?game=" + value, "not a challenge link"},
        {"holdline://challenge", "no query"},
        {"holdline://challenge?game=Zg==", "base64url"},
        {"holdline://challenge?game=e30+", "base64url"},
        {"holdline://challenge?game=" + value + "&game=" + value, "twice"},
        {"holdline://challenge?game=%zz", "percent"},
        {"holdline://challenge?game=e3%", "percent"},
        {many, "query pairs"},
        {"holdline://challenge?game=" + std::string(ChallengeLink::MAX_LENGTH, 'A'), "more than"},
    };
    for (const auto& c : cases) {
        const ChallengeLinkResult read = ChallengeLink::Read(c.link);
        EXPECT_FALSE(read.ok) << c.link.substr(0, 80);
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
        // The longest link here exceeds MAX_LENGTH, so this bound fails if an error message ever
        // quotes the whole link.
        EXPECT_LT(read.error.size(), 200u) << "one short line, whatever the link";
    }
}

// Ties together two limits kept in different classes. Base64url turns 3 bytes into 4 characters,
// so raising MAX_TEXT_LENGTH needs about a third more again in MAX_LENGTH. The record of plain x
// is not JSON, yet Read accepts it: the link layer does not look inside the record.
TEST(ChallengeLinkTest, TheLongestRecordAReceiverReadsFitsInALink) {
    const std::string record(SocialCache::MAX_TEXT_LENGTH, 'x');
    const std::string link = ChallengeLink::Compose(record);
    EXPECT_LE(link.size(), ChallengeLink::MAX_LENGTH);
    EXPECT_TRUE(ChallengeLink::Read(link).ok);
}

TEST(ChallengeLinkTest, ABareArgumentIsALinkOnlyWithTheScheme) {
    EXPECT_TRUE(ChallengeLink::LooksLikeLink("holdline://challenge?game=e30"));
    EXPECT_TRUE(ChallengeLink::LooksLikeLink("Holdline:anything"));
    EXPECT_FALSE(ChallengeLink::LooksLikeLink("--link"));
    EXPECT_FALSE(ChallengeLink::LooksLikeLink("holdline"));
    EXPECT_FALSE(ChallengeLink::LooksLikeLink("/tmp/holdline:x"));
}

}  // namespace
