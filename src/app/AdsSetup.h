#pragma once
// The program's side of the ad layer: built into the game scene (off with --no-ads or once the player has
// bought the removal, "ads_removed"), and the report member `ads`.
class Scene;
struct AppContext;
struct GameSceneObjects;

void AddAds(Scene& scene, AppContext& context, const GameSceneObjects& objects);
