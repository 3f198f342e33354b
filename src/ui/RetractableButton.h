#pragma once
// A main-menu button at a screen edge that slides out of the screen when closed and back when opened, at a
// fixed speed. Closed by the menu (shouldClose) or by force from outside (isForcedClosing, the ad facade);
// it may ask a callback before opening, which can refuse. Positions are canvas units along its edge.
#include <functional>

#include "engine/Component.h"

class RetractableButton : public Component {
  public:
    enum class Edge { Left, Right, Bottom };

    Edge edge = Edge::Left;
    float size = 168;    // the button's extent along the sliding direction
    float offs = 48;     // the gap between the open button and its edge
    float speed = 1400;  // canvas units per second
    float min = 0;       // the closed position along the sliding axis
    float max = 0;       // the open position along the sliding axis
    bool isForcedClosing = false;
    bool shouldClose = false;
    std::function<bool()> tryToShowTheButton;
    std::function<void()> hideTheButton;

    bool isClosing() const { return isForcedClosing || shouldClose; }
    bool isHorizontal() const { return edge != Edge::Bottom; }
    // Lays the button out at its edge, closed; done on the first frame.
    void InitPos();
    // Whether the button is at (or beyond) its closed position.
    bool IsFullyClosed() const;
    void StartForcedClosing() { isForcedClosing = true; }
    void StopForcedClosing() { isForcedClosing = false; }
    // Tells hideTheButton, then closes.
    void CloseButton();
    // Opens unless tryToShowTheButton refuses.
    void UncloseButton();
    // The position along the sliding axis now.
    float Position() const;

  protected:
    void Update() override;

  private:
    void SetPosition(float p);
    bool laidOut_ = false;
};
