/*
 * Keeps both services in one function-local holder, built on first use. The getters fill an empty
 * slot with a local service, so installing null or resetting brings the local one back at the next
 * call. A reference from a getter dies when its slot is replaced or reset.
 */
#include "social/SocialServices.h"

#include "engine/SingleInstance.h"
#include "social/LocalGamesService.h"
#include "social/LocalInviteLinkService.h"

namespace {

struct Services {
    std::unique_ptr<InviteLinkService> invites;
    std::unique_ptr<GamesService> games;
};

Services& S() {
    static Services services;
    return services;
}

}  // namespace

InviteLinkService& SocialServices::invites() {
    if (!S().invites) S().invites = std::make_unique<LocalInviteLinkService>("", std::nullopt);
    return *S().invites;
}

GamesService& SocialServices::games() {
    // The callbacks ask invites() at each call instead of keeping a reference, so they follow an
    // invite service installed later.
    if (!S().games)
        S().games = std::make_unique<LocalGamesService>(
            "", [] { return invites().DisplayName(); }, [] { return invites().CurrentUserId(); });
    return *S().games;
}

void SocialServices::SetInvites(std::unique_ptr<InviteLinkService> service) {
    S().invites = std::move(service);
}
void SocialServices::SetGames(std::unique_ptr<GamesService> service) { S().games = std::move(service); }

void SocialServices::Reset() {
    S().invites.reset();
    S().games.reset();
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&SocialServices::Reset);
}  // namespace
