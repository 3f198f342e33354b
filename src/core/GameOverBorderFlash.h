#pragma once
// Flashes a red border round the screen when the player dies: the border fades in and out once and the
// panel hides after `duration` seconds. The panel is an interface image that ignores presses.
#include <memory>

#include "engine/Component.h"

class GameObject;
class Image;
class Scene;
struct Sprite;
class Transform;

class GameOverBorderFlash : public Component {
  public:
    GameObject* gameOverPanel = nullptr;  // the full-screen border image; set before the component wakes
    Image* img = nullptr;                 // the panel's image, taken on creation
    float duration = 2;
    float speedFactor = 2;
    float runtTime = 0;

    void GameOver();

    // The border picture: white, opaque at the edges and fading to clear towards the middle, so the
    // image's colour tints it.
    static std::shared_ptr<Sprite> BorderSprite();
    // A hidden full-screen border image under `canvas`, ready to be this component's panel.
    static GameObject* CreatePanel(Scene& scene, Transform* canvas);
    // The flash on an object of its own with its panel under `canvas` (a screen canvas), awake and hidden.
    static GameOverBorderFlash* Create(Scene& scene, Transform* canvas);

  protected:
    void Awake() override;
    void Update() override;
};
