/*
 * Builds reminder links and reads them back. Read checks the length, then the scheme and path
 * through IsReminderLink, then walks the query for the id, and the first check that fails returns
 * its error with ok still false. Split cuts the scheme off by length alone, so both callers match
 * the scheme before using it.
 */
#include "notifications/ReminderLink.h"

#include "engine/AsciiText.h"

namespace {

constexpr std::string_view SCHEME_PART = "holdline://";

ReminderLinkResult Refused(std::string error) {
    ReminderLinkResult result;
    result.error = std::move(error);
    return result;
}

// The path after the scheme, without a trailing '/', and the query (empty when there is none).
struct Parts {
    std::string_view path, query;
    bool hasQuery = false;
};

// The link must be at least as long as the scheme, or substr throws. The returned views point into
// the link's own text and are valid only as long as it is.
Parts Split(std::string_view link) {
    std::string_view rest = link.substr(SCHEME_PART.size());
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    Parts parts;
    const std::size_t question = rest.find('?');
    parts.path = rest.substr(0, question);
    // Only one slash is dropped; "reminder//" keeps one and fails the path test.
    if (!parts.path.empty() && parts.path.back() == '/') parts.path.remove_suffix(1);
    if (question != std::string_view::npos) {
        parts.hasQuery = true;
        parts.query = rest.substr(question + 1);
    }
    return parts;
}

}  // namespace

// Read takes the result back only for an id in 0 ... MAX_ID.
std::string ReminderLink::Compose(int id) {
    return std::string(PREFIX) + "?" + std::string(ID_KEY) + "=" + std::to_string(id);
}

bool ReminderLink::IsReminderLink(std::string_view link) {
    if (!StartsWithNoCase(link, SCHEME_PART)) return false;
    return Split(link).path == "reminder";
}

ReminderLinkResult ReminderLink::Read(std::string_view link) {
    if (link.size() > MAX_LENGTH)
        return Refused("link of " + std::to_string(link.size()) + " characters, more than " +
                       std::to_string(MAX_LENGTH));
    if (!IsReminderLink(link)) return Refused("not a reminder link: \"" + TextExcerpt(link) + "\"");
    const Parts parts = Split(link);
    std::string_view query = parts.query;
    std::string_view idText;
    bool found = false;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // Each pass shortens the query, which ends the loop: "a=1&id=7" leaves "id=7", then
        // nothing.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        if (pair.substr(0, eq) != ID_KEY) continue;
        if (found) return Refused("the link names \"id\" twice");
        found = true;
        // A bare "id" counts as found with empty text, so it is refused as not a number rather
        // than as missing.
        idText = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    }
    if (!found) return Refused("the link names no reminder id: \"" + TextExcerpt(link) + "\"");
    // At most four digits, so the value never leaves 0 ... MAX_ID and nothing can overflow.
    if (idText.empty() || idText.size() > 4)
        return Refused("the reminder id \"" + TextExcerpt(idText) + "\" is not a number from 0 to 9999");
    int id = 0;
    for (char c : idText) {
        if (c < '0' || c > '9')
            return Refused("the reminder id \"" + TextExcerpt(idText) + "\" is not a number from 0 to 9999");
        // Leading zeros are accepted: "0042" goes 0, 0, 4, 42.
        id = id * 10 + (c - '0');
    }
    ReminderLinkResult result;
    result.ok = true;
    result.id = id;
    return result;
}
