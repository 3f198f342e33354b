#pragma once
// Puts the scenery into a scene: the background (backdrop and river strip, the object the camera's pan moves
// for parallax) and the drifting background items. All of it draws on the sorting layer "Background"
// (orders from BACK_ORDER up), which the scene's layer list must name first, behind the track.
#include <vector>

class BackgroundItemControl;
class Camera;
class GameObject;
class LiquidController;
class Scene;

struct Scenery {
    static constexpr const char* LAYER = "Background";
    static constexpr int BACK_ORDER = -1000;

    GameObject* background = nullptr;  // give its transform to the camera's pan as `bg`
    LiquidController* liquid = nullptr;
    std::vector<BackgroundItemControl*> items;
};

// Centres the background on the camera's view (the main camera when `camera` is null, else the origin).
// The items take their drifting area from the main camera on their first frame.
Scenery BuildScenery(Scene& scene, const Camera* camera = nullptr);
