/*
 * Keeps the player's invite identity in one small JSON file and hands invites to the system. The
 * constructor loads or makes the identity, so the id is set before any other method can be called.
 * SetDisplayName rewrites the file, GetReferralData reads the link given at construction, and
 * SendInvite picks the system action by channel. These three answer through callbacks that run
 * before the method returns, and an empty callback is skipped.
 */
#include "social/LocalInviteLinkService.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Uuid.h"

namespace {

// Encodes byte by byte, so a UTF-8 letter becomes several escapes: "é" (C3 A9) gives "%C3%A9", a
// space "%20".
std::string PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        // char may be signed; without the cast a byte from 0x80 up would be negative and index HEX
        // out of range.
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                           u == '-' || u == '_' || u == '.' || u == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += HEX[u >> 4];
            out += HEX[u & 15];
        }
    }
    return out;
}

}  // namespace

LocalInviteLinkService::LocalInviteLinkService(std::filesystem::path folder_,
                                               std::optional<std::string> launchLink_)
    : folder(std::move(folder_)), launchLink(std::move(launchLink_)) {
    LoadUser();
}

void LocalInviteLinkService::LoadUser() {
    std::optional<std::string> text;
    if (!folder.empty()) text = Files::ReadAllText(folder / FILE_NAME);
    if (text) {
        const JsonParseResult parsed = Json::Parse(*text);
        // A text that does not parse gives an empty id, so it takes the same path as a missing or
        // malformed one.
        const std::string id = parsed ? parsed.value["id"].Text() : "";
        if (Uuid::IsWellFormed(id)) {
            userId = id;
            displayName = parsed.value["name"].Text();
            return;
        }
        // Without a readable id the player's own challenges would look like a stranger's from now on;
        // keep what is there for a look, and start as a new user.
        Debug::LogError(std::string("The invite user file ") + FILE_NAME +
                        " holds no valid user id; moved aside, a new id is made");
        // Must come before SaveUser below, which writes to the same path and would replace the
        // damaged file.
        Files::KeepDamagedAside(folder / FILE_NAME);
    }
    // Reached on first start, after a damaged file, and at each construction without a folder.
    userId = Uuid::NewV4();
    SaveUser();
}

// Without a folder there is nothing to write, which counts as success, so SetDisplayName still
// works in memory.
bool LocalInviteLinkService::SaveUser() const {
    if (folder.empty()) return true;
    return Files::WriteAllText(
        folder / FILE_NAME, "{\"id\":" + JsonQuoted(userId) + ",\"name\":" + JsonQuoted(displayName) + "}");
}

void LocalInviteLinkService::SetDisplayName(const std::string& name, Done done, Failed failed) {
    // SaveUser writes the member, so the new name is set first; the old one returns on failure,
    // keeping memory and file in agreement.
    const std::string previous = displayName;
    displayName = name;
    if (!SaveUser()) {
        displayName = previous;
        if (failed) failed("the display name could not be written to " + std::string(FILE_NAME));
        return;
    }
    if (done) done();
}

void LocalInviteLinkService::GetReferralData(std::function<void(const ReferralData* data)> success,
                                             Failed failure) {
    // No link is an ordinary start: success with a null pointer, not a failure.
    if (!launchLink) {
        if (success) success(nullptr);
        return;
    }
    const ChallengeLinkResult read = ChallengeLink::Read(*launchLink);
    if (!read.ok) {
        if (failure) failure("the launch link was not read: " + read.error);
        return;
    }
    // The pointer is to a local result and ends with this call; a receiver that needs the data
    // later must copy it.
    if (success) success(&read.data);
}

std::string LocalInviteLinkService::MailtoAddress(const Invite& invite) {
    return "mailto:?subject=" + PercentEncode(invite.subject) +
           "&body=" + PercentEncode(invite.body + "\n\n" + invite.link);
}

void LocalInviteLinkService::SendInvite(const Invite& invite, const std::string& channelId,
                                        std::function<void(const std::string& channelId)> sent,
                                        Failed failed) {
    bool ok = false;
    if (channelId == CLIPBOARD) {
        ok = Application::SetClipboardText(invite.link);
    } else if (channelId == EMAIL) {
        ok = Application::OpenURL(MailtoAddress(invite));
    } else {
        if (failed) failed("no channel \"" + channelId + "\"");
        return;
    }
    // ok covers only the hand-over to the clipboard or the mail program; whether a mail is then
    // sent is not known here.
    if (!ok) {
        if (failed) failed("the invite could not go through \"" + channelId + "\"");
        return;
    }
    if (sent) sent(channelId);
}
