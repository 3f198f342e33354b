#pragma once
// Routes the primary pointer to the interface once a frame (after the components' Update): the topmost
// raycast target under a press decides who gets it (see Graphic); a button is clicked when the press is
// released over it again; a press on an input field focuses it, a press anywhere else ends editing; typed
// text goes to the focused field. Canvases attach it to their scene when they are created.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

class Button;
class Canvas;
class InputField;

class UiSystem : public SceneSystem {
  public:
    void Attach(Scene* scene) { scene_ = scene; }
    void Tick(float dt) override;

    // The topmost raycast target under a screen point, or nullptr.
    GameObject* Raycast(Vector2 screen) const;
    // Whether a press at this point would land on the interface rather than the world.
    bool IsPointerOverUi(Vector2 screen) const { return Raycast(screen) != nullptr; }
    Button* pressedButton() const;
    InputField* focusedField() const { return focused_; }
    // Kept by the fields themselves: focusing one ends editing in the one focused before.
    void SetFocus(InputField* field);
    void ReleaseFocus(InputField* field);

  private:
    Scene* scene_ = nullptr;
    ObjectRef pressedObject_;
    Button* pressed_ = nullptr;
    InputField* focused_ = nullptr;
    ObjectRef focusedObject_;
    mutable std::vector<const Canvas*> canvases_;
};
