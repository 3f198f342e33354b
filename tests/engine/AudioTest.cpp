/*
 * Checks playback against a silent device that records what it is asked to play, then the
 * synthesised waveforms, then the conversion of clips to 16-bit stereo frames. Sources reach the
 * device through a global set by the fixture, so playback tests read the results from the
 * fixture's device instead of listening. A volume or mute change on a playing source is read back
 * after a scene step, which carries it to the voice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AudioDeviceSound.h"
#include "engine/AudioSource.h"
#include "engine/AudioSynth.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

namespace {

class AudioTest : public ::testing::Test {
  protected:
    // The device is passed by address, so it has to outlive its use; ResetGlobals runs in
    // TearDown, while this member still exists.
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
    // An assertion that ends the test, because the next lines index into the requests.
    ASSERT_EQ(device.requests().size(), 2u);
    // The shot's scale multiplies the source's volume: 0.8 × 0.5 = 0.4, while 0.8 × 3 = 2.4 is cut
    // to 1.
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
    // Two shots and one Play make three: the volume change adjusts the running voice and starts no
    // new one.
    EXPECT_EQ(device.requests().size(), 3u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);  // switching off stops the music
    EXPECT_FALSE(source->isPlaying());

    source->gameObject()->SetActive(true);
    source->mute = true;
    source->PlayOneShot(blip);
    // The fourth request is the second Play, so switching the object back on did not restart the
    // music either.
    EXPECT_EQ(device.requests().size(), 4u);  // muted: nothing asked of the device
}

TEST_F(AudioTest, MusicVolumeFollowsTheSource) {
    auto* source = scene.CreateObject("music")->AddComponent<AudioSource>();
    source->clip = AudioSynth::Tune("music", {{60, 1}}, {}, 100);
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    // The test counts on a fresh device numbering its first voice 1.
    VoiceId voice = 1;
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0.5f);
    source->volume = 0.2f;
    scene.Step(0);
    EXPECT_FLOAT_EQ(device.VolumeOf(voice), 0.2f);
    source->mute = true;
    scene.Step(0);
    // Muting a playing source silences its voice through the volume.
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
        // Also guarantees that front() and back() below have samples to read.
        ASSERT_GT(clip->frames(), 1000) << clip->name();
        const auto& s = clip->samples();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f) << clip->name();
        EXPECT_GT(peak, 0.05f) << clip->name();
        // A clip that begins or ends away from zero makes the output jump, which is heard as a
        // click.
        EXPECT_LT(std::fabs(s.front()), 0.01f) << clip->name();
        EXPECT_LT(std::fabs(s.back()), 0.01f) << clip->name();
    }
    // Both note lists last two beats (0.5 + 0.5 + 1 and 1 + 1), and a beat at 110 per minute takes
    // 60/110 s.
    EXPECT_NEAR(clips[4]->length(), 2 * 60.0f / 110, 1e-3f);
    EXPECT_NEAR(AudioSynth::MidiToHz(69), 440, 1e-3f);
}

// The device reads every clip as 16-bit stereo at its own rate while mixing, in pieces of any length.
TEST(AudioDeviceSoundTest, ReadsClipsAsDeviceFramesInAnyPieces) {
    struct Case {
        const char* what;
        int rate, channels, frequency;
        std::vector<float> samples;
        std::vector<std::int16_t> frames;  // left, right, left, right, ...
    };
    // Samples are limited to -1..1 before interpolation: the midpoint of -1 and 2 comes out as 0,
    // not 0.5. They are then scaled by 32767 with halves rounded up, so 0.5 gives 16384 but -0.5
    // gives -16383. Nothing is extrapolated past the last sample: four samples at half rate make 3
    // × 2 + 1 = 7 frames.
    const std::vector<Case> cases = {
        // Half the device's rate (the music): every sample, then the midpoint to the next; out of range
        // clips.
        {"mono at half rate",
         22050,
         1,
         44100,
         {0, 1, -1, 2},
         {0, 0, 16384, 16384, 32767, 32767, 0, 0, -32767, -32767, 0, 0, 32767, 32767}},
        {"mono at the device's rate",
         44100,
         1,
         44100,
         {0.5f, -0.5f, -3},
         {16384, 16384, -16383, -16383, -32767, -32767}},
        // Stereo keeps its sides; a third of the rate interpolates at 1/3 and 2/3.
        {"stereo at a third",
         14700,
         2,
         44100,
         {0, 0, 0.75f, -0.75f},
         {0, 0, 8192, -8192, 16384, -16383, 24575, -24575}},
        {"no samples", 44100, 1, 44100, {}, {}},
        {"no rate", 44100, 1, 0, {0.5f}, {}},
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<AudioClip>("clip", c.rate, c.channels, c.samples);
        AudioDeviceSound sound(clip, c.frequency);
        // A frame is a left and right pair, hence the factor of two; a wrong count must stop here,
        // as the buffers are sized from the expected frames.
        ASSERT_EQ(sound.frames() * 2, c.frames.size()) << c.what;
        std::vector<std::int16_t> whole(c.frames.size()), pieces(c.frames.size());
        sound.Read(0, sound.frames(), whole.data());
        EXPECT_EQ(whole, c.frames) << c.what;
        // Pieces of two frames start between source samples too (frame 2 of the "stereo at a
        // third" case lies at 2/3), so a read has to find its place from the offset alone. With
        // seven frames the last piece is a single one.
        for (size_t at = 0; at < sound.frames(); at += 2)
            sound.Read(at, std::min<size_t>(2, sound.frames() - at), pieces.data() + 2 * at);
        EXPECT_EQ(pieces, c.frames) << c.what;
    }
}

}  // namespace
