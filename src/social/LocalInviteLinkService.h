#pragma once
// The invite-link service on a desktop: the user id is a random UUID made at first start and kept with the
// display name in the data folder ("invite_user.json"); the launch's referral data is the query of the
// link the program was started with; invites go to the system clipboard or into an e-mail.
#include <filesystem>
#include <optional>
#include <string>

#include "social/InviteLinkService.h"

class LocalInviteLinkService : public InviteLinkService {
  public:
    static constexpr const char* FILE_NAME = "invite_user.json";
    static constexpr const char* CLIPBOARD = "clipboard";
    static constexpr const char* EMAIL = "email";

    // folder empty: nothing is kept (the id lives as long as the object). launchLink: the link the program
    // was started with, if any.
    LocalInviteLinkService(std::filesystem::path folder, std::optional<std::string> launchLink);

    bool IsInitialized() const override { return true; }
    void WhenInitialized(std::function<void()> action) override { action(); }
    std::string CurrentUserId() const override { return userId; }
    std::string DisplayName() const override { return displayName; }
    void SetDisplayName(const std::string& name, Done done, Failed failed) override;
    void GetReferralData(std::function<void(const ReferralData* data)> success, Failed failure) override;
    std::vector<std::string> Channels() const override { return {CLIPBOARD, EMAIL}; }
    void SendInvite(const Invite& invite, const std::string& channelId,
                    std::function<void(const std::string& channelId)> sent, Failed failed) override;

    // The mailto: address of an invite: subject and body (the body text, a blank line, the link),
    // percent-encoded.
    static std::string MailtoAddress(const Invite& invite);

  private:
    void LoadUser();
    bool SaveUser() const;

    std::filesystem::path folder;
    std::optional<std::string> launchLink;
    std::string userId;
    std::string displayName;
};
