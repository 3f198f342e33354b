#pragma once
// Gives the image on its object a rounded-rectangle picture that matches the element's size, drawn again
// whenever the size or the colours change (the engine has no nine-slice images): dialog windows that grow
// with their content, buttons that change colour with a dialog's form.
#include "engine/Component.h"
#include "engine/Math.h"

class RoundedPanel : public Component {
  public:
    float cornerRadius = 40;
    Color fill = Color::white();
    Color rim = Color::clear();
    float rimWidth = 0;
    // Whether its pictures go to the shared cache of rounded rectangles (UiIcons::RoundedRect); a panel whose
    // size keeps changing draws each one anew, so that a picture it no longer shows is freed.
    bool keepPictures = true;

    void Refresh();

  protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

  private:
    Vector2 drawnSize_{-1, -1};
    Color drawnFill_, drawnRim_;
};
