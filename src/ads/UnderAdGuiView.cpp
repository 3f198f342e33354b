#include "ads/UnderAdGuiView.h"

#include <algorithm>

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
    const float inset = std::max(0.0f, static_cast<float>(Screen::height()) - (safe.y + safe.height));
    // With ads switched off the banner is marked visible all the same, but none ever shows.
    const bool bannerShown = Ads::ads && Ads::ads->isBannerAdVisible && !Ads::ads->areAdsDisabled;
    const float banner = bannerShown ? static_cast<float>(Ads::CalculateBannerHeight()) : 0.0f;
    top_ = inset + banner;
    const float move = partsInSafeArea ? banner : top_;
    PlaceBelow(marginTransform ? *marginTransform : transform(), move);
    for (Transform* t : alsoMoved)
        if (t) PlaceBelow(*t, move);
    for (const auto& told : moveListeners)
        if (told) told(move);
}
