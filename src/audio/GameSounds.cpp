#include "audio/GameSounds.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "audio/AudioController.h"
#include "audio/SoundShapes.h"
#include "engine/AudioSynth.h"

namespace {

using Wave = AudioSynth::Wave;
using Layer = SoundShapes::Layer;

float Hz(int midi) { return AudioSynth::MidiToHz(midi); }

// A soft tick: the interface's buttons.
std::shared_ptr<AudioClip> Button() {
    return SoundShapes::Mix("buttonSound", {{AudioSynth::Blip("", 1100, 700, 0.07f, 0.45f, Wave::Triangle)},
                                            {AudioSynth::NoiseBurst("", 0.02f, 0.9f, 0.15f, 3)}});
}

// A falling minor phrase over a dull thump: the run is over.
std::shared_ptr<AudioClip> GameOverSound() {
    return SoundShapes::Mix(
        "gameOver",
        {{AudioSynth::NoiseBurst("", 0.25f, 0.08f, 0.8f, 7)},
         {AudioSynth::Blip("", 150, 60, 0.3f, 0.5f, Wave::Sine)},
         {SoundShapes::HeldTone("", {Hz(67), Hz(66), 0.22f, 0.32f, Wave::Triangle, 5, 20}), 0.12f},
         {SoundShapes::HeldTone("", {Hz(63), Hz(62), 0.22f, 0.32f, Wave::Triangle, 5, 20}), 0.34f},
         {SoundShapes::HeldTone("", {Hz(60), Hz(55), 0.6f, 0.34f, Wave::Triangle, 5, 30, 0.02f, 0.4f}),
          0.56f}});
}

// A tiny dry tick, played over and over while a score counts up.
std::shared_ptr<AudioClip> ScoreCount() {
    return AudioSynth::Blip("scoreCount", 1760, 1980, 0.035f, 0.3f, Wave::Square);
}

// A bright major arpeggio: a good result.
std::shared_ptr<AudioClip> Excellent() {
    return SoundShapes::Bells("excellent", {Hz(72), Hz(76), Hz(79), Hz(84)}, 0.07f, 0.6f, 0.45f);
}

// A small fanfare: three rising notes, then a held chord with a shimmer.
std::shared_ptr<AudioClip> HighScore() {
    std::vector<Layer> layers;
    const int lead[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        layers.push_back({SoundShapes::HeldTone(
                              "", {Hz(lead[i]), Hz(lead[i]), 0.14f, 0.3f, Wave::Square, 0, 0, 0.01f, 0.05f}),
                          0.13f * static_cast<float>(i)});
    for (int note : {72, 76, 79, 84})
        layers.push_back(
            {SoundShapes::HeldTone("", {Hz(note), Hz(note), 0.9f, 0.16f, Wave::Triangle, 6, 12, 0.02f, 0.6f}),
             0.4f});
    layers.push_back({SoundShapes::Bells("", {Hz(96), Hz(100)}, 0.08f, 0.7f, 0.2f), 0.42f});
    return SoundShapes::Mix("highScore", layers);
}

// Two glassy high notes: gems, letters and most power-ups.
std::shared_ptr<AudioClip> Gem() {
    return SoundShapes::Mix("gemCollected",
                            {{SoundShapes::Bells("", {Hz(88), Hz(95)}, 0.06f, 0.4f, 0.4f)},
                             {AudioSynth::Blip("", 2600, 3400, 0.06f, 0.08f, Wave::Sine), 0.06f}});
}

// The quick two-step blip of a coin.
std::shared_ptr<AudioClip> Coin() {
    return SoundShapes::Mix("coinCollected",
                            {{AudioSynth::Blip("", Hz(83), Hz(83), 0.06f, 0.3f, Wave::Square)},
                             {AudioSynth::Blip("", Hz(88), Hz(88), 0.28f, 0.3f, Wave::Square), 0.055f}});
}

// A rising sweep that lands on a chord: back in the game, a reward.
std::shared_ptr<AudioClip> Continue() {
    return SoundShapes::Mix(
        "continueGame",
        {{SoundShapes::HeldTone("", {260, 780, 0.3f, 0.25f, Wave::Triangle, 0, 0, 0.02f, 0.08f})},
         {SoundShapes::NoiseSweep("", 0.3f, 0.05f, 0.5f, 0.8f, 0.25f, 11)},
         {SoundShapes::Bells("", {Hz(79), Hz(84), Hz(88)}, 0.0f, 0.6f, 0.3f), 0.28f}});
}

// A longer climbing run of bells: the daily word or a mission is done.
std::shared_ptr<AudioClip> DailyComplete() {
    return SoundShapes::Bells("dcComplete", {Hz(72), Hz(76), Hz(79), Hz(84), Hz(88), Hz(91), Hz(96)}, 0.065f,
                              0.9f, 0.35f);
}

// A warm hum that swells and wobbles, with a sparkle on top: the shield closes round the character. Played
// at scale 3, which a one-shot caps at full volume, so it is made as loud as the other effects itself.
std::shared_ptr<AudioClip> Shield() {
    return SoundShapes::Mix(
        "shield",
        {{SoundShapes::HeldTone("", {Hz(57), Hz(64), 0.55f, 0.22f, Wave::Sine, 7, 40, 0.08f, 0.25f})},
         {SoundShapes::HeldTone("", {Hz(69), Hz(76), 0.55f, 0.1f, Wave::Triangle, 7, 40, 0.08f, 0.25f})},
         {SoundShapes::Bells("", {Hz(93)}, 0, 0.35f, 0.1f), 0.12f}});
}

// A rubbery falling "bwoop" with a splash: the octopus strikes.
std::shared_ptr<AudioClip> Octopus() {
    return SoundShapes::Mix(
        "octopusAttack",
        {{SoundShapes::HeldTone("", {240, 85, 0.38f, 0.4f, Wave::Square, 18, 80, 0.01f, 0.15f})},
         {SoundShapes::NoiseSweep("", 0.3f, 0.3f, 0.05f, 0.15f, 0.35f, 17), 0.05f}});
}

// A roaring whoosh that climbs: a rocket takes off.
std::shared_ptr<AudioClip> Rocket() {
    return SoundShapes::Mix(
        "rocketLaunch",
        {{SoundShapes::NoiseSweep("", 0.9f, 0.04f, 0.6f, 0.45f, 0.7f, 23)},
         {SoundShapes::HeldTone("", {90, 300, 0.8f, 0.12f, Wave::Saw, 30, 25, 0.15f, 0.35f})}});
}

// A short fiery puff falling in pitch.
std::shared_ptr<AudioClip> Fireball() {
    return SoundShapes::Mix("fireballFired",
                            {{SoundShapes::NoiseSweep("", 0.35f, 0.7f, 0.1f, 0.12f, 0.6f, 29)},
                             {AudioSynth::Blip("", 520, 180, 0.3f, 0.2f, Wave::Triangle)}});
}

std::shared_ptr<AudioClip> Applause() { return SoundShapes::Claps("applause", 2.2f, 150, 0.45f, 31); }

// A light, bouncy loop in C major: eight bars at 116 beats a minute.
std::shared_ptr<AudioClip> Music() {
    using Note = AudioSynth::Note;
    const std::vector<Note> melody = {
        {76, 1},    {79, 0.5f}, {81, 0.5f}, {79, 1}, {76, 1},  // bar 1
        {74, 1},    {76, 0.5f}, {79, 0.5f}, {76, 1}, {72, 1},  // 2
        {69, 1},    {72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 1},  // 3
        {76, 1.5f}, {74, 0.5f}, {74, 2},                       // 4
        {79, 1},    {81, 0.5f}, {84, 0.5f}, {81, 1}, {79, 1},  // 5
        {76, 1},    {79, 0.5f}, {81, 0.5f}, {79, 1}, {76, 1},  // 6
        {74, 1},    {76, 0.5f}, {74, 0.5f}, {72, 1}, {69, 1},  // 7
        {72, 2},    {-1, 1},    {67, 1},                       // 8
    };
    const std::vector<Note> bass = {
        {48, 1.5f}, {55, 0.5f}, {52, 2},    {43, 1.5f}, {50, 0.5f}, {55, 2},    {45, 1.5f}, {52, 0.5f},
        {41, 2},    {43, 1.5f}, {47, 0.5f}, {50, 2},    {48, 1.5f}, {55, 0.5f}, {52, 2},    {45, 1.5f},
        {52, 0.5f}, {48, 2},    {41, 1.5f}, {48, 0.5f}, {43, 2},    {48, 2},    {43, 2},
    };
    return SoundShapes::LoopTune("music", melody, bass, 116, 0.28f);
}

}  // namespace

GameSounds GameSounds::Synthesise() {
    // Every clip is built from its own parameters and seeds alone, so they are made side by side: a few
    // threads take the clips one at a time, the longest first (the music, which also splits its own work in
    // two), so that the last to finish ends soon after the others.
    GameSounds s;
    const std::function<void()> jobs[] = {
        [&s] { s.music = Music(); },
        [&s] { s.applause = Applause(); },
        [&s] { s.dcComplete = DailyComplete(); },
        [&s] { s.highScore = HighScore(); },
        [&s] { s.gameOver = GameOverSound(); },
        [&s] { s.continueGame = Continue(); },
        [&s] { s.excellent = Excellent(); },
        [&s] { s.shield = Shield(); },
        [&s] { s.rocketLaunch = Rocket(); },
        [&s] { s.octopusAttack = Octopus(); },
        [&s] { s.fireballFired = Fireball(); },
        [&s] { s.gemCollected = Gem(); },
        [&s] { s.coinCollected = Coin(); },
        [&s] { s.buttonSound = Button(); },
        [&s] { s.scoreCount = ScoreCount(); },
    };
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < std::size(jobs);) jobs[i]();
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 6u);
    std::vector<std::future<void>> helpers;
    for (unsigned k = 1; k < threads; ++k) helpers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& h : helpers) h.get();
    return s;
}

std::vector<std::shared_ptr<AudioClip>> GameSounds::Effects() const {
    return {buttonSound,  gameOver,   scoreCount, excellent,     highScore,    gemCollected,  coinCollected,
            continueGame, dcComplete, shield,     octopusAttack, rocketLaunch, fireballFired, applause};
}

void GameSounds::AssignTo(AudioController& a) const {
    a.buttonSound = buttonSound;
    a.gameOver = gameOver;
    a.scoreCount = scoreCount;
    a.excellent = excellent;
    a.highScore = highScore;
    a.gemCollected = gemCollected;
    a.coinCollected = coinCollected;
    a.continueGame = continueGame;
    a.dcComplete = dcComplete;
    a.shield = shield;
    a.octopusAttack = octopusAttack;
    a.rocketLaunch = rocketLaunch;
    a.fireballFired = fireballFired;
    a.applause = applause;
}
