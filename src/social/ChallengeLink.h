#pragma once
// The challenge link: holdline://challenge?game=VALUE, VALUE being a record text in unpadded base64url.
// Read() turns a link into the launch's referral data (its query as key-value pairs, "game" decoded); it is
// a pure function of its text, since a link is outside input from anyone.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "social/Base64Url.h"
#include "social/SocialCache.h"

struct ReferralData {
    std::map<std::string, std::string> customData;  // the query's pairs; "game" holds the record text
};

struct ChallengeLinkResult {
    bool ok = false;
    ReferralData data;
    std::string error;  // why the link was refused, one line
};

class ChallengeLink {
  public:
    static constexpr std::string_view SCHEME = "holdline";
    static constexpr std::string_view PREFIX = "holdline://challenge?";
    static constexpr std::string_view GAME_KEY = "game";
    // The longest record text a receiver reads, encoded, plus room for a few more query pairs. A longer
    // link is refused before anything is decoded.
    static constexpr std::size_t MAX_QUERY_PAIRS = 16;
    static constexpr std::size_t MAX_LENGTH = 1024 + Base64Url::EncodedLength(SocialCache::MAX_TEXT_LENGTH);

    // The link that carries recordText.
    static std::string Compose(std::string_view recordText);
    // Accepts the scheme in any letter case, "challenge" with or without a trailing '/', percent escapes in
    // keys and values, and ignores a fragment. Refuses another scheme or path, a missing query, a key given
    // twice, more than MAX_QUERY_PAIRS pairs, a "game" that is not base64url, and a link over MAX_LENGTH.
    // A link without "game", or with an empty one, is read: its data simply has no "game".
    static ChallengeLinkResult Read(std::string_view url);
    // Whether a command-line argument looks like a link of this scheme (the desktop passes it bare).
    static bool LooksLikeLink(std::string_view argument);
};
