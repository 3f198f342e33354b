#pragma once
// The loading screen that opens the game: a random tip and a bar that fills over maxTimeToWait seconds;
// then it hides all dialogs, sets up the first run, chooses the greeting (re-engagement bonus, own
// challenge, challenge already beaten, new challenge) and goes for good. The back key does nothing while
// it shows.
#include <string>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

class Image;
class TextLabel;

class LoadingDialogController : public Component {
  public:
    static SingleInstance<LoadingDialogController> ldc;

    TextLabel* tipText = nullptr;
    Image* progressbar = nullptr;  // filled from the left, 0 .. 1
    static constexpr float END_MARGIN = 1e-4f;

    float maxTimeToWait = 1.0f;
    float timeLeft = 1.0f;

    // Starts the game once; the screen's object is destroyed at the end of this frame.
    void StartGame();
    void Loaded() { StartGame(); }
    void SetProgress(float progress);
    float Progress() const { return progress_; }
    void UpdateProgress();
    bool IsStarted() const { return started_; }

    // A tip for the screen: a random one, or a fixed line when the table has none.
    static std::string TipOrFallback();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Greet();
    bool started_ = false;
    float progress_ = 0;
    float fullWidth_ = 0;
};
