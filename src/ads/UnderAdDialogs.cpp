#include "ads/UnderAdDialogs.h"

#include <algorithm>

#include "ads/UnderAdGuiView.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UiElement.h"
#include "ui/DialogController.h"
#include "ui/DialogLook.h"
#include "ui/VerticalStack.h"

void UnderAdDialogs::Fit(DialogController& dialog, const Canvas& canvas, float topUnits) {
    Transform* window = dialog.window;
    if (!window) return;
    const UiElement* element = window->gameObject()->GetComponent<UiElement>();
    if (!element) return;
    if (VerticalStack* stack = window->gameObject()->GetComponent<VerticalStack>()) stack->Layout();
    const float height = element->size.y;
    const Vector2 size = canvas.size();
    const Rect safe = canvas.safeRect();
    // Room from the canvas's centre: up to the banner's lower edge, down to the safe area's bottom, with
    // the house spacing to both.
    const float top = std::min(size.y / 2 - topUnits, safe.y + safe.height) - DialogLook::SPACING;
    const float bottom = safe.y + DialogLook::SPACING;
    float y = 0;
    float scale = 1;
    if (height / 2 > top || -height / 2 < bottom) {
        if (height <= top - bottom) {
            // It fits once moved: against the banner (or the bottom edge, whichever it crossed).
            y = height / 2 > top ? top - height / 2 : bottom + height / 2;
        } else if (top > bottom) {
            // Too tall for the room: shrunk into it, centred.
            scale = (top - bottom) / height;
            y = (top + bottom) / 2;
        }
    }
    window->localPosition.y = y;
    dialog.SetFitScale(scale);
}

void UnderAdDialogs::LateUpdate() {
    const Canvas* c = canvas ? canvas : gameObject()->GetComponent<Canvas>();
    if (!c) return;
    const float scale = c->scaleFactor() > 0 ? c->scaleFactor() : 1.0f;
    const float topUnits = UnderAdGuiView::uagv ? UnderAdGuiView::uagv->topPixels() / scale : 0.0f;
    for (const auto& child : c->gameObject()->children()) {
        if (!child->activeSelf()) continue;
        if (DialogController* dialog = child->GetComponent<DialogController>()) Fit(*dialog, *c, topUnits);
    }
}
