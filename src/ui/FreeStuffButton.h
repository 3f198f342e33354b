#pragma once
// The main-menu button that offers free gems (once a calendar day) or else free coins for watching a
// rewarded video. It comes out by itself as soon as a video is ready, unless the menu holds it in.
#include "engine/Component.h"

class GameObject;
class RetractableButton;
class TextLabel;

class FreeStuffButton : public Component {
  public:
    static constexpr int FREE_GEMS = 5;
    static constexpr int FREE_COINS = 80;

    TextLabel* topButtonText = nullptr;
    TextLabel* bottomButtonText = nullptr;
    TextLabel* MultText = nullptr;
    GameObject* gems = nullptr;
    GameObject* coins = nullptr;
    RetractableButton* button = nullptr;  // the retractable button beside it
    bool isButtonOpen = true;

    // The button's own control: closes it and plays the video.
    void PlayVideo();
    void HideTheButton() { isButtonOpen = false; }
    bool TryToShowTheButton();
    void VideoWatchedSuccessfully();
    void WatchingVideoFailed() {}

  protected:
    void Start() override;
    void Update() override;
};
