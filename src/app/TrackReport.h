#pragma once
// The run's figures for the executable's report: the run state, distance, speed factor and the strip, bottom
// entry first, each with its pool tag, whether it is an adaptor, its world y, where along the track it
// starts, its height and its connections by name.
#include <string>

class Controller;

class TrackReport {
  public:
    // JSON members without the braces, to go into the report object:
    // "state":"GameIsRunning","distance":0,"speedFactor":1.4,"strip":[{"tag":"TILE_0",...},...]
    static std::string Members(const Controller& controller);
    // The "strip" member's value alone: [{"tag":"TILE_0","adaptor":false,"y":0,...},...]
    static std::string StripJson(const Controller& controller);
    // The shortest text that reads back as the same float.
    static std::string Number(float value);
};
