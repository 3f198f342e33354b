#pragma once
// Lays the switched-on children of a dialog window out from the top down, centred, with a fixed gap, and
// makes the window as tall as they are: a button that is switched off leaves no gap. Children listed in
// `free` keep their own place (the close cross in the corner).
#include <vector>

#include "engine/Component.h"

class GameObject;

class VerticalStack : public Component {
  public:
    float padding = 48;  // above the first and below the last child
    float spacing = 24;
    float minHeight = 0;
    std::vector<GameObject*> free;

    // Places the children now; also done after every frame's updates.
    void Layout();
    float height() const { return height_; }

  protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

  private:
    float height_ = 0;
};
