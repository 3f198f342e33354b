/*
 * Gathers the detectors' pictures once and then tests points against them where they stand at each
 * call. Parts hold borrowed pointers, so a probe must not outlive the objects below its root, and
 * detectors added later are not seen. Callers can ask about all live parts at once, or narrow the
 * search with Bounds first.
 */
#include "hazards/HazardProbe.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "player/ColorPerPixelDetectionWithRotation.h"
#include "player/MonsterPerPixelDetectionMultiple.h"

HazardProbe::HazardProbe(const GameObject& root) {
    using Mapping = PerPixelDetection::TexelMapping;
    // Passing true includes inactive detectors, so one that wakes later is already listed; IsLive
    // decides at the time of the question.
    for (const auto* d : root.GetComponentsInChildren<ColorPerPixelDetectionWithRotation>(true))
        if (d->sprite && d->texture)
            parts_.push_back(
                {d, &d->transform(), d->sprite.get(), d->texture.get(), d->pivot, Mapping::SpriteRect});
    for (const auto* m : root.GetComponentsInChildren<MonsterPerPixelDetectionMultiple>(true))
        for (size_t i = 0; i < m->renderers.size() && i < m->sprites.size(); ++i)
            if (m->sprites[i])
                parts_.push_back({m, &m->renderers[i]->transform(), m->sprites[i].get(), m->textures[i].get(),
                                  m->pivots[i], Mapping::WholeTexture});
}

bool HazardProbe::IsLive(const Part& part) { return part.detector->isActiveAndEnabled(); }

// Tests the texel alone, whether or not the detector is live. A point off the picture gives no
// texel and is harmless.
bool HazardProbe::IsHarmful(const Part& part, Vector3 world) {
    const Transform& t = *part.transform;
    auto texel =
        PerPixelDetection::TexelUnderRotated(t.position(), t.rotation().Inverse(), t.lossyScale(), world,
                                             *part.sprite, *part.texture, part.pivot, part.mapping);
    return texel && PerPixelDetection::IsCrashAlpha(PerPixelDetection::AlphaAt(*part.texture, *texel));
}

HazardProbe::Box HazardProbe::Bounds(const Part& part) {
    const Transform& t = *part.transform;
    const Vector3 s = t.lossyScale(), at = t.position();
    const Quaternion q = t.rotation();
    // Pixels become units: 64 pixels at 32 per unit are 2 wide, and a pivot of 0.5 puts the
    // corners at -0.5 and 1.5.
    const float k = part.sprite->pixelsPerUnit;
    const float w = part.sprite->rect.width / k, h = part.sprite->rect.height / k;
    const float corners[4][2] = {{-part.pivot.x, -part.pivot.y},
                                 {w - part.pivot.x, -part.pivot.y},
                                 {-part.pivot.x, h - part.pivot.y},
                                 {w - part.pivot.x, h - part.pivot.y}};
    // Starts inside out so that the first corner sets all four sides. Taking all corners keeps a
    // turned picture inside the box.
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (const auto& c : corners) {
        const Vector3 p = at + q * Vector3{c[0] * s.x, c[1] * s.y, 0};
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

bool HazardProbe::IsHarmful(Vector3 world) const {
    for (const Part& part : parts_)
        if (IsLive(part) && IsHarmful(part, world)) return true;
    return false;
}
