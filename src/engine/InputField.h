#pragma once
// A one-line text entry. A tap on it starts editing: text input starts (the platform's keyboard comes up)
// and a blinking caret follows the text; typed characters are appended and Backspace removes the last one.
// Return, a tap elsewhere, or switching the field off ends editing and stops text input. The field's area
// is the rectangle of the element on the same object; `textComponent` shows the text and `placeholder`
// (optional) is shown instead while the text is empty and the field is not being edited.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/TextInput.h"

class TextLabel;
class GameObject;

class InputField : public Component {
  public:
    std::string text;
    int characterLimit = 0;  // characters (not bytes); 0: no limit
    TextLabel* textComponent = nullptr;
    GameObject* placeholder = nullptr;
    bool interactable = true;
    float caretBlinkPeriod = 1.0f;  // seconds for one on-off cycle

    // Every change of the text while editing.
    std::function<void(const std::string&)> onValueChanged;
    // Editing ended, with the final text.
    std::function<void(const std::string&)> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Applies typed text, backspaces and submits (the interface system feeds them while focused).
    void Receive(const TextInput::Event& event);

  protected:
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }

  private:
    void Refresh();
    bool focused_ = false;
    double focusTime_ = 0;
};
