/*
 * Holds the player's name and keeps it in step with the settings store and the invite service.
 * Construction loads the stored name, which a non-empty name from the service then replaces; with
 * nothing stored, a generated name goes through SetNickname and is thereby stored and published at
 * once. The list of names is read only when a name has to be generated.
 */
#include "social/Nickname.h"

#include <cstdint>

#include "engine/Crypto.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "social/SocialServices.h"
#include "texts/Resources.h"

namespace {

// Joins four random bytes into a 32-bit number and takes the remainder: bytes 0, 0, 1, 2 make 258,
// which for n = 10 gives 8. For n of 1 or less the answer is 0, which also avoids dividing by
// zero.
int CryptoRandomBelow(int n) {
    if (n <= 1) return 0;
    CryptoResult bytes = Crypto::RandomBytes(4);
    std::uint32_t v = 0;
    for (std::uint8_t b : bytes.bytes) v = v << 8 | b;
    return static_cast<int>(v % static_cast<std::uint32_t>(n));
}

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx): "Zoë" has four bytes and
// counts as 3.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// std::isspace would depend on the locale and is undefined for negative char values, which UTF-8
// bytes can be.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Used when the "names" resource has fewer than two names.
constexpr const char* FALLBACK_NAME = "Player";

}  // namespace

Nickname::Nickname(RandomBelow random_)
    : random(random_ ? std::move(random_) : RandomBelow(CryptoRandomBelow)) {
    LoadNickname();
}

std::string Nickname::Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

void Nickname::LoadNickname() {
    name_ = PlayerPrefs::GetString(NICKNAME_KEY, "");
    if (name_.empty()) {
        SetNickname(GenerateRandomPlayerName());
        return;
    }
    // The service got the name from an earlier SetNickname; an empty one there would leave the player
    // nameless, so the stored name stays then.
    SocialServices::invites().WhenInitialized([this] {
        std::string published = SocialServices::invites().DisplayName();
        // Changes only the name in memory; the settings store keeps its own until the next set.
        if (!published.empty()) name_ = std::move(published);
    });
}

void Nickname::SetNickname(const std::string& newName) {
    Debug::Log("Set NICKNAME to: " + newName);
    name_ = newName;
    PlayerPrefs::SetString(NICKNAME_KEY, name_);
    PlayerPrefs::Save();
    // The action holds a copy, so even when it runs later it publishes the name set by this call.
    SocialServices::invites().WhenInitialized([name = name_] {
        InviteLinkService& invites = SocialServices::invites();
        invites.SetDisplayName(
            name, [] { Debug::Log("Name successfully changed: " + SocialServices::invites().DisplayName()); },
            [](const std::string& error) { Debug::Log("Name change failed, error: " + error); });
    });
}

void Nickname::SetNicknameNoSave(const std::string& newName) {
    name_ = newName;
    PlayerPrefs::SetString(NICKNAME_KEY, name_);
}

void Nickname::LoadNames() {
    const std::optional<std::string> text = Resources::LoadText(NAMES_FILE);
    std::vector<std::string> entries;
    if (text) {
        // Trimming first keeps a final line break from adding an empty name. A carriage return
        // left at a line's end is removed by the Trim in MakeName.
        const std::string all = Trim(*text);
        std::size_t start = 0;
        // An empty text still gives one empty entry, which the count below turns down.
        while (start <= all.size()) {
            const std::size_t end = all.find('\n', start);
            entries.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // With too few entries names stays unset, so the next generated name tries the resource again.
    if (entries.size() > 1) {
        names = std::move(entries);
    } else {
        Debug::LogError("The names resource holds fewer than two names; nicknames start from \"" +
                        std::string(FALLBACK_NAME) + "\"");
    }
}

// "Anna" gives "Anna_" and two digits, such as "Anna_47". A base of 10 characters has room for one
// digit, one of 11 for none; a longer base is not cut.
std::string Nickname::MakeName(std::string_view base, const RandomBelow& random) {
    std::string name = Trim(base) + "_";
    for (int digit = 0; digit < 2; ++digit) {
        if (CharacterCount(name) >= MAX_LENGTH) break;
        name += static_cast<char>('0' + random(10));
    }
    return name;
}

std::string Nickname::GenerateRandomPlayerName() {
    if (!names) LoadNames();
    if (!names) return MakeName(FALLBACK_NAME, random);
    return MakeName((*names)[static_cast<std::size_t>(random(static_cast<int>(names->size())))], random);
}
