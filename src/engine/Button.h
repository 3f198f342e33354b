#pragma once
// Makes an interface object pressable: a tap that starts and ends on it (and on no panel above it) runs
// its operations. The button's area is the rectangle of the element on the same object. While held it
// shrinks a little and darkens what lies on it; a button that is not interactable is drawn faded and
// ignores presses.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Button : public Component {
  public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    float pressedScale = 0.95f;
    Color disabledTint{1, 1, 1, 0.5f};

    void AddListener(std::function<void()> operation) { onClick_.push_back(std::move(operation)); }
    void RemoveAllListeners() { onClick_.clear(); }
    // Runs the operations as a tap would (when interactable).
    void Click();
    bool isPressed() const { return pressed_; }

    // The press feedback the layout applies.
    float visualScale() const { return pressed_ ? pressedScale : 1.0f; }
    Color visualTint() const;

  protected:
    void OnDisable() override { pressed_ = false; }

  private:
    friend class UiSystem;
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};
