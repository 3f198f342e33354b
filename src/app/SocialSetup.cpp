/*
 * Creates the invite and games services that the rest of the program reaches through
 * SocialServices, and reports the social state of a run. Both services work over the same data
 * folder. The games service receives the player's name and id as callbacks, not as values. The
 * report side only registers a provider, so the controllers are looked up when the report is
 * collected, and a missing one gives empty, false or null members.
 */
#include "app/SocialSetup.h"

#include <memory>

#include "app/Report.h"
#include "core/ChallengeGameManager.h"
#include "core/Controller.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "social/ChallengerName.h"
#include "social/LocalGamesService.h"
#include "social/LocalInviteLinkService.h"
#include "social/Nickname.h"
#include "social/SocialGaming.h"
#include "social/SocialServices.h"
#include "ui/LeaderboardDialogController.h"
#include "ui/SocialDialogs.h"

void InstallSocialServices(const AppOptions& options) {
    SocialServices::SetInvites(std::make_unique<LocalInviteLinkService>(Files::DataPath(), options.link));
    // The callbacks capture nothing and look everything up when called, so no controller has to
    // exist yet. The name is the run controller's nickname once there is one, and until then the
    // invite service's display name.
    SocialServices::SetGames(std::make_unique<LocalGamesService>(
        Files::DataPath(),
        [] {
            return Controller::c && Controller::c->nickname ? Controller::c->nickname->name()
                                                            : SocialServices::invites().DisplayName();
        },
        [] { return SocialServices::invites().CurrentUserId(); }));
}

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string ChallengeJson() {
    const SocialGaming* social = SocialGaming::sg;
    const SocialCache* received = social ? social->receivedChallenge().get() : nullptr;
    const Controller* gc = Controller::c;
    // A cgm alone is not enough: gm must be that same object, and its sc must be set.
    const bool replaying = gc && gc->cgm && gc->gm == gc->cgm && gc->cgm->sc;
    // Without a received challenge, own and mastered are false, and the order of the tests keeps
    // IsChallengeAlreadyMastered from being called.
    std::string out = std::string("{\"received\":") + Bool(received) +
                      ",\"own\":" + Bool(social && received && social->isOwnChallenge) +
                      ",\"mastered\":" + Bool(social && received && social->IsChallengeAlreadyMastered()) +
                      ",\"replaying\":" + Bool(replaying) + ",\"friendName\":";
    if (received) {
        out += JsonQuoted(ChallengerName::ForDisplay(received->UserName.value_or("")));
        out += ",\"friendScore\":" + std::to_string(received->Score);
        out += ",\"level\":" + std::to_string(received->GameLevel);
    } else {
        // The same three names appear with null, so the object has the same members in both cases.
        out += "null,\"friendScore\":null,\"level\":null";
    }
    return out + "}";
}

// The leaderboard screen: whether it is open and the rows it shows ("rank name score", " (you)" on the
// player's own).
std::string LeaderboardJson() {
    const LeaderboardDialogController* screen = SocialDialogs::Screen();
    // Rows are listed whenever the screen object exists, even when it is hidden and "open" is
    // false.
    std::string rows = "[";
    if (screen)
        for (const std::string& row : screen->shownRows)
            rows += (rows.size() > 1 ? "," : "") + JsonQuoted(row);
    return std::string("{\"open\":") + Bool(screen && screen->IsVisible()) + ",\"rows\":" + rows + "]}";
}

}  // namespace

void AddSocialReport(Report& report) {
    report.AddProvider([](Report& r) {
        r.SetJson("challenge", ChallengeJson());
        r.Set("userId", SocialServices::invites().CurrentUserId());
        r.Set("nickname", Controller::c && Controller::c->nickname ? Controller::c->nickname->name() : "");
        r.Set("lastLink", SocialGaming::sg ? SocialGaming::sg->LastLink() : "");
        r.SetJson("leaderboard", LeaderboardJson());
    });
}
