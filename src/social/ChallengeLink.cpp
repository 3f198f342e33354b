#include "social/ChallengeLink.h"

#include <optional>

namespace {

ChallengeLinkResult Refused(std::string error) {
    ChallengeLinkResult result;
    result.error = std::move(error);
    return result;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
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
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// A short, printable excerpt of outside text for an error line.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t MAX = 40;
    std::string out;
    for (char c : text.substr(0, MAX)) {
        const auto u = static_cast<unsigned char>(c);
        out += u >= 0x20 && u < 0x7F ? c : '?';
    }
    if (text.size() > MAX) out += "...";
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

bool ChallengeLink::LooksLikeLink(std::string_view argument) {
    return StartsWithNoCase(argument, std::string(SCHEME) + ":");
}

ChallengeLinkResult ChallengeLink::Read(std::string_view url) {
    if (url.size() > MAX_LENGTH)
        return Refused("link of " + std::to_string(url.size()) + " characters, more than " +
                       std::to_string(MAX_LENGTH));
    const std::string schemePart = std::string(SCHEME) + "://";
    if (!StartsWithNoCase(url, schemePart))
        return Refused("not a holdline:// link: \"" + Excerpt(url) + "\"");
    std::string_view rest = url.substr(schemePart.size());
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::size_t question = rest.find('?');
    std::string_view path = rest.substr(0, question);
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (path != "challenge") return Refused("not a challenge link: \"" + Excerpt(url) + "\"");
    if (question == std::string_view::npos) return Refused("the link has no query");
    std::string_view query = rest.substr(question + 1);

    ChallengeLinkResult result;
    std::size_t pairs = 0;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        if (++pairs > MAX_QUERY_PAIRS)
            return Refused("the link has more than " + std::to_string(MAX_QUERY_PAIRS) + " query pairs");
        const std::size_t eq = pair.find('=');
        std::optional<std::string> key = PercentDecode(pair.substr(0, eq));
        std::optional<std::string> value =
            PercentDecode(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
        if (!key || !value) return Refused("a broken percent escape in \"" + Excerpt(pair) + "\"");
        if (result.data.customData.count(*key))
            return Refused("the link names \"" + Excerpt(*key) + "\" twice");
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
