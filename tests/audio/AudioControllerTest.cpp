/*
 * Runs the audio controller against a device that records requests, so a test judges sound by
 * counting them and reading the last one's clip, volume and loop flag. The fixture installs the
 * device and saves the profile first; a test then calls Build, which adds the controller, and may
 * change the profile before that call. Effects and music have separate switches, and the tests
 * check that each acts alone, is stored, and is obeyed at start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioSetup.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/SingleInstance.h"
#include "track/TrackFixture.h"

namespace {

// The game's central object with its run controller, a profile that has been saved once (so that its
// switches survive a reload), and the audio added as the scene builder adds it. Sounds go to a silent
// device that keeps every request.
class AudioControllerTest : public TrackTest {
  protected:
    // By the time this body runs the members below are built, so the device is installed after the
    // scene exists but before Build adds the audio.
    AudioControllerTest() { AudioDevice::Set(&device); }
    // A destructor body runs before the members go, so the globals are reset while device and
    // track still exist.
    ~AudioControllerTest() override { ResetGlobals(); }

    // Separate from the constructor, so that a test can set the profile's switches before the
    // controller reads them.
    void Build() {
        audio = AddAudioController(*central);
        music = audio->music;
    }
    size_t Requests() const { return device.requests().size(); }
    // A profile read back from the store, as the next start of the game sees it.
    static GameStats Reloaded() { return GameStats(false); }

    SilentAudioDevice device;
    // Must stay above central, whose initialiser searches this scene; members are initialised in
    // the order they are declared.
    TrackScene track;
    GameObject* central = track.scene.FindWithTag(Tags::GAME_CONTROLLER);
    // The reference names the game's own profile, not a copy, so a change made through it is seen
    // by the controller. SaveAll runs before the reference is bound.
    GameStats& profile = []() -> GameStats& {
        GameStats::gs()->SaveAll();
        return *GameStats::gs();
    }();
    AudioController* audio = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(AudioControllerTest, CreationFindsItsPartnersAndStartsTheMusicQuietly) {
    Build();
    EXPECT_EQ(AudioController::ac, audio);
    EXPECT_EQ(audio->c, track.controller);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->gameObject()->CompareTag("Music"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, AudioController::GAME_OVER_MUSIC_VOLUME);
    ASSERT_FALSE(device.requests().empty());
    EXPECT_EQ(device.requests().back().clip, music->clip);
    EXPECT_TRUE(device.requests().back().loop);
    EXPECT_FLOAT_EQ(device.requests().back().volume, 0.3f);
    EXPECT_TRUE(audio->IsSoundOn());
    EXPECT_TRUE(audio->IsMusicOn());
}

TEST_F(AudioControllerTest, EveryNamedEffectPlaysItsClipOnceAtItsScale) {
    Build();
    AudioController& a = *audio;
    struct Case {
        const char* name;
        std::function<void()> play;
        // A reference into the controller, so the table is valid only while audio lives. Several
        // effects share a clip: six of them play gemCollected, so the clip alone does not tell
        // which method ran.
        const std::shared_ptr<AudioClip>& clip;
        float volume;  // the effects source plays at 1, and a one-shot cannot pass full volume
    };
    const std::vector<Case> cases = {
        {"ButtonPressed", [&] { a.PlayButtonPressed(); }, a.buttonSound, 1},
        {"DCComplete", [&] { a.PlayDCComplete(); }, a.dcComplete, 1},
        {"MissionCompleted", [&] { a.PlayMissionCompleted(); }, a.dcComplete, 1},
        {"MissionSetCompleted", [&] { a.PlayMissionSetCompleted(); }, a.dcComplete, 1},
        {"CharCollected", [&] { a.PlayCharCollected(); }, a.gemCollected, 1},
        {"GemCollected", [&] { a.PlayGemCollected(); }, a.gemCollected, 1},
        {"WingsCollected", [&] { a.PlayWingsCollected(); }, a.gemCollected, 1},
        {"SnailCollected", [&] { a.PlaySnailCollected(); }, a.gemCollected, 1},
        {"HasteCollected", [&] { a.PlayHasteCollected(); }, a.gemCollected, 1},
        {"ScoreX2Collected", [&] { a.PlayScoreX2Collected(); }, a.gemCollected, 1},
        {"GameOver", [&] { a.PlayGameOver(); }, a.gameOver, 1},
        {"ScoreCount", [&] { a.PlayScoreCount(); }, a.scoreCount, 1},
        {"Excellent", [&] { a.PlayExcellent(); }, a.excellent, 1},
        {"HighScore", [&] { a.PlayHighScore(); }, a.highScore, 1},
        {"CoinCollected", [&] { a.PlayCoinCollected(); }, a.coinCollected, 1},
        {"ContinueGame", [&] { a.PlayContinueGame(); }, a.continueGame, 1},
        {"AdsRemoved", [&] { a.PlayAdsRemoved(); }, a.continueGame, 1},
        {"RewardCollected", [&] { a.PlayRewardCollected(); }, a.continueGame, 1},
        {"ShieldCollected (scale 3)", [&] { a.PlayShieldCollected(); }, a.shield, 1},
        {"OctopusAttack", [&] { a.PlayOctopusAttack(); }, a.octopusAttack, 1},
        {"RocketLaunched", [&] { a.PlayRocketLaunched(); }, a.rocketLaunch, 1},
        {"FireballFired(0.4)", [&] { a.PlayFireballFired(0.4f); }, a.fireballFired, 0.4f},
        {"Applause", [&] { a.PlayApplause(); }, a.applause, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clip, nullptr);
        // Counted anew for each case, so the music's start and the earlier effects do not matter;
        // the difference must be exactly one.
        const size_t before = Requests();
        c.play();
        ASSERT_EQ(Requests(), before + 1);
        EXPECT_EQ(device.requests().back().clip, c.clip);
        // Scale 3 for the shield arrives as 1, while 0.4 for the fireball stays 0.4.
        EXPECT_FLOAT_EQ(device.requests().back().volume, c.volume);
        EXPECT_FALSE(device.requests().back().loop);
    }
}

TEST_F(AudioControllerTest, EffectsOffSilenceEveryEffectAndLeaveTheMusicAlone) {
    Build();
    audio->TurnSoundOn(false);
    const size_t before = Requests();
    audio->PlayGameOver();
    audio->PlayCoinCollected();
    audio->PlayShieldCollected();
    audio->PlayFireballFired(1);
    audio->PlayAudio(audio->applause, 1);
    EXPECT_EQ(Requests(), before);
    EXPECT_TRUE(music->isPlaying());

    audio->TurnSoundOn(true);
    EXPECT_EQ(Requests(), before) << "switching effects on starts nothing";
    audio->PlayCoinCollected();
    EXPECT_EQ(Requests(), before + 1);
}

TEST_F(AudioControllerTest, MusicSwitchStopsAndRestartsTheTuneFromItsBeginning) {
    Build();
    audio->TurnMusicOn(false);
    EXPECT_FALSE(music->isPlaying());
    const size_t before = Requests();
    audio->TurnMusicOn(true);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(Requests(), before + 1) << "a stopped tune starts again";
    EXPECT_EQ(device.requests().back().clip, music->clip);
    audio->TurnMusicOn(true);
    EXPECT_EQ(Requests(), before + 1) << "a playing tune is not restarted";
}

TEST_F(AudioControllerTest, MuteAndUnmuteFollowTheMusicSwitch) {
    Build();
    audio->MuteMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(audio->IsMusicOn()) << "muting is not switching off";
    audio->UnmuteMusic();
    EXPECT_TRUE(music->isPlaying());

    // With the switch off, unmuting must not bring the music back: the switch outranks the mute.
    audio->TurnMusicOn(false);
    audio->UnmuteMusic();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioControllerTest, MusicVolumeMovesBetweenPlayAndGameOverLevels) {
    Build();
    audio->SetMusicVolumeToPlayLevel();
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    // A frame of zero length lets the scene update without time passing; the tune must still be
    // playing after it.
    track.scene.Step(0);
    EXPECT_TRUE(music->isPlaying());
    audio->SetMusicVolumeToGameOverLevel();
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
}

TEST_F(AudioControllerTest, SwitchesAreStoredInTheProfileAndSurviveAReload) {
    Build();
    audio->TurnSoundOn(false);
    audio->TurnMusicOn(false);
    EXPECT_FALSE(profile.IsSoundOn);
    EXPECT_FALSE(profile.IsMusicOn);
    // Reloaded builds a second GameStats from the store, so this passes only if the switch was
    // written and not just changed in memory.
    EXPECT_FALSE(Reloaded().IsSoundOn);
    EXPECT_FALSE(Reloaded().IsMusicOn);

    audio->TurnMusicOn(true);
    EXPECT_TRUE(Reloaded().IsMusicOn);
    EXPECT_FALSE(Reloaded().IsSoundOn) << "each switch is saved by itself";
}

TEST_F(AudioControllerTest, ProfileWithBothSwitchesOffStartsSilent) {
    profile.IsSoundOn = false;
    profile.IsMusicOn = false;
    Build();
    EXPECT_FALSE(audio->IsSoundOn());
    EXPECT_FALSE(audio->IsMusicOn());
    EXPECT_FALSE(music->isPlaying());
    // A looping request can only be the music, since the effects play without a loop, so this
    // shows that the tune was not even started briefly.
    EXPECT_TRUE(std::none_of(device.requests().begin(), device.requests().end(),
                             [](const SilentAudioDevice::Request& r) { return r.loop; }));
    const size_t before = Requests();
    audio->PlayGemCollected();
    EXPECT_EQ(Requests(), before);
    EXPECT_FALSE(Reloaded().IsSoundOn);
}

TEST_F(AudioControllerTest, TheInstanceGoesWithItsObject) {
    Build();
    // audio, music and central must not be used after this line, so the check reads only the
    // static pointer.
    track.scene.DestroyImmediate(central);
    EXPECT_EQ(AudioController::ac, nullptr);
}

}  // namespace
