/*
 * Synthesises the game's sounds and examines the raw samples, with no audio device involved. The
 * effects come back as a list whose order must match the table of names here, and the music is
 * checked apart because it is long and loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/GameSounds.h"

namespace {

// Takes the largest sample by absolute value, so a negative swing counts too; a clip without
// samples gives 0 and fails the audible checks.
float Peak(const AudioClip& clip) {
    float p = 0;
    for (float v : clip.samples()) p = std::max(p, std::fabs(v));
    return p;
}

class GameSoundsTest : public ::testing::Test {
  protected:
    const GameSounds sounds = GameSounds::Synthesise();
};

TEST_F(GameSoundsTest, EveryEffectIsAShortAudibleClipThatStartsAndEndsAtSilence) {
    const char* names[] = {"buttonSound",   "gameOver",      "scoreCount",    "excellent",  "highScore",
                           "gemCollected",  "coinCollected", "continueGame",  "dcComplete", "shield",
                           "octopusAttack", "rocketLaunch",  "fireballFired", "applause"};
    const auto effects = sounds.Effects();
    // Must be fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(effects.size(), std::size(names));
    for (size_t i = 0; i < effects.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(effects[i], nullptr);
        const AudioClip& clip = *effects[i];
        EXPECT_EQ(clip.name(), names[i]);
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_GT(clip.length(), 0.02f);
        EXPECT_LT(clip.length(), 3.0f);
        EXPECT_GT(Peak(clip), 0.05f) << "audible";
        EXPECT_LE(Peak(clip), 1.0f) << "never clips";
        // A jump from silence to a loud sample is heard as a click, so both ends must be near
        // zero.
        EXPECT_LT(std::fabs(clip.samples().front()), 1e-3f);
        EXPECT_LT(std::fabs(clip.samples().back()), 1e-3f);
    }
}

TEST_F(GameSoundsTest, NoTwoEffectsSoundTheSame) {
    const auto effects = sounds.Effects();
    for (size_t i = 0; i < effects.size(); ++i)
        for (size_t j = i + 1; j < effects.size(); ++j)
            EXPECT_NE(effects[i]->samples(), effects[j]->samples())
                << effects[i]->name() << " and " << effects[j]->name();
}

TEST_F(GameSoundsTest, MusicIsALongLoopWhoseEndMeetsItsStart) {
    ASSERT_NE(sounds.music, nullptr);
    const AudioClip& music = *sounds.music;
    EXPECT_GT(music.length(), 10.0f);
    EXPECT_GT(Peak(music), 0.05f);
    EXPECT_LE(Peak(music), 1.0f);
    // The last sample is followed by the first when the loop wraps; with both within 0.001 of zero
    // the step is under 0.002.
    EXPECT_LT(std::fabs(music.samples().front()), 1e-3f);
    EXPECT_LT(std::fabs(music.samples().back()), 1e-3f);
}

TEST_F(GameSoundsTest, SynthesisIsRepeatable) {
    const GameSounds again = GameSounds::Synthesise();
    EXPECT_EQ(again.applause->samples(), sounds.applause->samples());
    EXPECT_EQ(again.rocketLaunch->samples(), sounds.rocketLaunch->samples());
}

}  // namespace
