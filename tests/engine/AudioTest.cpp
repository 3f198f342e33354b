#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/AudioSynth.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioDevice::Set(&device); }
    void TearDown() override { ResetGlobals(); }
    SilentAudioDevice device;
    Scene scene;
};

TEST_F(AudioTest, OneShotsScaleTheVolumeAndMusicLoopsUntilStopped) {
    auto blip = AudioSynth::Blip("coin", 880, 1320, 0.1f);
    auto tune = AudioSynth::Tune("music", {{72, 1}, {76, 1}}, {{48, 2}}, 120);
    auto* source = scene.CreateObject("audio")->AddComponent<AudioSource>();
    source->volume = 0.8f;
    source->PlayOneShot(blip, 0.5f);
    source->PlayOneShot(blip, 3.0f);  // never above full volume
    ASSERT_EQ(device.requests().size(), 2u);
    EXPECT_FLOAT_EQ(device.requests()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(device.requests()[1].volume, 1.0f);
    EXPECT_FALSE(device.requests()[0].loop);

    source->clip = tune;
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(device.requests().back().loop);
    source->volume = 0.3f;
    scene.Step(0);  // the new volume reaches the playing voice
    EXPECT_EQ(device.requests().size(), 3u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);  // switching off stops the music
    EXPECT_FALSE(source->isPlaying());

    source->gameObject()->SetActive(true);
    source->mute = true;
    source->PlayOneShot(blip);
    EXPECT_EQ(device.requests().size(), 4u);  // muted: nothing asked of the device
}

TEST_F(AudioTest, MusicVolumeFollowsTheSource) {
    auto* source = scene.CreateObject("music")->AddComponent<AudioSource>();
    source->clip = AudioSynth::Tune("music", {{60, 1}}, {}, 100);
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    VoiceId voice = 1;
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0.5f);
    source->volume = 0.2f;
    scene.Step(0);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0.2f);
    source->mute = true;
    scene.Step(0);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0.0f);
}

TEST_F(AudioTest, SynthesisedClipsStartAndEndInSilenceAndStayInRange) {
    const std::vector<std::shared_ptr<AudioClip>> clips = {
        AudioSynth::Blip("blip", 440, 880, 0.15f),
        AudioSynth::Blip("saw", 200, 100, 0.2f, 0.9f, AudioSynth::Wave::Saw),
        AudioSynth::Chime("gem", {1046.5f, 1318.5f, 1568}, 0.07f, 0.6f),
        AudioSynth::NoiseBurst("crash", 0.5f, 0.3f),
        AudioSynth::Tune("tune", {{72, 0.5f}, {-1, 0.5f}, {79, 1}}, {{48, 1}, {55, 1}}, 110),
    };
    for (const auto& clip : clips) {
        ASSERT_GT(clip->frames(), 1000) << clip->name();
        const auto& s = clip->samples();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f) << clip->name();
        EXPECT_GT(peak, 0.05f) << clip->name();
        EXPECT_LT(std::fabs(s.front()), 0.01f) << clip->name();
        EXPECT_LT(std::fabs(s.back()), 0.01f) << clip->name();
    }
    EXPECT_NEAR(clips[4]->length(), 2 * 60.0f / 110, 1e-3f);
    EXPECT_NEAR(AudioSynth::MidiToHz(69), 440, 1e-3f);
}

}  // namespace
