#pragma once
// Assembles the game scene in the start-up order: the templates of the pool; the camera with its pan and
// shaker, the screen canvas with the red border flash, the scenery and the power-up column on the camera;
// the play field with the tile container tagged "TILES"; the game modes; the central object tagged
// "GameController" with the pool and the run controller, then its audio; then the adaptor table. Templates a
// caller registered before (a real "Player", real collectibles) are kept; missing ones get plain stand-ins.
#include <functional>
#include <future>
#include <memory>

#include "audio/GameSounds.h"
#include "ui/UiScene.h"

class AudioController;
class Cache;
class Camera;
class CameraFollowsPlayer;
class Canvas;
class CollectibleUIController;
class Controller;
class GameObject;
class Scene;
class TileAdaptor;
class TileLibrary;

struct GameSceneObjects {
    Camera* camera = nullptr;
    CameraFollowsPlayer* pan = nullptr;
    Canvas* screenCanvas = nullptr;
    GameObject* background = nullptr;
    CollectibleUIController* powerUps = nullptr;
    GameObject* playField = nullptr;
    GameObject* tiles = nullptr;
    GameObject* gameController = nullptr;
    Cache* cache = nullptr;
    Controller* controller = nullptr;
    TileAdaptor* tileAdaptor = nullptr;
    AudioController* audio = nullptr;
    UiSceneObjects ui;
};

struct GameSceneOptions {
    bool isDemoMode = false;
    // Set up the first run in the first frame (ignored with the loading screen, which does it when it ends).
    bool startFirstGame = true;
    // The loading screen over everything for its second (with the interface only); the program's choice.
    bool withLoadingScreen = false;
    // Adds components to the central object after the run controller, while it is still switched off, so
    // that they wake after it.
    std::function<void(GameObject& central)> addToCentral;
    // The audio component with its synthesised clips, added once the run controller is awake.
    bool withAudio = true;
    // Its clips, when their synthesis was started before the build (made during it otherwise).
    std::shared_future<GameSounds> sounds;
    // The interface canvas with the HUD, the dialogs and the UIController.
    bool withUi = true;
};

class GameScene {
  public:
    static constexpr float CAMERA_SIZE = 8;  // half the visible height in world units
    static constexpr float CAMERA_Y = 8;     // the view spans y 0 to 16; the player starts at 3.8

    static GameSceneObjects Build(Scene& scene, std::shared_ptr<const TileLibrary> library,
                                  const GameSceneOptions& options = {});
};
