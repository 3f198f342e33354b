#pragma once
// The program opens with its loading screen for one second; at 60 frames a second (headless, or a fixed
// step of 1/60 s) the first run is set up in frame 61. Scripts of the run count from there:
// AfterLoading(5) is the run's fifth frame.
constexpr int LOADING_FRAMES = 61;
constexpr int AfterLoading(int frame) { return LOADING_FRAMES + frame; }
