/*
 * Builds challenge links and takes received ones apart. Compose encodes the record text and
 * appends it to the fixed prefix. Read undoes this in stages: length, scheme, fragment, path, then
 * the query pair by pair, with percent escapes resolved before the "game" value goes through
 * Base64Url::Decode. The first failure ends the reading through Refused, so an error result
 * carries none of the pairs gathered so far.
 */
#include "social/ChallengeLink.h"

#include <optional>

#include "engine/AsciiText.h"

namespace {

ChallengeLinkResult Refused(std::string error) {
    ChallengeLinkResult result;
    result.error = std::move(error);
    return result;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = AsciiLower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// '+' stays '+': base64url never uses it, and a form-encoded space has no business in a link we made.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%4" at the end of the text is refused, while "%41" gives 4 *
        // 16 + 1 = 65, 'A'.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Together with the loop's ++i this passes the whole escape, so a '%' that came out of
        // decoding is not decoded again.
        i += 2;
    }
    return out;
}

}  // namespace

std::string ChallengeLink::Compose(std::string_view recordText) {
    std::string link(PREFIX);
    link += GAME_KEY;
    link += '=';
    link += Base64Url::Encode(recordText);
    return link;
}

// Tests only the scheme and its colon, so an argument accepted here can still be refused by Read.
bool ChallengeLink::LooksLikeLink(std::string_view argument) {
    return StartsWithNoCase(argument, std::string(SCHEME) + ":");
}

ChallengeLinkResult ChallengeLink::Read(std::string_view url) {
    if (url.size() > MAX_LENGTH)
        return Refused("link of " + std::to_string(url.size()) + " characters, more than " +
                       std::to_string(MAX_LENGTH));
    const std::string schemePart = std::string(SCHEME) + "://";
    if (!StartsWithNoCase(url, schemePart))
        return Refused("not a holdline:// link: \"" + TextExcerpt(url) + "\"");
    std::string_view rest = url.substr(schemePart.size());
    // The fragment goes first, so that a '?' or '&' behind the '#' is not taken for part of the
    // query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::size_t question = rest.find('?');
    std::string_view path = rest.substr(0, question);
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (path != "challenge") return Refused("not a challenge link: \"" + TextExcerpt(url) + "\"");
    if (question == std::string_view::npos) return Refused("the link has no query");
    std::string_view query = rest.substr(question + 1);

    ChallengeLinkResult result;
    std::size_t pairs = 0;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        // Empty pairs, as in "a=1&&b=2", are skipped before this count and do not use up the
        // limit.
        if (++pairs > MAX_QUERY_PAIRS)
            return Refused("the link has more than " + std::to_string(MAX_QUERY_PAIRS) + " query pairs");
        const std::size_t eq = pair.find('=');
        // Splitting at '&' and '=' comes before decoding, so an escaped %26 or %3D stays inside
        // its key or value. A pair without '=' is a key with an empty value.
        std::optional<std::string> key = PercentDecode(pair.substr(0, eq));
        std::optional<std::string> value =
            PercentDecode(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
        if (!key || !value) return Refused("a broken percent escape in \"" + TextExcerpt(pair) + "\"");
        if (result.data.customData.count(*key))
            return Refused("the link names \"" + TextExcerpt(*key) + "\" twice");
        if (*key == GAME_KEY && !value->empty()) {
            std::optional<std::string> text = Base64Url::Decode(*value);
            if (!text) return Refused("the value of \"game\" is not unpadded base64url");
            value = std::move(text);
        }
        // An empty value is no value, as the record reader treats empty members.
        if (value->empty()) continue;
        result.data.customData.emplace(std::move(*key), std::move(*value));
    }
    result.ok = true;
    return result;
}
