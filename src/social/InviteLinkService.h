#pragma once
// The invite-link service as the game uses it: the current user's id and display name, the referral data
// of the launch, and sending an invite through a channel. All callbacks arrive on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "social/ChallengeLink.h"

struct Invite {
    std::string subject;
    std::string body;
    std::string link;
};

class InviteLinkService {
  public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~InviteLinkService() = default;

    virtual bool IsInitialized() const = 0;
    // Runs the action once the service is initialised; at once when it already is.
    virtual void WhenInitialized(std::function<void()> action) = 0;

    virtual std::string CurrentUserId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual void SetDisplayName(const std::string& name, Done done, Failed failed) = 0;

    // The launch's referral data: success with none when the launch carried no link.
    virtual void GetReferralData(std::function<void(const ReferralData* data)> success, Failed failure) = 0;

    // The channel ids an invite can go through, in the order a dialog offers them.
    virtual std::vector<std::string> Channels() const = 0;
    // Sends the invite; `sent` receives the channel id it went through.
    virtual void SendInvite(const Invite& invite, const std::string& channelId,
                            std::function<void(const std::string& channelId)> sent, Failed failed) = 0;
};
