#pragma once
// Ties runs to friend challenges: keeps the challenge record of the run in progress, closes it at the end of
// a run (the text is then ready to send), offers the challenge button, sends invites and pays for the first
// one, and reads the launch's challenge link, whose record starts a replay. Owns the beaten-challenge list.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/SingleInstance.h"
#include "social/ChallengeDecisionMaker.h"
#include "social/ChallengeManager.h"
#include "social/SocialCache.h"

class SocialGaming : public Component {
  public:
    // The one challenge-sharing component and its beaten-challenge list: set when it wakes, cleared when it
    // is destroyed (engine/SingleInstance.h).
    static SingleInstance<SocialGaming> sg;
    static SingleInstance<ChallengeManager> cm;
    static constexpr int REWARD_COINS = 100;
    static constexpr int REWARD_GEMS = 10;
    // The latest challenge text: received with a link, or that of the player's latest finished run.
    static std::optional<std::string> lastGame;

    SocialGaming();
    ~SocialGaming() override;

    // The local user id and the nickname, written into every new record.
    std::string UserId() const;
    std::string UserName() const;

    bool IsLaunchedByChallengeLink() const { return lastGame.has_value() && received != nullptr; }
    bool IsChallengeAlreadyMastered() const { return isChallengeAlreadyMastered; }
    bool isOwnChallenge = false;
    // The current record: the run in progress or just finished, or the received challenge until the next
    // run starts.
    SocialCache* socialCache() const { return sc.get(); }
    // The challenge received with this launch's link (kept after the next run starts), or null.
    const std::shared_ptr<SocialCache>& receivedChallenge() const { return received; }

    void NewGame(int gameLevel);
    // Stamps the finish time and a new game id and keeps the text as lastGame.
    void GameOver();
    std::string ToJSON();
    // The link of the latest finished run, as it would be sent; "" before a run has finished.
    std::string LastLink() const;

    bool ShouldShowChallengeButton();
    bool ShouldShowGreatGameChallengeDialog() const;
    void ChallengeFriendButton();
    // Send lastGame as a normal or a great-game challenge through a channel of the invite-link service;
    // `done` (optional) learns whether it went.
    using SendDone = std::function<void(bool sent)>;
    void StartChallengeFriends(const std::string& channelId, SendDone done = {});
    void StartChallengeFriendsAfterGoodGame(const std::string& channelId, SendDone done = {});
    void ChallengeSent(const std::string& channelId);
    void GGChallengeSent(const std::string& channelId);

    void GetChallengeLinkData();
    bool CanStartFirstChallengeGame() const;

    std::shared_ptr<SocialCache> sc;
    ChallengeDecisionMaker cdm;
    bool isChallengeNotSent = true;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Empties sg and cm when they are this component and its list.
    void Forget();
    void Send(bool goodGame, const std::string& channelId, SendDone done);
    void ReceiveChallenge(const std::string& text);
    void PayForSentChallenge(const char* firstEvent, const char* firstParameter, const char* againEvent,
                             const char* againParameter, const std::string& channelId, bool gems);

    std::unique_ptr<ChallengeManager> ownedCm;
    std::shared_ptr<SocialCache> received;
    bool isChallengeAlreadyMastered = false;
    std::optional<std::string> finishedGame;  // the text of the latest finished run
};
