#pragma once
// The program's side of the rating prompt: each start counts as a launch and brings the real-time clock up
// to date; the manager and its dialog join the game scene; the report gains `rating`.
class Scene;
struct AppContext;
struct GameSceneObjects;

void AddRating(Scene& scene, AppContext& context, const GameSceneObjects& objects);
