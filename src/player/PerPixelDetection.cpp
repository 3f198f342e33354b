#include "player/PerPixelDetection.h"

#include <algorithm>

#include "collectibles/CollectibleProgressController.h"
#include "collectibles/CollectibleUIController.h"
#include "core/Controller.h"

Vector2 PerPixelDetection::GetPivot(const Sprite& sprite) {
    return {sprite.pivot.x / sprite.pixelsPerUnit, sprite.pivot.y / sprite.pixelsPerUnit};
}

Vector3 PerPixelDetection::RotateAround(Vector3 point, Vector3 pivot, Quaternion angle) {
    return angle * (point - pivot) + pivot;
}

PlayerController* PerPixelDetection::Player() {
    return Controller::c ? Controller::c->playerController : nullptr;
}

bool PerPixelDetection::CheckNoPlayer() { return Player() == nullptr; }

bool PerPixelDetection::WingsActive() {
    const CollectibleUIController* ui = CollectibleUIController::c;
    return ui && ui->wings && ui->wings->ItemActive();
}

bool PerPixelDetection::ShieldActive() {
    const CollectibleUIController* ui = CollectibleUIController::c;
    return ui && ui->shield && ui->shield->ItemActive();
}

namespace {
// Where the sprite's first texel column (or row) begins in world units, where its last one ends, and the
// fraction of the way across for a coordinate p. A negative size (a mirrored sprite) runs the other way.
struct Span {
    float start, size;
    bool Inside(float p) const {
        const float end = start + size;
        return std::min(start, end) < p && p < std::max(start, end);
    }
    float Fraction(float p) const { return (p - start) / size; }
};
}  // namespace

std::optional<TexelCoord> PerPixelDetection::TexelUnder(Vector3 tpos, Vector3 tscale, Vector2 ppos,
                                                        const Sprite& sprite, const Texture& texture,
                                                        Vector2 pivot, TexelMapping mapping) {
    const Rect& r = sprite.rect;
    const float k = sprite.pixelsPerUnit;
    // The scaled pivot offset is measured from the first texel, so the first texel sits that far back from
    // the position whatever the sign of the scale. A mirrored sprite whose pivot lies on its edge (offset 0)
    // therefore still has its full rectangle.
    const Span x{tpos.x - tscale.x * pivot.x, tscale.x * r.width / k};
    const Span y{tpos.y - tscale.y * pivot.y, tscale.y * r.height / k};
    // Strict on every side: the edge is outside, and a zero size leaves no inside at all.
    if (!x.Inside(ppos.x) || !y.Inside(ppos.y)) return std::nullopt;
    const float u = x.Fraction(ppos.x), v = y.Fraction(ppos.y);
    // A fraction just below 1 times the size can round up to the size itself (at a tile seam, 1 in about
    // 100,000 crossings): the index is held inside the texture, or the last row would read as transparent.
    auto index = [](float at, int first, int count) {
        return std::clamp(static_cast<int>(at), first, first + std::max(count, 1) - 1);
    };
    if (mapping == TexelMapping::WholeTexture)
        return TexelCoord{index(u * static_cast<float>(texture.width()), 0, texture.width()),
                          index(v * static_cast<float>(texture.height()), 0, texture.height())};
    return TexelCoord{index(r.x + u * r.width, static_cast<int>(r.x), static_cast<int>(r.width)),
                      index(r.y + v * r.height, static_cast<int>(r.y), static_cast<int>(r.height))};
}

std::optional<TexelCoord> PerPixelDetection::TexelUnderRotated(Vector3 tpos, Quaternion invtrot,
                                                               Vector3 tscale, Vector3 ppos,
                                                               const Sprite& sprite, const Texture& texture,
                                                               Vector2 pivot, TexelMapping mapping) {
    const Vector3 p = RotateAround({ppos.x, ppos.y, 0}, tpos, invtrot);
    return TexelUnder(tpos, tscale, p.xy(), sprite, texture, pivot, mapping);
}
