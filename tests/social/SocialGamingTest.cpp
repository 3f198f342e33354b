// Challenge sharing in the running scene: closing the record at the end of a run, sending, paying once,
// receiving through a launch link, and every link that must not start a replay.
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/Uuid.h"
#include "social/ChallengeLink.h"
#include "social/Leaderboard.h"
#include "social/LeaderboardTable.h"
#include "social/LocalGamesService.h"
#include "social/Nickname.h"
#include "social/SocialFixture.h"
#include "storage/IOUtils.h"
#include "track/GameTiles.h"
#include "track/TileProp.h"

namespace {

// A friend's record at internal level 8 with three tiles.
std::string FriendRecord(const std::string& name = "Ann", const std::string& uid = "friend-id",
                         const std::string& gid = "0b7e4a52-3c1d-4f6a-8e9b-2d5c7a1f3e40", int score = 412) {
    // The name goes through JsonQuoted, so a test may pass quotes or control characters and still
    // get valid JSON. The two ids are pasted in as they are and must need no escaping. With the
    // defaults the record belongs to somebody other than the player and has three used gems.
    return "{\"UN\":" + JsonQuoted(name) + ",\"UID\":\"" + uid + "\",\"GID\":\"" + gid +
           "\",\"TIME\":\"-8586553060854775808\",\"L\":8,\"S\":" + std::to_string(score) +
           ",\"UG\":3,\"D\":230.5,\"GG\":false,\"T\":[{\"T\":\"TILE_0\",\"HC\":true},"
           "{\"T\":\"TILE_4\",\"CI\":1,\"CT\":\"SHIELD\"},{\"T\":\"TILE_2\"}]}";
}

TEST_F(SocialTest, AFinishedRunIsClosedWithThePlayersIdAndNicknameAndReadyToSend) {
    StartFirstRun();
    EXPECT_FALSE(SocialGaming::lastGame.has_value()) << "nothing to send before a run ended";
    FinishARun();
    // An ASSERT that fails inside FinishARun leaves only that helper, so this check is what stops
    // the test before the optional is dereferenced.
    ASSERT_TRUE(SocialGaming::lastGame.has_value());
    std::unique_ptr<SocialCache> record = SocialCache::FromJSON(*SocialGaming::lastGame);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->UserId, SocialServices::invites().CurrentUserId());
    EXPECT_EQ(record->UserName, gc.nickname->name());
    EXPECT_FALSE(gc.nickname->name().empty());
    // A missing id falls back to an empty text and fails the format check instead of being
    // dereferenced.
    EXPECT_TRUE(Uuid::IsWellFormed(record->GameId.value_or("")));
    EXPECT_EQ(record->Score, static_cast<int>(sp->GetScore()));
    EXPECT_GT(record->Count(), 0);
    // The link must be composed from exactly the text kept in lastGame; a record closed again or
    // changed afterwards would no longer match it.
    EXPECT_EQ(social().LastLink(), ChallengeLink::Compose(*SocialGaming::lastGame));
}

TEST_F(SocialTest, SendingANormalThenAGreatGameChallengePays100CoinsOnceAndNoGems) {
    StartFirstRun();
    FinishARun();
    // Both balances are read after the run because FinishARun debits all gems first.
    const int coins = CurrencyController::cc().Coins(), gems = CurrencyController::cc().Gems();
    social().StartChallengeFriends(LocalInviteLinkService::CLIPBOARD);
    EXPECT_EQ(Application::lastClipboardText(), social().LastLink());
    // The second and third sends concern the same run. The normal and the great-game route share
    // one reward, so changing the route does not earn another 100 coins.
    social().StartChallengeFriendsAfterGoodGame(LocalInviteLinkService::EMAIL);
    social().StartChallengeFriends(LocalInviteLinkService::EMAIL);
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + SocialGaming::REWARD_COINS);
    EXPECT_EQ(CurrencyController::cc().Gems(), gems);
    EXPECT_EQ(Tracked(TItems::CH_GAME_SEND), 1);
    std::vector<std::string> sent;
    // rfind with position 0 tests for a prefix. It keeps the events of the two challenge routes
    // and skips whatever else was reported.
    for (const auto& e : fresh.analytics->events)
        if (e.name.rfind("ChallengeN", 0) == 0 || e.name.rfind("ChallengeG", 0) == 0)
            sent.push_back(e.name + "/" + e.parameterName);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"ChallengeNGS/NormalGameSent", "ChallengeGGAS/GoodGameAlreadySent",
                                        "ChallengeNGAS/NormalGameAlreadySent"}));
    EXPECT_TRUE(Debug::Contains("OpenURL mailto:?subject=")) << "the e-mail went to the address opener";
    // The wallet was saved with the reward.
    CurrencyController::ResetInstance();
    // After the reset, cc() has to build a new instance, so a reward held only in memory would be
    // missing from this balance.
    EXPECT_EQ(CurrencyController::cc().Coins(), coins + SocialGaming::REWARD_COINS);
}

TEST_F(SocialTest, AnInviteThatDoesNotGoThroughPaysNothing) {
    StartFirstRun();
    FinishARun();
    const int coins = CurrencyController::cc().Coins();
    // No channel has this name, so the invite fails. The reward depends on the invite's success,
    // and the failure stays visible in isChallengeNotSent.
    social().StartChallengeFriends("carrier-pigeon");
    EXPECT_EQ(CurrencyController::cc().Coins(), coins);
    EXPECT_TRUE(social().isChallengeNotSent);
    EXPECT_TRUE(Debug::Contains("The challenge was not sent: no channel \"carrier-pigeon\""));
}

TEST_F(SocialTest, TheMailOfAnInviteCarriesSubjectBodyAndLink) {
    // The ampersand in the subject must become %26, or it would end that field and begin another.
    // Spaces become %20, and two encoded line feeds separate the body from the link.
    const std::string address =
        LocalInviteLinkService::MailtoAddress({"A & B", "Beat me?", "holdline://challenge?game=e30"});
    EXPECT_EQ(address,
              "mailto:?subject=A%20%26%20B&body=Beat%20me%3F%0A%0Aholdline%3A%2F%2Fchallenge%3Fgame%3De30");
}

TEST_F(SocialTest, AFriendsChallengeReceivedBeforeTheFirstRunIsThatRun) {
    // The link arrives before any run exists, so the challenge is kept until StartFirstRun picks
    // it up.
    Launch(ChallengeLink::Compose(FriendRecord()));
    EXPECT_TRUE(social().CanStartFirstChallengeGame());
    EXPECT_TRUE(social().IsLaunchedByChallengeLink());
    StartFirstRun();
    EXPECT_EQ(gc.gm, cg) << "the first run is the replay";
    ASSERT_NE(cg->sc, nullptr);
    EXPECT_EQ(cg->sc->Score, 412);
    EXPECT_EQ(cg->sc->UserName, "Ann");
    // The three gems come from the record's "UG":3.
    EXPECT_EQ(cg->GetCurrentGems(), 3);
    EXPECT_EQ(gc.gameTiles->tiles().front()->gameObject()->tag, "TILE_0");
    EXPECT_EQ(social().receivedChallenge()->GameId, "0b7e4a52-3c1d-4f6a-8e9b-2d5c7a1f3e40");
    EXPECT_NE(social().socialCache(), social().receivedChallenge().get()) << "the replay records a new run";

    // The table is loaded from the data folder, so this checks what was saved when the challenge
    // came in, not a copy in memory.
    const LeaderboardTable board = LeaderboardTable::Load(fresh.folder);
    ASSERT_EQ(board.Entries().size(), 1u);
    EXPECT_EQ(board.Entries()[0].name, "Ann");
    EXPECT_TRUE(board.Entries()[0].isFriend);
}

TEST_F(SocialTest, AChallengeArrivingDuringARunStartsTheReplayAtOnce) {
    StartFirstRun();
    ASSERT_EQ(gc.gm, sp);
    // The switch happens within Launch itself: no frame is advanced before the replay is expected
    // to be running.
    Launch(ChallengeLink::Compose(FriendRecord()));
    EXPECT_EQ(gc.gm, cg);
    EXPECT_EQ(gc.currentState, UpdateState::GameIsRunning);
}

TEST_F(SocialTest, OwnAndBeatenChallengesAreNotReplayed) {
    const std::string gid = "c9f2d4e6-8a1b-4e3f-9d2c-6b5a4f3e2d1c";
    // The id must be on the list before the link arrives, because the link is judged on arrival.
    SocialGaming::cm->AddMasteredChallenge(gid);
    Launch(std::nullopt);  // the player's id is the one kept in the data folder from now on
    // The "own" record takes the player's id now, but is judged by a service that Launch creates
    // later. The two agree only because the id is kept in the data folder.
    const struct {
        const char* what;
        std::string record;
        bool own, mastered;
    } cases[] = {
        {"own", FriendRecord("Me", SocialServices::invites().CurrentUserId()), true, false},
        {"beaten", FriendRecord("Ann", "friend-id", gid), false, true},
    };
    for (const auto& c : cases) {
        Launch(ChallengeLink::Compose(c.record));
        // Both flags are checked in both cases, so a value left over from the previous link would
        // show: own has to fall back to false for the beaten challenge.
        EXPECT_EQ(social().isOwnChallenge, c.own) << c.what;
        EXPECT_EQ(social().IsChallengeAlreadyMastered(), c.mastered) << c.what;
        EXPECT_TRUE(social().IsLaunchedByChallengeLink()) << c.what << ": the loading screen greets it";
        EXPECT_FALSE(social().CanStartFirstChallengeGame()) << c.what;
    }
    StartFirstRun();
    EXPECT_EQ(gc.gm, sp);
}

TEST_F(SocialTest, BeatingAReplayAddsItsIdToTheBeatenList) {
    std::string record = FriendRecord("Ann", "friend-id", "0b7e4a52-3c1d-4f6a-8e9b-2d5c7a1f3e40", 0);
    // The replaced piece is exactly six characters long, from the first quote to the digit. If
    // FriendRecord no longer wrote that text, find would return npos and replace would throw.
    record.replace(record.find("\"UG\":3"), 6, "\"UG\":0");  // no gems for a continue
    Launch(ChallengeLink::Compose(record));
    StartFirstRun();
    ASSERT_EQ(gc.gm, cg);
    Hold(30);  // a friend's score of 0 is beaten at the first move
    Release();
    gc.PlayerOffLine();  // the record spent no gems: no continue
    // Gives the scene time to bring up the game-over dialog, which is counted next.
    Seconds(1.2f);
    EXPECT_EQ(cg->gameOverDialogs, 1);
    // Asks a newly constructed manager instead of SocialGaming::cm, so the id must have been
    // stored outside the running scene's instance.
    EXPECT_TRUE(ChallengeManager().IsChallengeAlreadyMastered("0b7e4a52-3c1d-4f6a-8e9b-2d5c7a1f3e40"));
}

TEST_F(SocialTest, AReferralWithoutAGameClearsTheLastGame) {
    StartFirstRun();
    FinishARun();
    ASSERT_TRUE(SocialGaming::lastGame.has_value());
    // Scheme and path are right and only the game parameter is missing. Even so the finished run's
    // record is dropped, so it can't be taken for something just received.
    Launch("holdline://challenge?from=somewhere");
    EXPECT_FALSE(SocialGaming::lastGame.has_value());
    EXPECT_TRUE(Debug::Contains("No referral data found"));
}

TEST_F(SocialTest, EveryBadLinkLeavesOneLineAndANormalGame) {
    std::string manyTiles = "{\"TIME\":\"0\",\"T\":[";
    // Counts up to and including MAX_TILES, which makes one tile too many. Reading refuses such a
    // record as a whole, unlike AddTileDTO, which just drops the surplus.
    for (int i = 0; i <= SocialCache::MAX_TILES; ++i)
        manyTiles += std::string(i ? "," : "") + "{\"T\":\"TILE_1\"}";
    manyTiles += "]}";
    // Links written by hand fail before a record is read. Those made with Compose are well formed,
    // so the fault lies in the record they carry.
    const struct {
        const char* what;
        std::string link;
        const char* line;  // what the one log line says
    } cases[] = {
        {"wrong scheme", "https://challenge?game=e30", "Failed to retrieve referral data"},
        {"wrong path", "holdline://challenges?game=e30", "not a challenge link"},
        {"no game", "holdline://challenge?x=1", "No referral data found"},
        {"empty game", "holdline://challenge?game=", "No referral data found"},
        {"not base64url", "holdline://challenge?game=e30=", "not unpadded base64url"},
        {"not a record", ChallengeLink::Compose("hello"), "Challenge record not read"},
        {"no time", ChallengeLink::Compose("{\"UN\":\"Ann\",\"T\":[]}"), "Challenge record not read"},
        {"too many tiles", ChallengeLink::Compose(manyTiles), "Challenge record not read"},
        {"too deep", ChallengeLink::Compose(std::string(100, '[') + std::string(100, ']')),
         "Challenge record not read"},
        {"too long", "holdline://challenge?game=" + std::string(ChallengeLink::MAX_LENGTH, 'e'), "more than"},
        {"control character", ChallengeLink::Compose(FriendRecord("Ann\x07\n")), "control character"},
        {"invalid UTF-8", ChallengeLink::Compose(FriendRecord("Ann\xC3\x28")), "not UTF-8"},
    };
    for (const auto& c : cases) {
        // The log grows from case to case, so the single expected line is counted from here.
        const std::size_t before = Debug::Lines().size();
        Launch(c.link);
        const auto& lines = Debug::Lines();
        ASSERT_EQ(lines.size(), before + 1)
            << c.what << ": " << (lines.size() > before ? lines.back().text : "");
        EXPECT_NE(lines.back().text.find(c.line), std::string::npos) << c.what << ": " << lines.back().text;
        // Holds for the overlong link too, so the log line can't repeat its input in full.
        EXPECT_LT(lines.back().text.size(), 300u) << c.what;
        EXPECT_FALSE(SocialGaming::lastGame.has_value()) << c.what;
        EXPECT_FALSE(social().IsLaunchedByChallengeLink()) << c.what;
        EXPECT_FALSE(social().CanStartFirstChallengeGame()) << c.what;
    }
    StartFirstRun();
    EXPECT_EQ(gc.gm, sp) << "the game starts as without a link";
}

TEST_F(SocialTest, PostingWithFactorOneReportsTheRunsScore) {
    auto games = std::make_unique<LocalGamesService>(
        fresh.folder, [] { return std::string("Me"); }, [] { return std::string("me-id"); });
    // The reference is taken before the pointer is moved away, and stays valid for as long as
    // SocialServices holds the service.
    LocalGamesService& service = *games;
    SocialServices::SetGames(std::move(games));
    IngameStats::GetIGS().Score = 1234;
    IngameStats::GetIGS().Factor = 1;

    // An empty optional tells "callback not called" apart from "called with false". The checks
    // right after each post also require the callback to run before PostNewScore returns.
    std::optional<bool> posted;
    Leaderboard::PostNewScore([&](bool ok) { posted = ok; });
    EXPECT_EQ(posted, false) << "not signed in yet";
    EXPECT_TRUE(LeaderboardTable::Load(fresh.folder).Entries().empty());

    Leaderboard::Login();
    EXPECT_TRUE(service.IsAuthenticated());
    Leaderboard::PostNewScore([&](bool ok) { posted = ok; });
    EXPECT_EQ(posted, true);
    const LeaderboardTable board = LeaderboardTable::Load(fresh.folder);
    ASSERT_EQ(board.Entries().size(), 1u);
    EXPECT_EQ(board.Entries()[0].score, 1234);
    EXPECT_EQ(board.Entries()[0].name, "Me");
    EXPECT_FALSE(board.Entries()[0].isFriend);
}

}  // namespace
