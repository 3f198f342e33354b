/*
 * Carries a challenge both ways: it records the player's run and sends it as a link, and it takes
 * in the record of a link the game was started with. NewGame opens a record in sc, GameOver closes
 * it and ToJSON turns it into the text in lastGame, from which Send composes the invite; a
 * successful sending leads to the reward. On the receiving side Awake asks for the referral data,
 * and ReceiveChallenge checks the record and may start its replay.
 */
#include "social/SocialGaming.h"

#include "analytics/TalvikAnalytics.h"
#include "audio/AudioController.h"
#include "core/Controller.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Uuid.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "social/ChallengeLink.h"
#include "social/ChallengerName.h"
#include "social/LeaderboardTable.h"
#include "social/Nickname.h"
#include "social/SocialServices.h"
#include "texts/Texts.h"
#include "ui/UIController.h"

SingleInstance<SocialGaming> SocialGaming::sg{"challenge-sharing component"};
SingleInstance<ChallengeManager> SocialGaming::cm{"beaten-challenge list"};
// Text of the latest record, whether played here or received; none means there is nothing to send.
// Being static, it outlasts the component, hence the reset below.
std::optional<std::string> SocialGaming::lastGame;

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset([] { SocialGaming::lastGame.reset(); });
}  // namespace

SocialGaming::SocialGaming() = default;
SocialGaming::~SocialGaming() { Forget(); }

void SocialGaming::Awake() {
    ownedCm = std::make_unique<ChallengeManager>();
    // The list of beaten challenges is registered only when this component was accepted as the
    // instance, so both belong together.
    if (sg.Set(this)) cm.Set(ownedCm.get());
    // Must follow the registration: a service that is ready runs the action at once, and
    // ReceiveChallenge then needs cm to recognise a challenge already beaten.
    SocialServices::invites().WhenInitialized([this] { GetChallengeLinkData(); });
}

void SocialGaming::OnDestroy() { Forget(); }

// Runs from OnDestroy and again from the destructor, so it has to stand being called twice;
// ownedCm is null when Awake never ran.
void SocialGaming::Forget() {
    sg.Clear(this);
    cm.Clear(ownedCm.get());
}

std::string SocialGaming::UserId() const { return SocialServices::invites().CurrentUserId(); }

// The nickname comes first; the service's name serves while there is no controller or nickname.
std::string SocialGaming::UserName() const {
    if (Controller::c && Controller::c->nickname) return Controller::c->nickname->name();
    return SocialServices::invites().DisplayName();
}

// Id and name are taken at the start, so a rename during the run does not reach its record. A
// received record stays available in received when sc is replaced.
void SocialGaming::NewGame(int gameLevel) {
    sc = std::make_shared<SocialCache>(gameLevel);
    sc->UserId = UserId();
    sc->UserName = UserName();
}

void SocialGaming::GameOver() {
    if (!sc) return;
    // Time and id are set before ToJSON so that the text carries them; each finished run gets a
    // new id, by which a receiver can tell it from others.
    sc->gameFinishedTime = DateTime::Now();
    sc->GameId = Uuid::NewV4();
    finishedGame = ToJSON();
}

// Without a record it returns the last text, or "" when there is none; otherwise it also renews
// lastGame, which Send uses.
std::string SocialGaming::ToJSON() {
    if (!sc) return lastGame.value_or("");
    lastGame = sc->ToJSON();
    return *lastGame;
}

// Uses finishedGame, not lastGame, because lastGame may hold a challenge received from someone
// else.
std::string SocialGaming::LastLink() const {
    return finishedGame ? ChallengeLink::Compose(*finishedGame) : "";
}

bool SocialGaming::ShouldShowChallengeButton() {
    if (!SocialServices::invites().IsInitialized()) return false;
    return cdm.ShouldShowChallengeButton(Controller::c ? Controller::c->GetDistance() : 0.0f);
}

bool SocialGaming::ShouldShowGreatGameChallengeDialog() const {
    if (!SocialServices::invites().IsInitialized()) return false;
    return cdm.ShouldShowGreatGameChallengeDialog();
}

void SocialGaming::ChallengeFriendButton() {
    TalvikAnalytics::LogEvent("ChallengeCFD", "ChFDialog", "show");
    if (UIController::uic) UIController::uic->ShowChallengeDialog();
}

void SocialGaming::StartChallengeFriends(const std::string& channelId, SendDone done) {
    Send(false, channelId, std::move(done));
}

void SocialGaming::StartChallengeFriendsAfterGoodGame(const std::string& channelId, SendDone done) {
    Send(true, channelId, std::move(done));
}

// Reports to done on each path: false when there is nothing to send or the service fails, true
// after a sending.
void SocialGaming::Send(bool goodGame, const std::string& channelId, SendDone done) {
    if (!lastGame) {
        Debug::LogError("No finished run to send as a challenge yet");
        if (done) done(false);
        return;
    }
    Invite invite;
    invite.subject = Texts::ChallengeInviteSubject();
    invite.body = goodGame ? Texts::ChallengeInviteGoodBody() : Texts::ChallengeInviteNormalBody();
    invite.link = ChallengeLink::Compose(*lastGame);
    // The answer may come after this component is gone, so the callback goes through sg instead of
    // capturing this. done is copied into both callbacks, as either may be the one to run.
    SocialServices::invites().SendInvite(
        invite, channelId,
        [goodGame, done](const std::string& channel) {
            if (sg) {
                if (goodGame)
                    sg->GGChallengeSent(channel);
                else
                    sg->ChallengeSent(channel);
            }
            if (done) done(true);
        },
        [done](const std::string& error) {
            Debug::LogError("The challenge was not sent: " + error);
            if (done) done(false);
        });
}

// Pays for the first sending only, while isChallengeNotSent holds; later ones just log the "again"
// event. Both kinds of invite share the flag, so after a paid normal challenge (coins) a good-game
// one no longer brings gems.
void SocialGaming::PayForSentChallenge(const char* firstEvent, const char* firstParameter,
                                       const char* againEvent, const char* againParameter,
                                       const std::string& channelId, bool gems) {
    if (!isChallengeNotSent) {
        TalvikAnalytics::LogEvent(againEvent, againParameter, channelId);
        return;
    }
    TalvikAnalytics::LogEvent(firstEvent, firstParameter, channelId);
    isChallengeNotSent = false;
    TrackingEngine::te().SendChallenge();
    CurrencyController& wallet = CurrencyController::cc();
    if (gems)
        wallet.CreditGems(REWARD_GEMS);
    else
        wallet.CreditCoins(REWARD_COINS);
    if (AudioController* audio = Controller::c ? Controller::c->GetAudioController() : AudioController::ac)
        audio->PlayRewardCollected();
    // Comes after the credit, so that what is saved includes the reward.
    wallet.Save();
}

void SocialGaming::ChallengeSent(const std::string& channelId) {
    PayForSentChallenge("ChallengeNGS", "NormalGameSent", "ChallengeNGAS", "NormalGameAlreadySent", channelId,
                        false);
}

void SocialGaming::GGChallengeSent(const std::string& channelId) {
    PayForSentChallenge("ChallengeGGS", "GoodGameSent", "ChallengeGGAS", "GoodGameAlreadySent", channelId,
                        true);
}

void SocialGaming::GetChallengeLinkData() {
    SocialServices::invites().GetReferralData(
        [this](const ReferralData* data) {
            // Null means the program was started without a link; lastGame then stays as it is.
            if (!data) return;
            const auto game = data->customData.find("game");
            // A link without a "game" entry carries no challenge, so an earlier text is dropped
            // too.
            if (game == data->customData.end()) {
                lastGame.reset();
                Debug::Log("No referral data found");
                return;
            }
            ReceiveChallenge(game->second);
        },
        [](const std::string& error) {
            Debug::LogError("Failed to retrieve referral data, error: " + error);
        });
}

// Checks the text, then compares the record with the player's own id and the beaten list, and adds
// the sender's score to the leaderboard. A rejected text leaves sc and received untouched.
void SocialGaming::ReceiveChallenge(const std::string& text) {
    lastGame = text;
    std::unique_ptr<SocialCache> record = SocialCache::FromJSON(text);
    if (record && record->UserName) {
        // A name that ChallengerName refuses rejects the whole record, before it can reach the
        // leaderboard or the screen; a record without a name is let through.
        if (std::optional<std::string> problem = ChallengerName::Problem(*record->UserName)) {
            Debug::LogError("Challenge record not read: " + *problem);
            record.reset();
        }
    }
    if (!record) {
        // Nothing was received that could be played or greeted; the game starts as without a link.
        lastGame.reset();
        return;
    }
    received = std::shared_ptr<SocialCache>(std::move(record));
    // Both point to the same object, so until NewGame replaces sc, ToJSON writes the received
    // record.
    sc = received;
    // True when players open a link they sent themselves; such a run is neither entered as a
    // friend's score nor replayed.
    isOwnChallenge = received->UserId.value_or("") == SocialServices::invites().CurrentUserId();
    // Looked up by the run's id; with no list registered the challenge counts as not beaten.
    isChallengeAlreadyMastered = cm && cm->IsChallengeAlreadyMastered(received->GameId.value_or(""));
    // A challenge already beaten still enters its score; without a data folder there is no table
    // to write.
    if (!isOwnChallenge && !Files::DataPath().empty()) {
        LeaderboardTable table = LeaderboardTable::Load(Files::DataPath());
        table.AddFriendScore(received->Score, received->UserName.value_or(""), received->UserId.value_or(""));
        table.Save();
    }
    Debug::Log("Challenge received from " + ChallengerName::ForDisplay(received->UserName.value_or("")) +
               (isOwnChallenge               ? " (the player's own)"
                : isChallengeAlreadyMastered ? " (already beaten)"
                                             : ""));
    // When it arrives after the first run began, the replay starts now; before, the first run starts it.
    if (!isOwnChallenge && !isChallengeAlreadyMastered && Controller::c && Controller::c->isFirstGameStarted)
        Controller::c->StartChallengeGame(received);
}

// Tells whether the first run should replay the received challenge. lastGame is tested as well as
// received because the reset hook above clears only lastGame.
bool SocialGaming::CanStartFirstChallengeGame() const {
    return lastGame.has_value() && received && !isOwnChallenge && !isChallengeAlreadyMastered;
}
