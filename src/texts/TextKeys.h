#pragma once
// The keys the text table reads, in reading order, and the read-only text property of each key, as
// X(PropertyName, "key") entries. Store items and purchase texts have a key but no property.
#include <array>
#include <string_view>

// "store" appears twice: the table is read in this order and the second read changes nothing.
// clang-format off
inline constexpr std::array<std::string_view, 264> TEXT_KEYS = {
    "play_with_friends", "play_with_friends_desc", "random_multiplayer", "random_multiplayer_desc",
    "training_singleplayer", "training_singleplayer_desc", "invite_fb_friends", "invite_fb_friends_desc",
    "login_to_fb", "login_to_fb_desc", "privacy_policy", "settings", "music", "sound", "cookie_consent_title",
    "cookie_consent_text", "cookie_consent_accept_and_close", "cookie_consent_more_info", "speedometer",
    "invitation_title", "new_game_invite", "play_again_invite", "accept", "decline", "connecting",
    "hold_the_line", "touch_to_move", "touch_me", "to_play", "aware_of_moving_tiles", "skip_tutorial",
    "open_store", "pile_of_gems", "bag_of_gems", "bucket_of_gems", "sack_of_gems", "chest_of_gems",
    "wagon_of_gems", "pile_of_coins", "sack_of_coins", "chest_of_coins", "not_enough_gems_title",
    "not_enough_gems_text", "level", "playerLevel", "gameLevel", "add_friends_title",
    "invite_fb_friends_button_top", "invite_fb_friends_button_bottom", "next_level", "unlock_level",
    "level_unlocked", "coming_soon", "new_version_title", "new_version_text", "download_new_version",
    "connection_lost_title", "connection_lost_desc", "try_to_reconnect", "waiting_for_players", "score",
    "highscore", "score_lc", "highscore_lc", "coin", "coins", "gem", "gems", "gems_uc", "daily_letter",
    "daily_letters", "daily_challenge", "daily_challenges", "power_up", "power_ups", "shield_pu",
    "shield_pus", "wings_pu", "wings_pus", "haste_pu", "haste_pus", "snail_pu", "snail_pus",
    "score_doubler_pu", "score_doubler_pus", "new_sp_game", "new_sp_games", "new_ch_game", "new_ch_games",
    "ch_game_won", "ch_games_won", "ch_games_won_in_a_row", "challenge_sent", "challenges_sent",
    "dont_die_in_ch_game", "dont_die_in_ch_games", "dont_die_in_ch_games_in_a_row", "upgrade_shield_to_lvl",
    "upgrade_wings_to_lvl", "upgrade_snail_to_lvl", "upgrade_score_doubler_to_lvl",
    "upgrade_all_powers_to_lvl", "new_mp_game", "new_mp_games", "new_friends_game", "new_friends_games",
    "friends_game_won", "friends_games_won", "mp_game_won", "mp_games_won", "friends_games_in_a_row_won",
    "mp_games_in_a_row_won", "collect", "collect_in_one_run", "spend", "complete", "complete_in_one_run",
    "left", "complete_days_in_a_row", "make_score_points", "make_score_points_in_one_run", "pick_up",
    "pick_up_in_one_run", "mission_completed_progress", "mission_set_completed_progress", "missions",
    "mission_reward_for", "mission_set", "skip", "beat_the_highscore", "don_die_in_a_sp_game",
    "don_die_in_sp_games", "don_die_in_a_mp_game", "don_die_in_mp_games", "don_die_in_a_friends_game",
    "don_die_in_friends_games", "don_die", "don_die_in_a_row", "exit_game", "exit", "check_exit",
    "fb_feed_no_score", "fb_feed_score_pre", "fb_feed_score_post", "fb_feed_link_name", "fb_feed_link_cap",
    "store", "some_gems", "some_more_gems", "much_more_gems", "lots_of_gems", "some_coins", "some_more_coins",
    "much_more_coins", "lots_of_coins", "remove_ads", "ads_removed", "restore_purchases", "day", "today",
    "dc_complete", "collect_letters", "time_left", "next_challenge_in", "come_back_and_win",
    "download_game_button", "house_ads_dialog_title", "play", "send", "win_a_game", "win_games_in_a_row",
    "upgrade", "continue_game", "continue_games", "continue_game_in_one_run", "house_ad_button_top",
    "house_ad_button_bottom", "house_ad", "free_stuff_video_title", "free_stuff_video_label", "watch_video",
    "double_reward", "info_title", "close", "you_crashed", "continue_free", "continue_spend", "game_over",
    "press_and_hold_to_move", "release_to_pause", "rate_our_app", "rate_text", "rate_yes", "rate_later",
    "rate_no", "tips_title", "loading", "store", "store_dialog_store_tab_title",
    "store_dialog_boosts_tab_title", "shield_boost_name", "shield_boost_desc", "wings_boost_name",
    "wings_boost_desc", "haste_boost_name", "haste_boost_desc", "snail_boost_name", "snail_boost_desc",
    "score_boost_name", "score_boost_desc", "boost_buy_max_text", "upgrade_info_dialog_title",
    "upgrade_info_text", "upgrade_now_button", "collect_bonus_title", "collect_bonus_button",
    "reengagement_title", "reengagement_msg", "reengagement_welcome_bonus", "challenge_won",
    "challenge_friend", "challenge_friend_desc", "challenge_friends_dialog_title",
    "challenge_friends_dialog_desc", "challenge_friends_dialog_sm_info", "challenge_friends_dialog_reward",
    "challenge_friends_now_button", "challenge_friends_short_text", "more_info_button", "great_run",
    "challenge_info_dialog_title", "nicknamePlaceholder", "nickname", "your_nickname",
    "new_challenge_info_title", "new_challenge_desc", "challenger", "challenge_level", "score_to_beat",
    "available_blue_gems", "start_challenge", "new_game", "challenge_failed", "challenge_succeeded",
    "challenge_prize", "challenge_invite_subject", "challenge_invite_normal_body",
    "challenge_invite_good_body", "challenge_self_info_title", "challenge_self_info_desc",
    "challenge_already_beaten_title", "challenge_already_beaten_desc", "ads_privacy_settings",
    "usage_analytics_privacy_settings",
    // The game's own texts for sending a challenge, the leaderboard screen and its nickname panel.
    "challenge_copy_link", "challenge_send_email", "challenge_link_copied", "leaderboard_title",
    "leaderboard_empty", "nickname_edit", "nickname_done",
    // The game's own texts for the ad network's consent form.
    "ads_consent_text", "ads_consent_personalised", "ads_consent_non_personalised",
};
// clang-format on

#define HOLDLINE_TEXT_PROPERTIES(X)                                      \
    X(PlayWithFriends, "play_with_friends")                              \
    X(PlayWithFriendsDesc, "play_with_friends_desc")                     \
    X(RandomMultiplayer, "random_multiplayer")                           \
    X(RandomMultiplayerDesc, "random_multiplayer_desc")                  \
    X(SingleplayerTraining, "training_singleplayer")                     \
    X(SingleplayerTrainingDesc, "training_singleplayer_desc")            \
    X(InviteFBFriends, "invite_fb_friends")                              \
    X(InviteFBFriendsDesc, "invite_fb_friends_desc")                     \
    X(LoginToFB, "login_to_fb")                                          \
    X(LoginToFBDesc, "login_to_fb_desc")                                 \
    X(PrivacyPolicy, "privacy_policy")                                   \
    X(Settings, "settings")                                              \
    X(Music, "music")                                                    \
    X(Sound, "sound")                                                    \
    X(CookieConsentTitle, "cookie_consent_title")                        \
    X(CookieConsentText, "cookie_consent_text")                          \
    X(CookieConsentAccept, "cookie_consent_accept_and_close")            \
    X(CookieConsentInfo, "cookie_consent_more_info")                     \
    X(Speedometer, "speedometer")                                        \
    X(InvitationTitle, "invitation_title")                               \
    X(NewGameInvite, "new_game_invite")                                  \
    X(PlayAgainInvite, "play_again_invite")                              \
    X(Accept, "accept")                                                  \
    X(Decline, "decline")                                                \
    X(Connecting, "connecting")                                          \
    X(StayOnTheLine, "hold_the_line")                                    \
    X(KeepTouching, "touch_to_move")                                     \
    X(TouchMe, "touch_me")                                               \
    X(ToPlay, "to_play")                                                 \
    X(AwareMovingTiles, "aware_of_moving_tiles")                         \
    X(SkipTutorial, "skip_tutorial")                                     \
    X(OpenStore, "open_store")                                           \
    X(PileOfGems, "pile_of_gems")                                        \
    X(BagOfGems, "bag_of_gems")                                          \
    X(BucketOfGems, "bucket_of_gems")                                    \
    X(SackOfGems, "sack_of_gems")                                        \
    X(ChestOfGems, "chest_of_gems")                                      \
    X(WagonOfGems, "wagon_of_gems")                                      \
    X(PileOfCoins, "pile_of_coins")                                      \
    X(SackOfCoins, "sack_of_coins")                                      \
    X(ChestOfCoins, "chest_of_coins")                                    \
    X(NotEnoughGemsTitle, "not_enough_gems_title")                       \
    X(NotEnoughGemsText, "not_enough_gems_text")                         \
    X(Level, "level")                                                    \
    X(PlayerLevel, "playerLevel")                                        \
    X(GameLevel, "gameLevel")                                            \
    X(AddFriendsTitle, "add_friends_title")                              \
    X(InviteFBFriendsTop, "invite_fb_friends_button_top")                \
    X(InviteFBFriendsBottom, "invite_fb_friends_button_bottom")          \
    X(NextLevel, "next_level")                                           \
    X(UnlockLevel, "unlock_level")                                       \
    X(LevelUnlocked, "level_unlocked")                                   \
    X(ComingSoon, "coming_soon")                                         \
    X(NewVersionTitle, "new_version_title")                              \
    X(NewVersionText, "new_version_text")                                \
    X(DownloadNewVersion, "download_new_version")                        \
    X(ConnectionLostTitle, "connection_lost_title")                      \
    X(ConnectionLostDesc, "connection_lost_desc")                        \
    X(TryToReconnect, "try_to_reconnect")                                \
    X(WaitingForPlayers, "waiting_for_players")                          \
    X(Score, "score")                                                    \
    X(Highscore, "highscore")                                            \
    X(ScoreLC, "score_lc")                                               \
    X(HighscoreLC, "highscore_lc")                                       \
    X(Coin, "coin")                                                      \
    X(Coins, "coins")                                                    \
    X(Gem, "gem")                                                        \
    X(Gems, "gems")                                                      \
    X(GemsUC, "gems_uc")                                                 \
    X(DailyLetter, "daily_letter")                                       \
    X(DailyLetters, "daily_letters")                                     \
    X(DailyChallenge, "daily_challenge")                                 \
    X(DailyChallenges, "daily_challenges")                               \
    X(PowerUp, "power_up")                                               \
    X(PowerUps, "power_ups")                                             \
    X(ShieldPU, "shield_pu")                                             \
    X(ShieldPUs, "shield_pus")                                           \
    X(WingsPU, "wings_pu")                                               \
    X(WingsPUs, "wings_pus")                                             \
    X(HastePU, "haste_pu")                                               \
    X(HastePUs, "haste_pus")                                             \
    X(SnailPU, "snail_pu")                                               \
    X(SnailPUs, "snail_pus")                                             \
    X(ScoreDPU, "score_doubler_pu")                                      \
    X(ScoreDPUs, "score_doubler_pus")                                    \
    X(NewSPGame, "new_sp_game")                                          \
    X(NewSPGames, "new_sp_games")                                        \
    X(NewCHGame, "new_ch_game")                                          \
    X(NewCHGames, "new_ch_games")                                        \
    X(CHGameWon, "ch_game_won")                                          \
    X(CHGamesWon, "ch_games_won")                                        \
    X(CHGamesWonInARow, "ch_games_won_in_a_row")                         \
    X(ChallengeSent, "challenge_sent")                                   \
    X(ChallengesSent, "challenges_sent")                                 \
    X(DontDieInChGame, "dont_die_in_ch_game")                            \
    X(DontDieInChGames, "dont_die_in_ch_games")                          \
    X(DontDieInChGamesInARow, "dont_die_in_ch_games_in_a_row")           \
    X(UpgradeShieldToLvl, "upgrade_shield_to_lvl")                       \
    X(UpgradeWingsToLvl, "upgrade_wings_to_lvl")                         \
    X(UpgradeSnailToLvl, "upgrade_snail_to_lvl")                         \
    X(UpgradeScoreDoublerToLvl, "upgrade_score_doubler_to_lvl")          \
    X(UpgradeAllPowerUpsToLvl, "upgrade_all_powers_to_lvl")              \
    X(NewMPGame, "new_mp_game")                                          \
    X(NewMPGames, "new_mp_games")                                        \
    X(NewFriendsGame, "new_friends_game")                                \
    X(NewFriendsGames, "new_friends_games")                              \
    X(FriendsGameWon, "friends_game_won")                                \
    X(FriendsGamesWon, "friends_games_won")                              \
    X(MPGameWon, "mp_game_won")                                          \
    X(MPGamesWon, "mp_games_won")                                        \
    X(FriendsGameInARowWon, "friends_games_in_a_row_won")                \
    X(MPGamesInARowWon, "mp_games_in_a_row_won")                         \
    X(Collect, "collect")                                                \
    X(CollectInOneRun, "collect_in_one_run")                             \
    X(Spend, "spend")                                                    \
    X(Complete, "complete")                                              \
    X(CompleteInOneRun, "complete_in_one_run")                           \
    X(Left, "left")                                                      \
    X(CompleteDaysInARow, "complete_days_in_a_row")                      \
    X(MakeScorePoints, "make_score_points")                              \
    X(MakeScorePointsInOneRun, "make_score_points_in_one_run")           \
    X(PickUp, "pick_up")                                                 \
    X(PickUpInOneRun, "pick_up_in_one_run")                              \
    X(MissionXCompleted, "mission_completed_progress")                   \
    X(MissionSetXCompleted, "mission_set_completed_progress")            \
    X(Missions, "missions")                                              \
    X(MissionRewardFor, "mission_reward_for")                            \
    X(MissionSet, "mission_set")                                         \
    X(Skip, "skip")                                                      \
    X(BeatTheHighscore, "beat_the_highscore")                            \
    X(DontDieInSPGame, "don_die_in_a_sp_game")                           \
    X(DontDieInSPGames, "don_die_in_sp_games")                           \
    X(DontDieInMPGame, "don_die_in_a_mp_game")                           \
    X(DontDieInMPGames, "don_die_in_mp_games")                           \
    X(DontDieInFriendsGame, "don_die_in_a_friends_game")                 \
    X(DontDieInFriendsGames, "don_die_in_friends_games")                 \
    X(DontDie, "don_die")                                                \
    X(DontDieInARow, "don_die_in_a_row")                                 \
    X(ExitGame, "exit_game")                                             \
    X(Exit, "exit")                                                      \
    X(ExitWindowText, "check_exit")                                      \
    X(FBFeedNoScore, "fb_feed_no_score")                                 \
    X(FBFeedScorePre, "fb_feed_score_pre")                               \
    X(FBFeedScorePost, "fb_feed_score_post")                             \
    X(FBFeedLinkName, "fb_feed_link_name")                               \
    X(FBFeedLinkCap, "fb_feed_link_cap")                                 \
    X(Store, "store")                                                    \
    X(Day, "day")                                                        \
    X(Today, "today")                                                    \
    X(DCComplete, "dc_complete")                                         \
    X(CollectLetters, "collect_letters")                                 \
    X(TimeLeft, "time_left")                                             \
    X(NextChallengeIn, "next_challenge_in")                              \
    X(ComeBackAndWin, "come_back_and_win")                               \
    X(DownloadAGameButton, "download_game_button")                       \
    X(HouseAdsDialogTitle, "house_ads_dialog_title")                     \
    X(Play, "play")                                                      \
    X(Send, "send")                                                      \
    X(WinAGame, "win_a_game")                                            \
    X(WinGamesInARow, "win_games_in_a_row")                              \
    X(Upgrade, "upgrade")                                                \
    X(ContinueGame, "continue_game")                                     \
    X(ContinueGames, "continue_games")                                   \
    X(ContinueGameInOneRun, "continue_game_in_one_run")                  \
    X(HouseAdButtonTop, "house_ad_button_top")                           \
    X(HouseAdButtonBottom, "house_ad_button_bottom")                     \
    X(HouseAd, "house_ad")                                               \
    X(FreeStuffVideoTitle, "free_stuff_video_title")                     \
    X(FreeStuffVideoLabel, "free_stuff_video_label")                     \
    X(WatchVideo, "watch_video")                                         \
    X(DoubleReward, "double_reward")                                     \
    X(InfoDialogTitle, "info_title")                                     \
    X(Close, "close")                                                    \
    X(YouCrashed, "you_crashed")                                         \
    X(ContinueForFree, "continue_free")                                  \
    X(SpendGems, "continue_spend")                                       \
    X(GameOver, "game_over")                                             \
    X(PressAndHoldToMove, "press_and_hold_to_move")                      \
    X(ReleaseToPause, "release_to_pause")                                \
    X(RateOurApp, "rate_our_app")                                        \
    X(RateText, "rate_text")                                             \
    X(RateYes, "rate_yes")                                               \
    X(RateLater, "rate_later")                                           \
    X(RateNo, "rate_no")                                                 \
    X(TipsTitle, "tips_title")                                           \
    X(Loading, "loading")                                                \
    X(StoreDialogStoreTabTitle, "store_dialog_store_tab_title")          \
    X(StoreDialogBoostsTabTitle, "store_dialog_boosts_tab_title")        \
    X(BoostNameShield, "shield_boost_name")                              \
    X(BoostDeskShield, "shield_boost_desc")                              \
    X(BoostNameWings, "wings_boost_name")                                \
    X(BoostDescWings, "wings_boost_desc")                                \
    X(BoostNameHaste, "haste_boost_name")                                \
    X(BoostDescHaste, "haste_boost_desc")                                \
    X(BoostNameSnail, "snail_boost_name")                                \
    X(BoostDescSnail, "snail_boost_desc")                                \
    X(BoostNameScore, "score_boost_name")                                \
    X(BoostDescScore, "score_boost_desc")                                \
    X(BoostBuyMax, "boost_buy_max_text")                                 \
    X(UpgradeInfoDialogTitle, "upgrade_info_dialog_title")               \
    X(UpgradeInfoText, "upgrade_info_text")                              \
    X(UpgradeNowButton, "upgrade_now_button")                            \
    X(CollectBonusTitle, "collect_bonus_title")                          \
    X(CollectBonusButton, "collect_bonus_button")                        \
    X(ReengagementTitle, "reengagement_title")                           \
    X(ReengagementMsg, "reengagement_msg")                               \
    X(ReengagementWelcomeBonus, "reengagement_welcome_bonus")            \
    X(ChallengeWon, "challenge_won")                                     \
    X(ChallengeFriend, "challenge_friend")                               \
    X(ChallengeFriendDesc, "challenge_friend_desc")                      \
    X(ChallengeFriendDialogTitle, "challenge_friends_dialog_title")      \
    X(ChallengeFriendsDialogDesc, "challenge_friends_dialog_desc")       \
    X(ChallengeFrinedsDialogSMInfo, "challenge_friends_dialog_sm_info")  \
    X(ChallengeFriendsDialogReward, "challenge_friends_dialog_reward")   \
    X(ChallengeFriendsNowButton, "challenge_friends_now_button")         \
    X(ChallengeFriendsShrotText, "challenge_friends_short_text")         \
    X(MoreInfoButton, "more_info_button")                                \
    X(GreatRun, "great_run")                                             \
    X(ChallengeInfoDialogTitle, "challenge_info_dialog_title")           \
    X(NicknamePlaceholder, "nicknamePlaceholder")                        \
    X(Nickname, "nickname")                                              \
    X(YourNickname, "your_nickname")                                     \
    X(NewChallengeInfoTitle, "new_challenge_info_title")                 \
    X(NewChallengeDesc, "new_challenge_desc")                            \
    X(Challenger, "challenger")                                          \
    X(ChallengeLevel, "challenge_level")                                 \
    X(ScoreToBeat, "score_to_beat")                                      \
    X(AvailableBlueGems, "available_blue_gems")                          \
    X(StartChallenge, "start_challenge")                                 \
    X(NewGame, "new_game")                                               \
    X(ChallengeFailed, "challenge_failed")                               \
    X(ChallengeSucceeded, "challenge_succeeded")                         \
    X(ChallengePrize, "challenge_prize")                                 \
    X(ChallengeInviteSubject, "challenge_invite_subject")                \
    X(ChallengeInviteNormalBody, "challenge_invite_normal_body")         \
    X(ChallengeInviteGoodBody, "challenge_invite_good_body")             \
    X(ChallengeSelfTitle, "challenge_self_info_title")                   \
    X(ChallengeSelfDesc, "challenge_self_info_desc")                     \
    X(ChallengeAlreadyBeatenTitle, "challenge_already_beaten_title")     \
    X(ChallengeAlreadyBeatenDesc, "challenge_already_beaten_desc")       \
    X(AdsPrivacySettings, "ads_privacy_settings")                        \
    X(UsageAnalyticsPrivacySettings, "usage_analytics_privacy_settings") \
    X(ChallengeCopyLink, "challenge_copy_link")                          \
    X(ChallengeSendEmail, "challenge_send_email")                        \
    X(ChallengeLinkCopied, "challenge_link_copied")                      \
    X(LeaderboardTitle, "leaderboard_title")                             \
    X(LeaderboardEmpty, "leaderboard_empty")                             \
    X(NicknameEdit, "nickname_edit")                                     \
    X(NicknameDone, "nickname_done")                                     \
    X(AdsConsentText, "ads_consent_text")                                \
    X(AdsConsentPersonalised, "ads_consent_personalised")                \
    X(AdsConsentNonPersonalised, "ads_consent_non_personalised")
