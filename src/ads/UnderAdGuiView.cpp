#include "ads/UnderAdGuiView.h"

#include "ads/Ads.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

SingleInstance<UnderAdGuiView> UnderAdGuiView::uagv{"under-ad margin"};

void UnderAdGuiView::Awake() {
    uagv.Set(this);
    RecalcTopPosition();
}

void UnderAdGuiView::OnDestroy() { uagv.Clear(this); }

namespace {

void PlaceBelow(Transform& target, float topPixels) {
    float scale = 1;
    for (Transform* t = &target; t; t = t->parent())
        if (const Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) {
            scale = canvas->scaleFactor();
            break;
        }
    if (scale <= 0) scale = 1;
    target.localPosition.x = 0;
    target.localPosition.y = -topPixels / scale;
}

}  // namespace

void UnderAdGuiView::RecalcTopPosition() {
    // The screen's top inset (the safe area's distance from the top edge), in pixels.
    const Rect safe = Screen::safeArea();
    float top = static_cast<float>(Screen::height()) - (safe.y + safe.height);
    if (top < 0) top = 0;
    if (Ads::ads && Ads::ads->isBannerAdVisible) top += static_cast<float>(Ads::CalculateBannerHeight());
    top_ = top;
    PlaceBelow(marginTransform ? *marginTransform : transform(), top);
    for (Transform* t : alsoMoved)
        if (t) PlaceBelow(*t, top);
}
