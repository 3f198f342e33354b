#pragma once
// Keeps the open dialogs of one interface canvas clear of the banner: a window whose top would reach under
// the banner moves down below it, and one too tall for the room left between the banner and the bottom edge
// is also scaled down to fit.
#include "engine/Component.h"

class Canvas;
class DialogController;

class UnderAdDialogs : public Component {
  public:
    // The canvas whose direct children are the dialogs (this object's own when none).
    Canvas* canvas = nullptr;

    // Places one dialog's window for a top margin of `topUnits` canvas units.
    static void Fit(DialogController& dialog, const Canvas& canvas, float topUnits);

  protected:
    void LateUpdate() override;
};
